#pragma once
// Notebook operations of the management dialog: create, rename, archive or delete, default
// notebook. They work on Bases/ and on the settings keys of section "Application" (`Base`,
// `DefNote`, `DefBase`); the window then reloads its lists.
#include "StoreOperation.h"

#include <QByteArray>
#include <QString>
#include <functional>

struct TNewNotebook {
    QString Name;
    QString Chapter; // blank: "Chapitre 1"
    QString Note;    // blank: "Note 1"
    bool Protected = false;
    QByteArray Content; // rich text of the first note (from the file the user chose)
};
// Creates Bases/<Name>/ with its first chapter and note, the order file and, when
// protected, the marker Bkp.Txt (the note is then ".cry"). Refused when an entry of that
// name already exists in Bases/. Result: Chapter, Note, Focus.
TStoreResult CreateNotebook(const TNewNotebook& request);

struct TNotebookResult {
    bool Ok = false;
    QString Name;                // the notebook's name afterwards
    QString Dir;                 // its folder afterwards ('/' at the end); empty when removed
    bool DefaultCleared = false; // `DefBase` named it and was cleared
    QString NextNotebook; // after a removal: the notebook the main window shows (empty: none)
    QString Error;
};

// Renames the notebook's folder (never the user manual's) to a name RenameNotebookNameOk
// accepts. When it is the open notebook (IsOpen)
// and not protected, `Base` becomes the new name; a `Base` still naming the old name is cleared
// with `DefNote`; a `DefBase` naming it is cleared.
TNotebookResult RenameNotebook(const QString& oldName, const QString& newName, bool isOpen);

// Writes Bases/<name>/ into Archivage/<name>.hzp with the notebook's name as comment
// (replacing an archive of that name); false when the archive could not be written.
using TArchiveWriter = std::function<bool(const QString& notebookDir, const QString& name)>;
// The comment of a backup archive.
using TArchiveCommentReader = std::function<QString(const QString& archivePath)>;

struct TRemoveNotebook {
    QString Name;
    bool Archive = false;                // "Archiver": archive first; otherwise "Supprimer"
    QString CurrentNotebook;             // the notebook open in the main window
    TArchiveWriter Archiver;             // required to archive
    TArchiveCommentReader CommentReader; // when given, the notebook's backups go too
};
// Archives the notebook when asked (a failed archive changes nothing and is the Error), clears
// the settings keys that name it, sends its
// backups (archives of the backup folder whose comment is its name, without regard to case)
// and then its folder to the trash. NextNotebook: when the removed notebook was the open
// one, the notebook that follows it in the list (else the one before) when that one is not
// protected, else the first unprotected notebook, else none; otherwise the open notebook.
// Refused (nothing changed) when archiving is asked without an archive writer.
TNotebookResult RemoveNotebook(const TRemoveNotebook& request);

// The default notebook (`DefBase`): a protected notebook never becomes it; the current
// default is cleared by choosing it again. Returns the default afterwards.
QString ToggleDefaultNotebook(const QString& name);
