#pragma once
// The first half of an extraction: the archive's entries written into an empty staging
// folder, with nothing of the live folder touched. The second half (ArchiveInstall.cpp)
// renames the staged files into place.
#include "ZipArchive.h"

#include <QString>
#include <QStringList>

struct TStaged {
    TZipResult Result;
    QStringList Files;   // files written into the staging folder, relative paths
    QStringList Folders; // folder entries, relative paths
};

// An archive may expand to at most this many bytes: 20 times its own size, and never less
// than 1 GiB.
qint64 ExpansionLimit(qint64 archiveSize);

// Writes into Staging the entries that are to reach Live: with Live empty every entry,
// otherwise those that Mode lets replace an existing file of Live and those Live lacks.
// Entries are refused (Rejected) when unsafe, or when Live holds a symbolic link or a file
// where they need a folder. Fails before writing anything when the archive's declared size
// passes the expansion limit or the free space of Staging's file system, and while writing
// when an entry holds more than it declared.
TStaged ExtractToStaging(const QString& archivePath, const QString& staging, const QString& live,
                         TOverwriteMode mode, const TZipProgress& progress);
