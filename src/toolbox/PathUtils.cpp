/*
 * Takes paths apart and tests folders. SplitPath is the core: it normalises the path against the
 * current folder, splits off the drive (a drive letter or a "//server/share" prefix on Windows,
 * nothing on POSIX), and decides whether the last part names a file or a folder. Most extractors
 * and folder tests are thin readings of its TPathElements. Separators are '/' everywhere and also
 * '\\' on Windows. CheckFolderAccess adds a writability check, a write test in a temporary file
 * and the list from ProtectedFolders. Name comparisons follow FileNameCase.
 */
#include "PathUtils.h"

#include "ProgramFolders.h"
#include "TextUtils.h"
#include "Toolbox_Texts.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

// On POSIX a backslash is an ordinary name character.
bool IsSeparator(QChar c) {
#ifdef Q_OS_WIN
    return c == u'/' || c == u'\\';
#else
    return c == u'/';
#endif
}

// Returns -1 when there is no separator, so a caller's "+1" gives 0 and the whole string counts as
// the name.
qsizetype LastSeparator(const QString& path) {
    for (qsizetype i = path.size() - 1; i >= 0; --i)
        if (IsSeparator(path[i])) return i;
    return -1;
}

bool HasSeparator(const QString& path) {
    return LastSeparator(path) >= 0;
}

bool HasWildcard(const QString& name) {
    return name.contains(u'*') || name.contains(u'?');
}

// Absolute, with '/' separators and "." and ".." resolved; a trailing separator is kept
// because it marks a folder.
QString Normalize(const QString& path) {
    QString p = QDir::fromNativeSeparators(path);
    const bool trailing = p.endsWith(u'/');
    // cleanPath drops a trailing '/' except on the root, which is why the separator is remembered
    // first. With current folder "/home/u", "docs/./a/../" becomes "/home/u/docs" and then
    // "/home/u/docs/".
    p = QDir::cleanPath(QDir::current().absoluteFilePath(p));
#ifdef Q_OS_WIN
    // Windows ignores trailing dots in names.
    while (p.endsWith(u'.') && !p.endsWith(QStringLiteral("/.")))
        p.chop(1);
#endif
    if (trailing && !p.endsWith(u'/')) p += u'/';
    return p;
}

// Splits the drive off a normalised path; false when the path has no existing drive.
bool SplitDrive(const QString& p, QString& drive, QString& rest) {
#ifdef Q_OS_WIN
    if (p.startsWith(QStringLiteral("//"))) {
        // For "//srv/pub/a.txt" the first search finds the '/' at 5 and the second finds the '/'
        // at 9, so the drive is "//srv/pub" and the rest is "/a.txt". Without a third '/' the
        // whole path is the drive.
        const qsizetype share = p.indexOf(u'/', p.indexOf(u'/', 2) + 1);
        drive = share < 0 ? p : p.left(share);
    } else if (p.size() >= 2 && p[1] == u':') {
        drive = p.left(2);
    } else {
        return false;
    }
    rest = p.mid(drive.size());
    if (rest.isEmpty()) rest = QStringLiteral("/");
    // The drive must exist as a folder. A path on a missing drive fails even when it is otherwise
    // well formed.
    return QFileInfo(drive + u'/').isDir();
#else
    drive.clear();
    rest = p;
    // Normalize has already made the path absolute, so this fails only for an empty result.
    return p.startsWith(u'/');
#endif
}

// The extension of a name, from its last dot; empty without a dot.
QString NameExt(const QString& name) {
    // Any dot counts, so ".bashrc" has the extension ".bashrc" and an empty name without
    // extension.
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot);
}

QString NameWithoutExt(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

// "/a/b/" gives "b"; "/" gives an empty name, because ExcludeBackslashes keeps the root's '/'.
QString FolderName(const QString& fullDir) {
    const QString d = ExcludeBackslashes(fullDir);
    return d.mid(LastSeparator(d) + 1);
}

bool IsRootDir(const TPathElements& e) {
    return e.Dir == u"/";
}

bool IsHiddenName(const QString& name) {
    return name.startsWith(u'.');
}

// A file written and removed again in the folder. A temporary name never replaces a file
// of the user's.
bool WriteTest(const QString& dir) {
    // QTemporaryFile replaces the run of X characters with a fresh name and removes the file when
    // f goes out of scope.
    QTemporaryFile f(dir + QStringLiteral("XX_XXXXXX.Txt"));
    if (!f.open()) return false;
    // The file must take both bytes and flush them; open alone can succeed in some folders where
    // writing then fails.
    const bool written = f.write("XX") == 2 && f.flush();
    return written && QFileInfo::exists(f.fileName());
}

} // namespace

Qt::CaseSensitivity FileNameCase() {
#ifdef Q_OS_WIN
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}

