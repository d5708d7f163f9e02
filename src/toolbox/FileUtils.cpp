/*
 * Deletes, renames, moves and lists files and folders on top of the path helpers (SplitPath,
 * IsFolderUsable, ExistingPathNoCase). Renaming and moving both check their source with SourceFile
 * and then share PlaceFile, which handles a change of case only, a name that is already taken, and
 * the lower-case extension. Deleting asks GoesToTrash whether an item goes to the trash or is
 * removed for good, and MoveToTrash creates the data folder before handing over to Qt. ListFilesAs
 * turns the ';' mask list into a Lister that walks the folders in name order, while WalkFiles and
 * FileNamesIn read folders directly through POSIX calls.
 */
#include "FileUtils.h"

#include "PathUtils.h"
#include "ProgramFolders.h"
#include "TextUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The program's own data (temporary folder, ".tmp" files, anything under the program
// folder) is deleted for good; everything else goes to the trash.
bool GoesToTrash(const QString& item, bool isFile, bool toRecycleBin) {
    // The caller's request for the trash wins over every location rule below.
    if (toRecycleBin) return true;
    if (IsInsideDir(TempDir(), item)) return false;
    // Only files are tested for the ".tmp" extension, so a folder with that ending is judged by
    // its location alone.
    if (isFile && ExtractExt(item) == u".tmp") return false;
    const QString program = ProgramDir();
    // When the program folder is a drive root every item would count as inside it, so that
    // exemption is dropped and the item goes to the trash. Otherwise only items outside the
    // program folder go there.
    return IsDriveRoot(program) || !IsInsideDir(program, item);
}

// A single path component: separators (and on Windows a drive colon) would let a rename leave the
// source's folder, and "." or ".." would name the folder itself or its parent.
bool IsPlainName(const QString& name) {
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/')
#ifdef Q_OS_WIN
           && !name.contains(u'\\') && !name.contains(u':')
#endif
        ;
}

// The innermost name of a path (trailing separators ignored).
QString LastName(const QString& path) {
    // Trailing separators are dropped first so that "/a/b/" gives "b". With no '/' at all,
    // lastIndexOf gives -1 and the whole string is kept.
    const QString bare = ExcludeBackslashes(QDir::fromNativeSeparators(path));
    return bare.mid(bare.lastIndexOf(u'/') + 1);
}

// Steps shared by renaming and moving a file to Target: a change of case only, a target
// that exists (a copy name, or the old file deleted first), the extension in lower case.
bool PlaceFile(const QString& source, QString target, bool renameIfExists, bool toRecycleBin,
               QString& result) {
    // This is tested before the collision check, because ExistingPathNoCase would otherwise find
    // the source itself as the existing target. When the normalised name equals the source
    // exactly, nothing is renamed but the call still succeeds.
    if (target.compare(source, Qt::CaseInsensitive) == 0) {
        if (!renameIfExists) return false;
        const QString final = NormalizeExtCase(target);
        if (final != source && !QFile::rename(source, final)) return false;
        result = final;
        return true;
    }
    // A name already taken without regard to case is either sidestepped with a copy name or
    // cleared first. A folder with that name can never be cleared, and a failed delete aborts
    // before anything is moved.
    const QString existing = ExistingPathNoCase(target);
    if (!existing.isEmpty()) {
        if (renameIfExists) {
            target = UniqueCopyName(target);
        } else if (QFileInfo(existing).isDir() || !DeleteFileLu(existing, toRecycleBin)) {
            return false;
        }
    }
    // The extension is lowered after the collision handling, so a copy name from UniqueCopyName
    // gets the same treatment.
    const QString final = NormalizeExtCase(target);
    if (!QFile::rename(source, final)) return false;
    result = final;
    return true;
}

// The source of a rename or move: an existing file (no mask) in an existing folder.
bool SourceFile(const QString& source, TPathElements& e) {
    // SplitPath must yield an existing folder and a concrete name with no wildcard, and that entry
    // must be a file, not a folder.
    return SplitPath(source, e) && e.DirExists && !e.FileName.isEmpty() && !e.HasWildcard &&
           QFileInfo(e.FullDir + e.FileName).isFile();
}

