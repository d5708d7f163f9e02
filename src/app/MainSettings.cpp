#include "MainSettings.h"

#include "FileUtils.h"
#include "PathUtils.h"
#include "Settings.h"
#include "StoreLayout.h"
#include "TextUtils.h"
#include "UserManual.h"

#include <QFileInfo>

using namespace MainKeys;

namespace {

void Forget(const QString& key, QString& value, bool& written) {
    value.clear();
    written = IniWriteString(Application, key, QString()) && written;
}

// The folder of a notebook named in the settings, when it is one.
bool NotebookExists(const QString& name) {
    return IsSafeStoreName(name) && QFileInfo(NotebookFolder(name)).isDir();
}

bool IsProtected(const QString& name) {
    return HasFlag(NotebookFolder(name), ProtectionMarkerName);
}

// The first notebook, in name order, that has an order file (and no protection marker when a
// password is defined).
QString FirstNotebookFound(bool passwordDefined) {
    for (const QString& dir : ListFilesAs(TListMode::Folders, BasesDir())) {
        if (!QFileInfo::exists(OrderFilePath(dir))) continue;
        if (passwordDefined && HasFlag(dir, ProtectionMarkerName)) continue;
        return LastDirName(dir);
    }
    return QString();
}

} // namespace

TNoteKey ParseDefNote(const QString& value) {
    QString text = value.trimmed();
    text.replace(u'\\', u'/');
    const QStringList parts = text.split(u'/');
    if (parts.size() != 2) return {};
    const QString file = parts.at(1);
    const int dot = file.lastIndexOf(u'.');
    if (dot <= 0) return {};
    TNoteKey key{parts.at(0), file.left(dot), file.mid(dot)};
    return NoteKeyNamesFile(key) ? key : TNoteKey{};
}

QString DefNoteValue(const TNoteKey& key) {
    if (key.IsEmpty()) return QString();
    return key.Book + u'\\' + key.Page + key.Ext;
}

TStartupChoice ChooseStartNotebook(bool passwordDefined) {
    TStartupChoice c;
    c.Base = IniReadString(Application, Base).trimmed();
    c.DefBase = IniReadString(Application, DefBase).trimmed();
    c.DefNote = IniReadString(Application, DefNote).trimmed();

    if (!c.Base.isEmpty() && (!NotebookExists(c.Base) || (passwordDefined && IsProtected(c.Base))))
        Forget(Base, c.Base, c.SettingsWritten);
    if (!c.DefBase.isEmpty()) {
        if (NotebookExists(c.DefBase) && !IsProtected(c.DefBase))
            c.Base = c.DefBase;
        else
            Forget(DefBase, c.DefBase, c.SettingsWritten);
    }
    if (c.Base.isEmpty()) {
        if (!c.DefNote.isEmpty()) Forget(DefNote, c.DefNote, c.SettingsWritten);
    } else if (!c.DefNote.isEmpty()) {
        const TNoteKey key = ParseDefNote(c.DefNote);
        const QString path = key.IsEmpty() ? QString() : NoteFilePath(NotebookFolder(c.Base), key);
        if (path.isEmpty() || !QFileInfo(path).isFile() || SameTextLu(key.Ext, CryExt))
            Forget(DefNote, c.DefNote, c.SettingsWritten);
    }

    if (!c.Base.isEmpty()) {
        const TManualStartup manual = ManualAtStartup(true, false);
        c.ManualInstalled = manual.Installed;
        c.SettingsWritten = manual.SettingsWritten && c.SettingsWritten;
        return c;
    }
    c.DefBase.clear();
    c.DefNote.clear();
    c.Base = FirstNotebookFound(passwordDefined);
    const TManualStartup manual = ManualAtStartup(false, !c.Base.isEmpty());
    c.ManualInstalled = manual.Installed;
    c.SettingsWritten = manual.SettingsWritten && c.SettingsWritten;
    if (manual.OpenManual) c.Base = LastDirName(ManualNotebookDir());
    return c;
}

bool WriteCloseSettings(const QString& currentNotebook, bool notebookProtected,
                        bool passwordDefined, const TNoteKey& focused) {
    if (notebookProtected && passwordDefined) return true;
    const bool plain = !focused.IsEmpty() && !SameTextLu(focused.Ext, CryExt);
    return IniWriteString(Application, Base, currentNotebook) &&
           IniWriteString(Application, DefNote, plain ? DefNoteValue(focused) : QString());
}

bool NormaliseShowCmd() {
    if (IniReadInt(Application, ShowCmd, 1) == 2) return IniWriteInt(Application, ShowCmd, 1);
    return true;
}
