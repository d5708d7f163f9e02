#pragma once
// The program's ZIP archives (".hzp" backups, notebook archives, the manual package), on
// libzip. Entries are written deflated at level 9 with '/'-separated UTF-8 names (UTF-8
// flag set), their modification time and their permissions; the archive comment names what
// the archive holds. Names and comments are read with the text-file encoding rule (UTF-8
// when valid, else Windows-1252), so archives written by older Windows installations read
// correctly; a backslash in a stored name counts as a separator.
//
// An archive is untrusted input: extraction writes only below the destination folder,
// never creates symbolic links, never follows one that already exists there, and refuses an
// archive that would expand past a size limit or the free space. Everything is first
// extracted into a hidden staging folder on the destination's file system, made durable,
// and only then renamed into place; a failure or an interruption leaves the destination as
// it was.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// Called with the total progress in percent (0 to 100) each time it changes, and at least
// every tenth of a second while the work goes on without a new percentage (so that a
// progress window keeps drawing and hears Escape); returning false asks to interrupt: the
// files not yet handled are skipped. Once the files are in place the work is finished
// whatever the answer.
using TZipProgress = std::function<bool(int percent)>;

enum class TZipStatus {
    Done,
    Failed,     // the archive could not be read or written; Error says why
    Interrupted // the progress callback asked to stop
};

struct TZipResult {
    TZipStatus Status = TZipStatus::Failed;
    QString Error;
    int Files = 0;        // files written into the archive or extracted
    int Kept = 0;         // extraction: existing files left as they were (overwrite mode)
    int Unchanged = 0;    // extraction: existing files to replace that already held the entry
    QStringList Rejected; // extraction: entries not written (unsafe path, symbolic link)
    // Extraction: the destination had partly changed when the failure came and could not be
    // brought back entirely; SetAside then holds what could not be put back.
    bool Partial = false;
    // Extraction: a folder the user must hear about: the previous folder that could not go
    // to the trash, or the files that could not be put back after a failure.
    QString SetAside;

    bool Ok() const { return Status == TZipStatus::Done; }
};

// What extraction does with a file that already exists.
enum class TOverwriteMode {
    Always,
    Never,
    IfNewer, // only when the archived file is newer
    IfOlder  // only when the archived file is older
};

struct TZipEntry {
    QString Name; // as stored, decoded, with '/' separators
    qint64 Size = 0;
    qint64 CompressedSize = 0;
    QDateTime Modified;
    bool IsDir = false;
    bool IsSymLink = false;
    bool ReadOnly = false;
};

// The archive's comment, decoded; empty when there is none or the file is no readable ZIP.
QString ReadArchiveComment(const QString& archivePath);

// The entries of the archive; false when it cannot be opened.
bool ListArchiveEntries(const QString& archivePath, QList<TZipEntry>& entries);

// Writes Files (full paths below RootDir) into ArchivePath, named by their path relative to
// RootDir; a path ending with '/' is stored as a folder entry; what is not a regular file
// (pipe, dangling link) is left out. The archive
// appears under its name only when complete: on failure or interruption nothing is left at
// ArchivePath (an existing file there is replaced only on success).
TZipResult WriteArchive(const QString& archivePath, const QString& rootDir,
                        const QStringList& files, const QString& comment,
                        const TZipProgress& progress = {});

// Extracts the entries below DestDir (created when missing), recreating folders and keeping
// modification times and permissions; an existing file is replaced or kept as Mode says. An
// entry whose path is absolute, holds a drive, "." or "..", or would land outside DestDir,
// and every symbolic-link entry, is skipped and listed in Rejected. A damaged entry, an
// archive past the size limit, a full disk or an interruption changes nothing in DestDir.
TZipResult ExtractArchive(const QString& archivePath, const QString& destDir,
                          TOverwriteMode mode = TOverwriteMode::Always,
                          const TZipProgress& progress = {});

// What becomes of the folder an archive replaces.
enum class TPreviousFolder { ToTrash, Delete };

// Puts the archive's content in place of Folder, which becomes exactly what the archive
// holds: the new folder is built beside it and swapped in once complete, and the previous
// one goes to the trash or away (SetAside names it when it cannot). A failure leaves Folder
// as it was.
TZipResult ReplaceFolderWithArchive(const QString& archivePath, const QString& folder,
                                    const TZipProgress& progress = {},
                                    TPreviousFolder previous = TPreviousFolder::ToTrash);