bool SplitPath(const QString& path, TPathElements& e) {
    e = TPathElements();
    if (IsBlank(path)) return false;
    const QString p = Normalize(path);
    QString drive;
    QString rest;
    if (!SplitDrive(p, drive, rest)) return false;
    e.Drive = drive;

    const QFileInfo info(p);
    const qsizetype sep = rest.lastIndexOf(u'/');
    const QString last = rest.mid(sep + 1);
    const bool wildcard = HasWildcard(last);
    const bool namesFile =
        !last.isEmpty() && !info.isDir() && (wildcard || last.contains(u'.') || info.exists());
    if (namesFile) {
        e.FileName = last;
        e.HasWildcard = wildcard;
        // Dir keeps its trailing '/', because the separator at sep is included.
        e.Dir = rest.left(sep + 1);
        const QString ext = NameExt(last);
        // "*.*" gives ".*", so Ext is empty; "a*.TXT" gives ".txt", since the wildcard sits before
        // the dot.
        e.Ext = HasWildcard(ext) ? QString() : LowerCaseLu(ext);
        e.NameNoExt = NameWithoutExt(last);
    } else {
        e.Dir = IncludeBackslash(rest);
    }
    e.FullDir = e.Drive + e.Dir;
    e.DirExists = QFileInfo(e.FullDir).isDir();
    return true;
}

QString IncludeBackslash(const QString& path) {
    if (IsBlank(path) || IsSeparator(path.back())) return path;
    return path + u'/';
}

QString ExcludeBackslashes(const QString& path) {
    qsizetype end = path.size();
    // end stays above 1, so "/" and "//" both give "/".
    while (end > 1 && IsSeparator(path[end - 1]))
        --end;
    return path.left(end);
}

QString ExtractDir(const QString& path) {
    TPathElements e;
    return SplitPath(path, e) ? e.FullDir : QString();
}

QString ExtractDirNoBackslash(const QString& path) {
    return ExcludeBackslashes(ExtractDir(path));
}

QString ExtractNameExt(const QString& path) {
    // A bare name has no drive on Windows and comes back as it is.
    if (!HasSeparator(path)) return path;
    TPathElements e;
    return SplitPath(path, e) ? e.FileName : QString();
}

QString ExtractNameNoExt(const QString& path) {
    if (!HasSeparator(path)) return NameWithoutExt(path);
    TPathElements e;
    if (!SplitPath(path, e)) return QString();
    if (!e.FileName.isEmpty()) return e.NameNoExt;
    // A missing folder without a dot, such as "/x/new", gives "new"; an existing folder gives
    // nothing.
    if (!e.DirExists) return FolderName(e.FullDir);
    return QString();
}

QString ExtractExt(const QString& path, bool withDot) {
    // This reads the text alone, with no file system access: "a.tar.GZ" gives ".gz", or "gz"
    // without the dot. Without a dot both forms are empty.
    const QString ext = LowerCaseLu(NameExt(path.mid(LastSeparator(path) + 1)));
    return withDot ? ext : ext.mid(1);
}

QString LastDirName(const QString& path) {
    TPathElements e;
    if (!SplitPath(path, e)) return QString();
    // At the root this returns the Windows drive (e.g. "C:") or "/" on POSIX.
    if (IsRootDir(e)) return e.Drive.isEmpty() ? QStringLiteral("/") : e.Drive;
    return FolderName(e.FullDir);
}

QString LastSubDirName(const QString& path) {
    TPathElements e;
    if (!SplitPath(path, e) || IsRootDir(e)) return QString();
    return FolderName(e.FullDir);
}

QString ParentDir(const QString& path) {
    TPathElements e;
    if (!SplitPath(path, e) || IsRootDir(e)) return QString();
    const QString d = ExcludeBackslashes(e.FullDir);
    // "/a/b/" becomes "/a/b", then "/a/".
    return d.left(LastSeparator(d) + 1);
}

bool IsInsideDir(const QString& dir, const QString& path) {
    if (IsBlank(dir) || IsBlank(path)) return false;
    const QString outer = ExtractDir(dir);
    const QString inner = ExtractDir(path);
    if (outer.isEmpty() || inner.isEmpty()) return false;
    // Both folders end with '/', so "/a/bc/" is not inside "/a/b/", while "/a/b/" is inside
    // itself.
    return inner.startsWith(outer, FileNameCase());
}

bool LeavesFolder(const QString& path, const QString& root) {
    const QString real = QFileInfo(path).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist. Such a path is not followed, and
    // a missing root counts as left.
    if (real.isEmpty()) return false;
    QString realRoot = QFileInfo(root).canonicalFilePath();
    if (realRoot.isEmpty()) return true;
    if (!realRoot.endsWith(u'/')) realRoot += u'/';
    // Root itself is not outside; anything else must start with Root plus '/'.
    return real != realRoot.chopped(1) && !real.startsWith(realRoot);
}

bool SameDir(const QString& a, const QString& b) {
    TPathElements ea;
    TPathElements eb;
    // For a file path its folder is compared. A folder that does not exist never matches, not even
    // itself.
    if (!SplitPath(a, ea) || !SplitPath(b, eb) || !ea.DirExists || !eb.DirExists) return false;
    return ea.FullDir.compare(eb.FullDir, FileNameCase()) == 0;
}

