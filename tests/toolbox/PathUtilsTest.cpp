/*
 * Checks the path helpers against a small tree in the program folder of a TestHome. SplitPath
 * breaks a path into a TPathElements (folder, name, extension, wildcard flag, whether the folder
 * exists); the Extract helpers, parent and inside-folder tests, extension case, folder emptiness,
 * file dates, case-insensitive lookup, copy names and folder access checks are each checked
 * against the same tree. Several helpers look at the disk, so the same string can give a different
 * result depending on whether a file or folder exists.
 */
#include "PathUtils.h"
#include "ProgramFolders.h"
#include "TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {
// A small notebook-like tree inside the program folder.
struct PathTree {
    TestHome home;
    // Members are set up in the order they are declared, so home must stay above root for
    // programDir() to be called on a constructed TestHome.
    QString root = home.programDir();
    PathTree() {
        // The test names cover an accented name, a name with ".rtf" inside it, a name with no
        // extension and a folder with a dot in its name.
        home.writeFile(u"Notes/Perso/idée.rtf"_s, "{\\rtf1}");
        home.writeFile(u"Notes/Perso/a.rtf test.rtf"_s, "");
        home.writeFile(u"Notes/LISEZMOI"_s, "");
        QDir().mkpath(root + u"Notes/Mon.bloc"_s);
    }
};
} // namespace

TEST(PathUtils, SplitPathTakesPathsApart) {
    PathTree t;
    const QString notes = t.root + u"Notes/"_s;
    struct Case {
        QString path;
        QString dir, fileName, ext, nameNoExt;
        bool wildcard, dirExists;
    } cases[] = {
        {notes + u"Perso/idée.rtf"_s, notes + u"Perso/"_s, u"idée.rtf"_s, u".rtf"_s, u"idée"_s,
         false, true},
        {notes + u"Perso/a.rtf test.rtf"_s, notes + u"Perso/"_s, u"a.rtf test.rtf"_s, u".rtf"_s,
         u"a.rtf test"_s, false, true},
        {notes + u"Perso/Absente.RTF"_s, notes + u"Perso/"_s, u"Absente.RTF"_s, u".rtf"_s,
         u"Absente"_s, false, true},
        {notes + u"Perso"_s, notes + u"Perso/"_s, {}, {}, {}, false, true},
        {notes + u"Mon.bloc"_s, notes + u"Mon.bloc/"_s, {}, {}, {}, false, true},
        {notes + u"Nouveau"_s, notes + u"Nouveau/"_s, {}, {}, {}, false, false},
        {notes + u"Nouveau/"_s, notes + u"Nouveau/"_s, {}, {}, {}, false, false},
        {notes + u"LISEZMOI"_s, notes, u"LISEZMOI"_s, {}, u"LISEZMOI"_s, false, true},
        {notes + u"*.RTF"_s, notes, u"*.RTF"_s, u".rtf"_s, u"*"_s, true, true},
        {notes + u"x.*"_s, notes, u"x.*"_s, {}, u"x"_s, true, true},
        {notes + u"Perso/../Perso/./idée.rtf"_s, notes + u"Perso/"_s, u"idée.rtf"_s, u".rtf"_s,
         u"idée"_s, false, true},
        {u"/"_s, u"/"_s, {}, {}, {}, false, true},
    };
    // The rule these cases show: an existing folder is a folder even with a dot in its name
    // (Mon.bloc), and an existing file is a file even without an extension (LISEZMOI). A missing
    // name with an extension is taken as a file (Absente.RTF), and a missing name without one as a
    // folder (Nouveau). Ext is lowercased while FileName keeps its case, and "x.*" gives an empty
    // Ext.
    for (const Case& c : cases) {
        TPathElements e;
        ASSERT_TRUE(SplitPath(c.path, e)) << c.path.toStdString();
        // These are POSIX paths, so no drive part is expected.
        EXPECT_EQ(e.Drive, QString());
        EXPECT_EQ(e.Dir, c.dir) << c.path.toStdString();
        EXPECT_EQ(e.FullDir, c.dir);
        EXPECT_EQ(e.FileName, c.fileName) << c.path.toStdString();
        EXPECT_EQ(e.Ext, c.ext) << c.path.toStdString();
        EXPECT_EQ(e.NameNoExt, c.nameNoExt) << c.path.toStdString();
        EXPECT_EQ(e.HasWildcard, c.wildcard) << c.path.toStdString();
        EXPECT_EQ(e.DirExists, c.dirExists) << c.path.toStdString();
    }

    TPathElements e;
    // A path of blanks only is refused.
    EXPECT_FALSE(SplitPath(u"  "_s, e));
    EXPECT_EQ(ExtractDir(QString()), QString());

    // Relative paths are taken from the current folder.
    const QString saved = QDir::currentPath();
    // Changing the current folder shows that FullDir resolves relative paths; it is restored below
    // so later tests see the folder they started in.
    ASSERT_TRUE(QDir::setCurrent(t.root));
    ASSERT_TRUE(SplitPath(u"Notes/Perso/idée.rtf"_s, e));
    EXPECT_EQ(e.FullDir, notes + u"Perso/"_s);
    QDir::setCurrent(saved);
}

