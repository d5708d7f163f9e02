#pragma once
// Files that hold user data are replaced whole or not at all. The bytes go to a temporary
// file in the target's folder, written without a buffer so that every short write (a full
// disk, a quota) is seen at once; the temporary file is synced to disk and only then renamed
// over the target, and the folder entry is synced after the rename. On any failure the
// temporary file is dropped and the old file stays byte for byte as it was.
//
//     TAtomicFile out(path);
//     if (!out.Open()) return false;
//     for (...) if (!out.Write(block)) return false;   // the destructor cancels
//     return out.Commit();
#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

class TAtomicFile {
public:
    explicit TAtomicFile(const QString& path);
    ~TAtomicFile();
    TAtomicFile(const TAtomicFile&) = delete;
    TAtomicFile& operator=(const TAtomicFile&) = delete;

    [[nodiscard]] bool Open();
    // False, and every later call too, once any byte could not be written.
    [[nodiscard]] bool Write(QByteArrayView bytes);
    // Syncs and renames the complete file over the target; false when anything failed, the
    // old file then untouched.
    [[nodiscard]] bool Commit();
    // What the system said about the failure.
    QString ErrorString() const { return error_; }

private:
    void fail();

    QSaveFile file_;
    QString error_;
    bool open_ = false;
    bool failed_ = false;
};

// The whole file in one call, with the same guarantee.
[[nodiscard]] bool WriteFileAtomic(const QString& path, QByteArrayView bytes);

// Flushes a folder's entries (a rename or a removal inside it) to the disk. False when the
// folder cannot be opened or synced.
bool SyncDir(const QString& dir);