// Matches a name against one mask, '*' and '?' as wildcards, without regard to case.
bool MatchMask(QStringView name, QStringView mask) {
    // Greedy wildcard matching with one backtrack point: starM remembers the last '*' and starN
    // the name position it took over. On a mismatch the star absorbs one more character and
    // matching resumes. For "ab.txt" against "*.txt", '.' fails against 'a' and 'b', then matches
    // at position 2, and "txt" completes the match.
    qsizetype n = 0;
    qsizetype m = 0;
    qsizetype starM = -1;
    qsizetype starN = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == u'?' || LowerCharLu(mask[m]) == LowerCharLu(name[n]))) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == u'*') {
            starM = m++;
            starN = n;
        } else if (starM >= 0) {
            m = starM + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Stars left at the end of the mask match an empty remainder, so "ab" matches "ab*".
    while (m < mask.size() && mask[m] == u'*')
        ++m;
    return m == mask.size();
}

// "name.*" also takes names without an extension, as on Windows ("*.*" takes everything).
bool MatchAny(const QString& name, const QStringList& masks) {
    for (const QString& mask : masks) {
        if (MatchMask(name, mask)) return true;
        // Retrying without ".*" lets "README" match "*.*" through "*", and "report" match
        // "report.*".
        if (mask.endsWith(QStringLiteral(".*")) && MatchMask(name, QStringView(mask).chopped(2)))
            return true;
    }
    return false;
}

// State of one listing: the masks, the collected results, and done, which FirstFolder sets to stop
// the walk at every level.
struct Lister {
    TListMode mode;
    QStringList masks;
    bool recurse;
    QStringList found;
    bool done = false;

    void walk(const QString& dir) {
        // Entries come sorted by name without regard to case. Hidden and system entries are
        // requested so that only the name test below decides what is skipped.
        const QFileInfoList entries = QDir(dir).entryInfoList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
            QDir::Name | QDir::IgnoreCase);
        QStringList subDirs;
        for (const QFileInfo& info : entries) {
            const QString name = info.fileName();
            // Also skips "." and "..", should they appear.
            if (name.startsWith(u'.') || name.endsWith(u'.')) continue;
            const bool isDir = info.isDir();
            // Sub-folders are remembered whether or not they match, so recursion can reach
            // matching entries inside non-matching folders. Links to folders are never entered,
            // though they can still be collected.
            if (isDir && !info.isSymLink()) subDirs.append(dir + name + u'/');
            if (!MatchAny(name, masks)) continue;
            collect(dir, name, isDir);
            if (done) return;
        }
        // Sub-folders are walked only after the folder's own entries, which gives the order
        // described for ListFiles.
        if (!recurse) return;
        for (const QString& sub : subDirs) {
            walk(sub);
            if (done) return;
        }
    }

    // The dir argument already ends in '/', so full paths are built by plain concatenation.
    void collect(const QString& dir, const QString& name, bool isDir) {
        switch (mode) {
        case TListMode::Files:
            if (!isDir) found.append(dir + name);
            break;
        case TListMode::NameExt:
            if (!isDir) found.append(name);
            break;
        case TListMode::NameNoExt:
            if (!isDir) found.append(ExtractNameNoExt(name));
            break;
        case TListMode::Folders:
            if (isDir) found.append(dir + name + u'/');
            break;
        case TListMode::FirstFolder:
            if (isDir) {
                found.append(dir + name + u'/');
                // Stops the walk at the first folder matched.
                done = true;
            }
            break;
        }
    }
};

} // namespace

bool MoveToTrash(const QString& path, QString* pathInTrash) {
    // Without the data folder Qt reports success but leaves the file in "files/" of the
    // current folder.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Fails without trying when the data location is unknown or cannot be created.
    if (data.isEmpty() || !QDir().mkpath(data)) return false;
    return QFile::moveToTrash(path, pathInTrash);
}