bool IsDriveRoot(const QString& path) {
    TPathElements e;
    return SplitPath(path, e) && IsRootDir(e);
}

bool DirIsEmpty(const QString& dir) {
    const QStringList names =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names)
        if (!IsHiddenName(name)) return false;
    return true;
}

QDateTime FileDateLu(const QString& path) {
    TPathElements e;
    if (!SplitPath(path, e) || e.FileName.isEmpty()) return QDateTime();
    if (!e.HasWildcard) {
        const QFileInfo info(e.FullDir + e.FileName);
        return info.exists() ? info.lastModified() : QDateTime();
    }
    const QFileInfoList found =
        QDir(e.FullDir, e.FileName, QDir::Name | QDir::IgnoreCase,
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
            .entryInfoList();
    // With wildcards, the matches are sorted by name without regard to case and the first one's
    // date is used.
    return found.isEmpty() ? QDateTime() : found.first().lastModified();
}

QString NormalizeExtCase(const QString& path) {
    const qsizetype sep = LastSeparator(path);
    const qsizetype dot = path.lastIndexOf(u'.');
    // No dot, a dot only in a folder name (dot <= sep, -1 <= -1 too) or a trailing dot leaves the
    // path as it is. "Photo.JPG" becomes "Photo.jpg".
    if (dot <= sep || dot == path.size() - 1) return path;
    return path.left(dot) + LowerCaseLu(path.mid(dot));
}

QString ExistingPathNoCase(const QString& path) {
    if (IsBlank(path)) return QString();
    const QString bare = ExcludeBackslashes(path);
    const QFileInfo info(bare);
    // A dangling symbolic link still counts as existing.
    if (info.exists() || info.isSymLink()) return path;
    const qsizetype sep = LastSeparator(bare);
    // A bare name is looked up in the current folder, but the result stays relative, because
    // bare.left(0) is empty.
    const QString parent = sep < 0 ? QStringLiteral(".") : bare.left(sep + 1);
    const QString name = bare.mid(sep + 1);
    const QStringList names = QDir(parent).entryList(QDir::AllEntries | QDir::Hidden |
                                                     QDir::System | QDir::NoDotAndDotDot);
    for (const QString& candidate : names) {
        // Only the last part is matched without regard to case; the parent must exist as written.
        // The first match in listing order wins.
        if (candidate.compare(name, Qt::CaseInsensitive) != 0) continue;
        const QString found = bare.left(sep + 1) + candidate;
        // Trailing separators of Path are put back after the found name.
        return path.size() > bare.size() ? found + path.mid(bare.size()) : found;
    }
    return QString();
}

QString UniqueCopyName(const QString& path) {
    if (ExistingPathNoCase(path).isEmpty()) return NormalizeExtCase(path);
    const qsizetype sep = LastSeparator(path);
    const QString dir = path.left(sep + 1);
    const QString name = path.mid(sep + 1);
    const QString ext = NameExt(name);
    QString base = NameWithoutExt(name);
    const QString suffix = QString::fromUtf16(ToolboxTexts::CopySuffix);
    const qsizetype copy = base.indexOf(suffix);
    // The copy suffix and everything after it are cut, so a copy of "a - Copie (2)" is named from
    // "a".
    if (copy >= 0) base.truncate(copy);

    QString candidate = dir + base + suffix + ext;
    // Numbering starts at 2, because the unnumbered suffix is the first copy.
    for (int n = 2; !ExistingPathNoCase(candidate).isEmpty(); ++n)
        candidate = dir + base +
                    FormatParams(QString::fromUtf16(ToolboxTexts::CopySuffixNumbered), n) + ext;
    return NormalizeExtCase(candidate);
}

namespace {

// Usable: the folder exists, is not hidden, and a read-only folder passed the write test.
bool UsableFolder(const TPathElements& e, bool& readOnly) {
    readOnly = !QFileInfo(e.FullDir).isWritable();
    // isWritable can report a folder as read-only when writing there still works, so a real write
    // decides.
    if (readOnly && !WriteTest(e.FullDir)) return false;
    // The root is never taken as hidden.
    return IsRootDir(e) || !IsHiddenName(FolderName(e.FullDir));
}

} // namespace

TFolderAccess CheckFolderAccess(const QString& path) {
    TFolderAccess access;
    TPathElements e;
    if (!SplitPath(path, e) || !e.DirExists) return access;
    access.Exists = true;
    bool readOnly = false;
    access.Usable = UsableFolder(e, readOnly);
    if (access.Usable)
        access.Modifiable =
            !readOnly && !IsRootDir(e) && !ProtectedFolders().contains(e.FullDir, FileNameCase());
    return access;
}

bool IsFolderUsable(const QString& path) {
    TPathElements e;
    bool readOnly = false;
    return SplitPath(path, e) && e.DirExists && UsableFolder(e, readOnly);
}
