#pragma once
// The file walks of backups and archives, which never follow a symbolic link out of the
// folder they walk, and the cleaning of what a killed backup leaves beside the archives.
#include <QString>
#include <QStringList>

class TProgressPulse;

// Every file below Dir, recursively, as full paths, then every folder that holds no such
// file, with a trailing '/': what an archive of Dir holds.
QStringList FilesToArchive(const QString& dir);
// The same, listed beside the caller while Pulse keeps its beat (a large base takes a while).
QStringList FilesToArchive(const QString& dir, TProgressPulse& pulse);
// The files of Dir (that folder only) matching Mask.
QStringList FilesOfFolder(const QString& dir, const QString& mask);

// libzip writes an archive as "<archive>.XXXXXX" beside it and renames that file once
// complete, so a backup killed meanwhile leaves it behind. Removes those of ArchivePath and
// of every numbered backup ("<name>_<number>.hzp") in its folder; any other file is left
// alone. False when one of them could not be removed.
bool RemoveStaleArchiveTemps(const QString& archivePath);