bool DeleteFileLu(const QString& path, bool toRecycleBin) {
    TPathElements e;
    if (!SplitPath(path, e) || !e.DirExists || e.FileName.isEmpty() || e.HasWildcard) return false;
    const QString full = e.FullDir + e.FileName;
    const QFileInfo info(full);
    // QFileInfo's exists and isDir follow links. Testing isSymLink first lets a dangling link, or
    // a link to a folder, be deleted as a file.
    if (!info.isSymLink() && (!info.exists() || info.isDir())) return false;
    if (!IsFolderUsable(e.FullDir)) return false;
    if (GoesToTrash(full, true, toRecycleBin)) return MoveToTrash(full);
    return QFile::remove(full);
}

// A folder path must give an empty FileName from SplitPath. The root "/" is refused.
bool DeleteDirLu(const QString& dir, bool toRecycleBin) {
    TPathElements e;
    if (!SplitPath(dir, e) || !e.DirExists || !e.FileName.isEmpty() || e.Dir == u"/") return false;
    // The program's and the system's folders are never deleted (the temporary folder is, at
    // the end of the run).
    const QStringList protectedDirs = ProtectedFolders();
    // The temporary folder is the one protected folder that may still be deleted.
    if (protectedDirs.contains(e.FullDir, FileNameCase()) &&
        e.FullDir.compare(TempDir(), FileNameCase()) != 0)
        return false;
    // Removing a folder changes its parent, so the parent's usability is what counts here.
    if (!IsFolderUsable(ParentDir(e.FullDir))) return false;
    // The trailing separator is removed so that the link check and the removal see the entry
    // itself rather than what a link resolves to.
    const QString target = ExcludeBackslashes(e.FullDir);
    const QFileInfo info(target);
    if (GoesToTrash(e.FullDir, false, toRecycleBin)) return MoveToTrash(target);
    // A link to a folder goes alone; what it points to stays.
    if (info.isSymLink()) return QFile::remove(target);
    return QDir(target).removeRecursively();
}

bool RenameFileLu(const QString& source, QString& newName, bool renameIfExists, bool toRecycleBin) {
    if (IsBlank(newName)) return false;
    const QString n = QDir::fromNativeSeparators(newName);
    // Only the last component counts: "/x/y/new.TXT" gives "new.TXT", placed in the source's own
    // folder.
    const QString name = n.mid(n.lastIndexOf(u'/') + 1);
    TPathElements e;
    if (!IsPlainName(name) || !SourceFile(source, e)) return false;
    if (!IsFolderUsable(e.FullDir)) return false;
    QString result;
    if (!PlaceFile(e.FullDir + e.FileName, e.FullDir + name, renameIfExists, toRecycleBin, result))
        return false;
    newName = result;
    return true;
}

bool MoveFileLu(const QString& source, QString& dest, bool renameIfExists, bool toRecycleBin) {
    TPathElements s;
    if (!SourceFile(source, s) || IsBlank(dest)) return false;
    QString destDir;
    QString destName = s.FileName;
    TPathElements d;
    // Dest must name an existing folder. When it names only the folder, the source name is kept:
    // "/a/f.txt" moved to "/b/" becomes "/b/f.txt", while "/b/g.txt" renames it on the way.
    if (!SplitPath(dest, d) || !d.DirExists || d.HasWildcard) return false;
    destDir = d.FullDir;
    if (!d.FileName.isEmpty()) destName = d.FileName;
    if (!IsFolderUsable(destDir)) return false;
    QString result;
    if (!PlaceFile(s.FullDir + s.FileName, destDir + destName, renameIfExists, toRecycleBin,
                   result))
        return false;
    dest = result;
    return true;
}

bool RenameFolderLu(const QString& dir, QString& newName) {
    if (IsBlank(newName)) return false;
    const QString name = LastName(newName);
    TPathElements e;
    if (!IsPlainName(name) || !SplitPath(dir, e) || !e.DirExists || !e.FileName.isEmpty() ||
        e.Dir == u"/")
        return false;
    if (!CheckFolderAccess(e.FullDir).Modifiable) return false;
    const QString parent = ParentDir(e.FullDir);
    // The check has no regard to case, so a folder renamed only in case finds itself here and the
    // call fails.
    if (!ExistingPathNoCase(parent + name).isEmpty()) return false;
    // The folder path is renamed without its trailing separator. The result is reported with one
    // added back.
    if (!QDir().rename(ExcludeBackslashes(e.FullDir), parent + name)) return false;
    newName = parent + name + u'/';
    return true;
}

