#include "NotebookOps.h"

#include "FileUtils.h"
#include "NameRules.h"
#include "NoteFiles.h"
#include "NotebookList.h"
#include "NotebookSettings.h"
#include "OrderFile.h"
#include "PathUtils.h"
#include "ProgramFolders.h"
#include "Settings.h"
#include "StoreLayout.h"
#include "Store_Texts.h"
#include "TextUtils.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

using namespace StoreTexts;

namespace {

// Names of the notebooks of the base in list order, with their protection.
struct TListedNotebook {
    QString Name;
    bool Protected;
};
QList<TListedNotebook> listedNotebooks() {
    TLuMemTable table = MakeNotebookTable();
    LoadNotebookList(table);
    QList<TListedNotebook> list;
    for (int row = 0; row < table.RecordCount(); ++row)
        list.append({table.Value(row, LbKurBookField), NotebookRowProtected(table, row)});
    std::sort(list.begin(), list.end(), [](const TListedNotebook& a, const TListedNotebook& b) {
        return CompareStoreNames(a.Name, b.Name) < 0;
    });
    return list;
}
} // namespace

TStoreResult CreateNotebook(const TNewNotebook& request) {
    const QString name = request.Name;
    if (!IsSafeStoreName(name) || CleanTypedName(name) != name || !NewNotebookNameOk(name))
        return StoreFailure(ErrBadName, name);
    const TNotebookRef notebook = TNotebookRef::Named(name);
    const QString chapter =
        TrimLu(request.Chapter).isEmpty() ? QString::fromUtf16(DefaultChapter) : request.Chapter;
    const QString note =
        TrimLu(request.Note).isEmpty() ? QString::fromUtf16(DefaultNote) : request.Note;
    const QString ext = request.Protected ? CryExt : RtfExt;
    if (!IsSafeStoreName(chapter)) return StoreFailure(ErrBadName, chapter);
    if (!IsSafeStoreName(note + ext)) return StoreFailure(ErrBadName, note);
    if (!QDir().mkpath(notebook.ChapterDir(chapter)))
        return StoreFailure(ErrFolder, notebook.ChapterDir(chapter));
    const QString path = notebook.ChapterDir(chapter) + note + ext;
    // The marker before the note: a protected notebook is never left looking plain.
    if (request.Protected && !SetFlag(notebook.Dir, ProtectionMarkerName))
        return StoreFailure(ErrMarker, notebook.Dir);
    if (!WriteNewNote(path, request.Content)) return StoreFailure(ErrWrite, path);
    TStoreResult r;
    r.Chapter = chapter;
    r.Note = note;
    r.Focus = {chapter, note, ext};
    WriteOrderResult(notebook.Dir + OrderFileName, {OrderHeader, OrderLine(chapter, note, ext)}, r);
    return r;
}

TNotebookResult RenameNotebook(const QString& oldName, const QString& newName, bool isOpen) {
    TNotebookResult r;
    r.Name = oldName;
    const QString oldDir = NotebookFolder(oldName);
    if (!IsSafeStoreName(oldName) || !QFileInfo(oldDir).isDir() || IsUserManual(oldName) ||
        !RenameNotebookNameOk(oldName, newName) || CleanTypedName(newName) != newName) {
        r.Error = StoreFailure(ErrBadName, newName).Error;
        return r;
    }
    QString renamed = newName;
    if (!RenameFolderLu(oldDir, renamed)) {
        r.Error = StoreFailure(ErrRename, oldDir).Error;
        return r;
    }
    r.Ok = true;
    r.Name = newName;
    r.Dir = NotebookFolder(newName);
    bool settingsWritten = true;
    if (isOpen && !HasFlag(r.Dir, ProtectionMarkerName))
        settingsWritten = IniWriteString(AppKeys::Application, AppKeys::Base, newName);
    const TForgetResult forgot = ForgetNotebookInSettings(oldName, true);
    r.DefaultCleared = forgot.DefaultCleared;
    // The folder has its new name; the settings that could not follow are named.
    if (!settingsWritten || !forgot.Written)
        r.Error = StoreFailure(ErrSettings, IniFileName()).Error;
    return r;
}

TNotebookResult RemoveNotebook(const TRemoveNotebook& request) {
    TNotebookResult r;
    r.Name = request.Name;
    const QString dir = NotebookFolder(request.Name);
    if (!IsSafeStoreName(request.Name) || !QFileInfo(dir).isDir()) {
        r.Error = StoreFailure(ErrNotFound, request.Name).Error;
        return r;
    }
    if (request.Archive && !request.Archiver) {
        r.Error = StoreFailure(ErrNoArchiver).Error;
        return r;
    }
    const bool wasOpen = SameTextLu(request.Name, request.CurrentNotebook);
    QList<TListedNotebook> list = listedNotebooks();
    qsizetype place = 0;
    while (place < list.size() && !SameTextLu(list[place].Name, request.Name))
        ++place;

    // Without its archive the notebook stays where it is, its settings and backups with it.
    if (request.Archive && !request.Archiver(dir, request.Name)) {
        r.Error = StoreFailure(ErrArchive, ArchiveDir() + request.Name).Error;
        r.NextNotebook = request.CurrentNotebook;
        return r;
    }
    r.DefaultCleared = ForgetNotebookInSettings(request.Name, true).DefaultCleared;
    if (request.CommentReader) {
        const QStringList backups = ListFiles(BackupFolder(), QStringLiteral("*.hzp"));
        for (qsizetype i = backups.size() - 1; i >= 0; --i)
            if (SameTextLu(request.CommentReader(backups[i]), request.Name))
                DeleteFileLu(backups[i], true);
    }
    if (!DeleteDirLu(dir, true)) {
        r.Error = StoreFailure(ErrDelete, dir).Error;
        r.NextNotebook = request.CurrentNotebook;
        return r;
    }
    r.Ok = true;
    if (place < list.size()) list.removeAt(place);
    if (!wasOpen) {
        r.NextNotebook = list.isEmpty() ? QString() : request.CurrentNotebook;
        return r;
    }
    if (list.isEmpty()) return r;
    const TListedNotebook& focused = list[std::min(place, list.size() - 1)];
    if (!focused.Protected) {
        r.NextNotebook = focused.Name;
        return r;
    }
    for (const TListedNotebook& n : list)
        if (!n.Protected) {
            r.NextNotebook = n.Name;
            break;
        }
    return r;
}

QString ToggleDefaultNotebook(const QString& name) {
    const QString current = TrimLu(IniReadString(AppKeys::Application, AppKeys::DefBase));
    if (HasFlag(NotebookFolder(name), ProtectionMarkerName) || !IsSafeStoreName(name))
        return current;
    const QString next = SameTextLu(current, name) ? QString() : name;
    return IniWriteString(AppKeys::Application, AppKeys::DefBase, next) ? next : current;
}
