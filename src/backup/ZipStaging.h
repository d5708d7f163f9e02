#pragma once
// The first half of an extraction: the archive's entries written into an empty staging
// folder, with nothing of the live folder touched. The second half (ArchiveInstall.cpp)
// renames the staged files into place.
#include "ZipArchive.h"

#include <QList>
#include <QString>
#include <QStringList>

// How the staging folder holds the files.
enum class TStagingLayout {
    Tree, // as the archive lays them out: the folder later takes the live folder's place whole
    Flat  // under numbered names, in numbered folders of a fixed number of files: each later
          // goes to its own place in the live folder, and only a few folders are made
};

struct TStagedFile {
    QString Live;          // path relative to the live folder
    QString Staged;        // path relative to the staging folder
    bool Occupied = false; // a file or a link sat at Live when the entry was planned
};

struct TStaged {
    TZipResult Result;
    QList<TStagedFile> Files; // files written into the staging folder
    QStringList Folders;      // folder entries, relative paths
};

// The staged paths of the files, relative to the staging folder.
QStringList StagedPaths(const TStaged& staged);

// An archive may expand to at most this many bytes: 20 times its own size, and never less
// than 1 GiB.
qint64 ExpansionLimit(qint64 archiveSize);

// Writes into Staging the entries that are to reach Live: with Live empty every entry,
// otherwise those that Mode lets replace an existing file of Live and those Live lacks.
// Entries are refused (Rejected) when unsafe, when Live holds a symbolic link or a file
// where they need a folder, or when an earlier entry took as a file a name they need as a
// folder (or the reverse). Fails before writing anything when the archive's declared size
// passes the expansion limit or the free space of Staging's file system, and while writing
// when an entry holds more than it declared.
TStaged ExtractToStaging(const QString& archivePath, const QString& staging, const QString& live,
                         TOverwriteMode mode, TStagingLayout layout, const TZipProgress& progress);