TEST(PathUtils, PathFunctions) {
    PathTree t;
    const QString notes = t.root + u"Notes/"_s;
    const QString note = notes + u"Perso/idée.rtf"_s;
    // Despite the name, the separator added is '/'; a blank string is returned as it is.
    EXPECT_EQ(IncludeBackslash(u"/a/b"_s), u"/a/b/"_s);
    EXPECT_EQ(IncludeBackslash(u"/a/b/"_s), u"/a/b/"_s);
    EXPECT_EQ(IncludeBackslash(u" "_s), u" "_s);
    // Every trailing separator goes, but the root keeps its single '/'.
    EXPECT_EQ(ExcludeBackslashes(u"/a/b//"_s), u"/a/b"_s);
    EXPECT_EQ(ExcludeBackslashes(u"/"_s), u"/"_s);

    EXPECT_EQ(ExtractDir(note), notes + u"Perso/"_s);
    EXPECT_EQ(ExtractDirNoBackslash(note), notes + u"Perso"_s);
    EXPECT_EQ(ExtractNameExt(note), u"idée.rtf"_s);
    // An existing folder has no file name, while the missing "Absent" below is taken as a name, so
    // whether the path exists decides.
    EXPECT_EQ(ExtractNameExt(notes + u"Perso"_s), QString());
    EXPECT_EQ(ExtractNameExt(u"Note 1.rtf"_s), u"Note 1.rtf"_s);
    EXPECT_EQ(ExtractNameExt(u"Chapitre"_s), u"Chapitre"_s);
    EXPECT_EQ(ExtractNameNoExt(note), u"idée"_s);
    EXPECT_EQ(ExtractNameNoExt(notes + u"Absent"_s), u"Absent"_s);
    EXPECT_EQ(ExtractNameNoExt(notes + u"Perso"_s), QString());
    EXPECT_EQ(ExtractNameNoExt(u"Note 1.rtf"_s), u"Note 1"_s);
    // Passing false leaves out the dot; the extension is lowercased either way.
    EXPECT_EQ(ExtractExt(u"Note.RTF"_s, false), u"rtf"_s);
    // Lowercasing reaches beyond ASCII (É becomes é), and the dot in the folder a.b is not taken
    // as the extension.
    EXPECT_EQ(ExtractExt(u"/a.b/Note.ÉTÉ"_s), u".été"_s);
    EXPECT_EQ(ExtractExt(u"/a.b/Note"_s), QString());

    EXPECT_EQ(LastDirName(note), u"Perso"_s);
    // For the root, LastDirName gives "/" while LastSubDirName gives an empty string.
    EXPECT_EQ(LastDirName(u"/"_s), u"/"_s);
    EXPECT_EQ(LastSubDirName(u"/"_s), QString());
    EXPECT_EQ(LastSubDirName(notes), u"Notes"_s);
    EXPECT_EQ(ParentDir(note), notes);
    EXPECT_EQ(ParentDir(notes + u"Perso"_s), notes);
    // The root has no parent, so ParentDir returns an empty string.
    EXPECT_EQ(ParentDir(u"/"_s), QString());

    EXPECT_TRUE(IsInsideDir(t.root, note));
    EXPECT_TRUE(IsInsideDir(notes + u"Perso"_s, note));
    // Only whole folder names count, so "Pers" is not a prefix of "Perso".
    EXPECT_FALSE(IsInsideDir(notes + u"Pers"_s, note)); // whole folder names only
    EXPECT_FALSE(IsInsideDir(notes + u"Perso/"_s, notes));
    EXPECT_FALSE(IsInsideDir(QString(), note));
    EXPECT_TRUE(SameDir(notes + u"Perso"_s, notes + u"Perso/../Perso/"_s));
    // Two folders that do not exist are not the same, even when their paths are identical.
    EXPECT_FALSE(SameDir(notes + u"Nouveau"_s, notes + u"Nouveau"_s));
    EXPECT_TRUE(IsDriveRoot(u"/"_s));
    EXPECT_FALSE(IsDriveRoot(notes));

    // Only the file's extension is lowercased; the folder name a.B keeps its case.
    EXPECT_EQ(NormalizeExtCase(u"/a.B/Note.RTF"_s), u"/a.B/Note.rtf"_s);
    // A trailing dot with nothing after it is left alone.
    EXPECT_EQ(NormalizeExtCase(u"/a.B/Note."_s), u"/a.B/Note."_s);
    EXPECT_EQ(NormalizeExtCase(u"/a.B/Note"_s), u"/a.B/Note"_s);
}

