#pragma once
// Archived notebooks: a notebook that is no longer used is written into Archivage/<name>.hzp
// (the layout of a notebook backup) and leaves Bases/; unarchiving restores it and turns the
// archive into an ordinary backup.
#include "NotebookOps.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// Archivage/<name>.hzp
QString NotebookArchivePath(const QString& name);

// Writes the notebook folder into Archivage/<name>.hzp with the name as comment; an archive
// already there goes to the trash once the new one is complete. False (the previous archive
// untouched) when the archive could not be written.
bool ArchiveNotebook(const QString& notebookDir, const QString& name);

// Removes a notebook from the base: archived first when Archive is set, then its backups
// (archives of the backup folder whose comment is its name, without regard to case) and its
// folder go to the trash. The rest of TNotebookResult is the store's (RemoveNotebook).
TNotebookResult RemoveNotebookAndBackups(const QString& name, bool archive,
                                         const QString& currentNotebook);

// The ".hzp" files of Archivage/ (created when missing).
QStringList ListNotebookArchives();
// True when Archivage/ holds at least one ".hzp" file.
bool AnyNotebookArchive();

// One line of the archived-notebook list: the archive, the notebook's name, its date.
struct TArchiveRow {
    QString Pat;
    QString Nom;
    QDateTime Date;
};
// The rows for these archives, newest first.
QList<TArchiveRow> ArchiveRows(const QStringList& archives);
