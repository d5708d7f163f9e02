#include "NotebookSettings.h"

#include "PathUtils.h"
#include "ProgramFolders.h"
#include "Settings.h"
#include "TextUtils.h"

#include <QDir>

namespace {
const QString KeyBackupDir = QStringLiteral("BackupDir");

bool settingNames(const QString& key, const QString& name) {
    return SameTextLu(TrimLu(IniReadString(AppKeys::Application, key)), name);
}
} // namespace

TForgetResult ForgetNotebookInSettings(const QString& name, bool clearLastOpened) {
    TForgetResult r;
    if (clearLastOpened && settingNames(AppKeys::Base, name)) {
        r.Written = IniWriteString(AppKeys::Application, AppKeys::Base, QString());
        r.Written = IniWriteString(AppKeys::Application, AppKeys::DefNote, QString()) && r.Written;
        r.BaseCleared = r.Written;
    }
    if (settingNames(AppKeys::DefBase, name)) {
        r.DefaultCleared = IniWriteString(AppKeys::Application, AppKeys::DefBase, QString());
        r.Written = r.DefaultCleared && r.Written;
    }
    return r;
}

QString BackupFolder() {
    const QString dir = TrimLu(IniReadString(AppKeys::Application, KeyBackupDir));
    return IncludeBackslash(dir.isEmpty() ? ProgramDir() + QStringLiteral("Backups")
                                          : QDir::fromNativeSeparators(dir));
}

bool SetBackupFolder(const QString& dir) {
    return IniWriteString(AppKeys::Application, KeyBackupDir,
                          IncludeBackslash(QDir::fromNativeSeparators(dir)));
}
