#include "TreeRemoval.h"

#include <QDir>
#include <QFile>
#if defined(Q_OS_UNIX)
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#else
#include <QDirIterator>
#include <QFileInfo>
#endif

namespace {
#if defined(Q_OS_UNIX)
bool IsDot(const char* name) {
    return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
}

struct TListed {
    ino_t Inode;
    unsigned char Type;
    std::string Name;
};

// Whether the entry is a real folder: the listing says so on most file systems; where it
// does not, one lstat does.
bool IsFolder(int dirFd, const TListed& entry) {
    if (entry.Type != DT_UNKNOWN) return entry.Type == DT_DIR;
    struct stat st;
    return ::fstatat(dirFd, entry.Name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISDIR(st.st_mode);
}

// The folder's entries in the order of their inodes: files written one after another have
// neighbouring inodes, which a listing (in the order of a hash of the names on ext4) visits
// at random, several times slower on a large folder.
std::vector<TListed> ListByInode(DIR* dir) {
    std::vector<TListed> entries;
    ::rewinddir(dir);
    while (const dirent* entry = ::readdir(dir))
        if (!IsDot(entry->d_name)) entries.push_back({entry->d_ino, entry->d_type, entry->d_name});
    std::sort(entries.begin(), entries.end(),
              [](const TListed& a, const TListed& b) { return a.Inode < b.Inode; });
    return entries;
}

// Empties the folder open as DirFd (the handle is closed here).
bool RemoveEntries(int dirFd, const std::function<bool()>& stopAsked) {
    DIR* dir = ::fdopendir(dirFd);
    if (!dir) {
        ::close(dirFd);
        return false;
    }
    bool ok = true;
    // Entries that appear meanwhile are not in the listing: passes go on until one removes
    // nothing.
    for (bool removed = true; removed && ok;) {
        removed = false;
        for (const TListed& entry : ListByInode(dir)) {
            if (stopAsked && stopAsked()) {
                ok = false;
                break;
            }
            int flags = 0;
            if (IsFolder(::dirfd(dir), entry)) {
                const int sub = ::openat(::dirfd(dir), entry.Name.c_str(),
                                         O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (sub < 0 || !RemoveEntries(sub, stopAsked)) {
                    ok = false;
                    continue;
                }
                flags = AT_REMOVEDIR;
            }
            if (::unlinkat(::dirfd(dir), entry.Name.c_str(), flags) == 0)
                removed = true;
            else
                ok = false;
        }
    }
    ::closedir(dir);
    return ok;
}
#else
bool RemoveEntries(const QString& folder, const std::function<bool()>& stopAsked) {
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    bool ok = true;
    while (it.hasNext()) {
        if (stopAsked && stopAsked()) return false;
        const QFileInfo info = it.nextFileInfo();
        if (info.isDir() && !info.isSymLink())
            ok = RemoveEntries(info.filePath(), stopAsked) && QDir().rmdir(info.filePath()) && ok;
        else
            ok = QFile::remove(info.filePath()) && ok;
    }
    return ok;
}
#endif
} // namespace

bool RemoveTree(const QString& folder, const std::function<bool()>& stopAsked) {
    if (folder.isEmpty()) return false;
#if defined(Q_OS_UNIX)
    // Without a trailing slash, so that a link given as the folder is not resolved.
    const QByteArray path = QFile::encodeName(QDir::cleanPath(folder));
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    return fd >= 0 && RemoveEntries(fd, stopAsked) && ::rmdir(path.constData()) == 0;
#else
    if (QFileInfo(folder).isSymLink()) return false;
    return RemoveEntries(folder, stopAsked) && QDir().rmdir(folder);
#endif
}