QStringList ListFiles(const QString& dir, const QString& mask, bool recurse) {
    return ListFilesAs(TListMode::Files, dir, mask, recurse);
}

QStringList ListFilesAs(TListMode mode, const QString& dir, const QString& mask, bool recurse) {
    TPathElements e;
    if (!SplitPath(dir, e) || !e.DirExists) return {};
    Lister lister{mode, {}, recurse, {}};
    // Blank masks are dropped and the others trimmed: " *.txt ; ;*.md" gives "*.txt" and "*.md".
    for (const QString& m : SplitText(mask, u';'))
        if (!IsBlank(m)) lister.masks.append(TrimLu(m));
    if (lister.masks.isEmpty()) lister.masks.append(QStringLiteral("*.*"));
    lister.walk(e.FullDir);
    return lister.found;
}

namespace {
// Each folder is opened relative to its already open parent with openat, so no full path is
// rebuilt for the system at each level.
void walkFiles(int parentFd, const QByteArray& name, const QString& prefix,
               const std::function<void(const QString&, bool)>& visit) {
    // The walked folder itself may be a link; the folders met below it are real ones.
    const int follow = prefix.isEmpty() ? 0 : O_NOFOLLOW;
    // O_NOFOLLOW below the top folder means a folder replaced by a link between reading and
    // opening is not entered.
    const int fd = openat(parentFd, name.constData(), O_RDONLY | O_DIRECTORY | follow);
    if (fd < 0) return;
    // On success fdopendir takes over fd and closedir closes it. Only on failure must fd be closed
    // by hand.
    DIR* d = fdopendir(fd);
    if (!d) {
        close(fd);
        return;
    }
    while (const dirent* e = readdir(d)) {
        const QString entry = QFile::decodeName(e->d_name);
        // Also skips "." and "..", which would otherwise recurse forever.
        if (entry.startsWith(u'.') || entry.endsWith(u'.')) continue;
        unsigned char type = e->d_type;
        // Some file systems leave d_type unset. The entry is then checked without following links,
        // and anything neither a folder nor a link counts as a file.
        if (type == DT_UNKNOWN) {
            struct stat st {};
            if (fstatat(dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
            type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISLNK(st.st_mode) ? DT_LNK : DT_REG;
        }
        if (type == DT_DIR) {
            walkFiles(dirfd(d), QByteArray(e->d_name), prefix + entry + u'/', visit);
        } else if (type == DT_LNK) {
            // A link to a folder is neither entered nor a file.
            struct stat st {};
            // The link is followed this time: a dangling link or a link to a non-folder is visited
            // as a link.
            if (fstatat(dirfd(d), e->d_name, &st, 0) != 0 || !S_ISDIR(st.st_mode))
                visit(prefix + entry, true);
        } else {
            // Every other type, FIFOs and sockets included, is reported as a non-link file.
            visit(prefix + entry, false);
        }
    }
    closedir(d);
}
} // namespace

void WalkFiles(const QString& dir,
               const std::function<void(const QString& relative, bool isLink)>& visit) {
    // AT_FDCWD resolves a relative Dir against the current folder. The empty prefix lets the top
    // folder itself be a link.
    walkFiles(AT_FDCWD, QFile::encodeName(dir), QString(), visit);
}

QSet<QByteArray> FileNamesIn(const QString& dir) {
    QSet<QByteArray> names;
    DIR* d = opendir(QFile::encodeName(dir).constData());
    if (!d) return names;
    while (const dirent* e = readdir(d)) {
        bool isFile = e->d_type == DT_REG;
        // Links and unknown types are checked by following links, so links to regular files count
        // and dangling links do not. Anything not a regular file is left out.
        if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
            struct stat st {};
            isFile = fstatat(dirfd(d), e->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
        }
        if (isFile) names.insert(QByteArray(e->d_name));
    }
    closedir(d);
    return names;
}