TEST(PathUtils, FolderContentAndDates) {
    PathTree t;
    const QString empty = t.root + u"Vide/"_s;
    QDir().mkpath(empty);
    EXPECT_TRUE(DirIsEmpty(empty));
    t.home.writeFile(u"Vide/.cache"_s, "");
    EXPECT_TRUE(DirIsEmpty(empty)); // names starting with '.' do not count
    EXPECT_FALSE(DirIsEmpty(t.root + u"Notes/Perso"_s));

    const QString note = t.root + u"Notes/Perso/idée.rtf"_s;
    EXPECT_EQ(FileDateLu(note), QFileInfo(note).lastModified());
    // The wildcard matches both .rtf files in Perso, and the date expected is that of a.rtf
    // test.rtf.
    EXPECT_EQ(FileDateLu(t.root + u"Notes/Perso/*.rtf"_s),
              QFileInfo(t.root + u"Notes/Perso/a.rtf test.rtf"_s).lastModified());
    // With no match the date is an invalid QDateTime.
    EXPECT_FALSE(FileDateLu(t.root + u"Notes/Perso/*.cry"_s).isValid());

    // The spelling found on disk is returned, and the trailing '/' of the request is kept.
    EXPECT_EQ(ExistingPathNoCase(t.root + u"Notes/PERSO/"_s), t.root + u"Notes/Perso/"_s);
    EXPECT_EQ(ExistingPathNoCase(t.root + u"Notes/Absent"_s), QString());
    // The case-insensitive match also covers accented letters (É against é).
    EXPECT_EQ(ExistingPathNoCase(t.root + u"Notes/Perso/IDÉE.rtf"_s), note);
    EXPECT_EQ(ExistingPathNoCase(t.root + u"notes/"_s), t.root + u"Notes/"_s);
}

TEST(PathUtils, UniqueCopyNameNeverRepeatsTheCopySuffix) {
    TestHome home;
    const QString dir = home.programDir();
    // A free name comes back with only its extension lowercased.
    EXPECT_EQ(UniqueCopyName(dir + u"Idée.RTF"_s), dir + u"Idée.rtf"_s); // free name
    home.writeFile(u"Idée.rtf"_s, "");
    EXPECT_EQ(UniqueCopyName(dir + u"Idée.rtf"_s), dir + u"Idée - Copie.rtf"_s);
    home.writeFile(u"Idée - Copie.rtf"_s, "");
    EXPECT_EQ(UniqueCopyName(dir + u"Idée.rtf"_s), dir + u"Idée - Copie (2).rtf"_s);
    // A name that already ends in " - Copie" gets a number instead of a second suffix.
    EXPECT_EQ(UniqueCopyName(dir + u"Idée - Copie.rtf"_s), dir + u"Idée - Copie (2).rtf"_s);
    // A name differing only by case is taken too.
    home.writeFile(u"idée - copie (2).RTF"_s, "");
    // The existing file differs only in case but still counts as taken; the requested spelling
    // IDÉE is kept and the number moves on to 3.
    EXPECT_EQ(UniqueCopyName(dir + u"IDÉE.rtf"_s), dir + u"IDÉE - Copie (3).rtf"_s);
}

TEST(PathUtils, CheckFolderAccess) {
    PathTree t;
    // This creates the Datas folder that the DatasDir() case below needs.
    ASSERT_TRUE(InitProgramFolders());
    // A folder whose name starts with '.' must come out unusable even though it exists.
    QDir().mkpath(t.root + u".cache"_s);
    struct Case {
        QString path;
        bool usable, modifiable, exists;
    } cases[] = {
        {t.root + u"Notes/Perso"_s, true, true, true},
        {t.root + u"Notes/Perso/idée.rtf"_s, true, true, true},
        {t.root, true, false, true}, // the program folder is protected
        {DatasDir(), true, false, true},
        {u"/"_s, true, false, true},
        {t.root + u".cache"_s, false, false, true},
        {t.root + u"Absent"_s, false, false, false},
    };
    for (const Case& c : cases) {
        const TFolderAccess a = CheckFolderAccess(c.path);
        EXPECT_EQ(a.Usable, c.usable) << c.path.toStdString();
        EXPECT_EQ(a.Modifiable, c.modifiable) << c.path.toStdString();
        EXPECT_EQ(a.Exists, c.exists) << c.path.toStdString();
        // IsFolderUsable must agree with the Usable flag for every case.
        EXPECT_EQ(IsFolderUsable(c.path), c.usable) << c.path.toStdString();
    }
    // Any probe files the access check writes to test writing must be gone afterwards.
    EXPECT_TRUE(QDir(t.root).entryList({u"XX*"_s}).isEmpty()); // no write-test leftovers
}

TEST(PathUtils, ReadOnlyFolderFailsTheWriteTest) {
    // The root user ignores write permissions, so the folder would pass the write test.
    if (geteuid() == 0) GTEST_SKIP() << "read-only folders are writable for root";
    PathTree t;
    const QString locked = t.root + u"Notes/Verrou/"_s;
    QDir().mkpath(locked);
    // The owner keeps read and list rights but loses write.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const TFolderAccess a = CheckFolderAccess(locked);
    // Write rights are given back before the checks so the test home can delete the tree
    // afterwards.
    QFile::setPermissions(locked,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(a.Exists);
    EXPECT_FALSE(a.Usable);
    EXPECT_FALSE(a.Modifiable);
}
