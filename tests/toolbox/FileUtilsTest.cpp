/*
 * Tests the program's file helpers and its folder history inside a TestHome tree. FileTree gives
 * each test a program folder, a folder beside it that stands outside the program's tree, and the
 * folder where the user's trash keeps deleted files. Comparing the trash with the original
 * location tells whether a helper deleted for good or moved the item to the trash. Some tests call
 * InitProgramFolders first and assert that it succeeds.
 */
#include "FileUtils.h"
#include "FolderHistory.h"
#include "ProgramFolders.h"
#include "TestHome.h"
#include "TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// The program folder of a test, a folder outside it (where a second drive would be on
// Windows) and the user's trash.
struct FileTree {
    // home must stay the first member, because root, outside and trash are built from it, and
    // members are initialised in declaration order.
    TestHome home;
    QString root = home.programDir();
    QString outside = home.root() + u"/ailleurs/"_s;
    // This is the freedesktop trash layout under XDG_DATA_HOME, which TestHome points at
    // home/.local/share.
    QString trash = home.root() + u"/home/.local/share/Trash/files/"_s;
    FileTree() { QDir().mkpath(outside); }
    QString writeOutside(const QString& name) const {
        QFile f(outside + name);
        if (f.open(QIODevice::WriteOnly)) f.write("x");
        return outside + name;
    }
    // Looks the item up by file name alone; each case below uses a distinct name.
    bool inTrash(const QString& name) const { return QFileInfo::exists(trash + name); }
};
} // namespace

TEST(FileUtils, DeleteFollowsTheRecycleBinRule) {
    FileTree t;
    ASSERT_TRUE(InitProgramFolders());
    // A file under the program folder goes to the trash only when toRecycleBin is true, while a
    // file outside goes there by default. A ".TMP" file outside and a file under Plumo_TMP are
    // deleted for good.
    struct Case {
        QString path;
        bool toRecycleBin;
        bool trashed;
    } cases[] = {
        {t.home.writeFile(u"Bases/Perso/Chap/Note.rtf"_s, "x"), false, false},
        {t.home.writeFile(u"Bases/Perso/Chap/Garde.rtf"_s, "x"), true, true},
        {t.writeOutside(u"Lettre.rtf"_s), false, true},
        {t.writeOutside(u"travail.TMP"_s), false, false},
        {t.home.writeFile(u"Plumo_TMP/Export.rtf"_s, "x"), false, false},
    };
    for (const Case& c : cases) {
        const QString name = QFileInfo(c.path).fileName();
        EXPECT_TRUE(DeleteFileLu(c.path, c.toRecycleBin)) << name.toStdString();
        EXPECT_FALSE(QFileInfo::exists(c.path)) << name.toStdString();
        EXPECT_EQ(t.inTrash(name), c.trashed) << name.toStdString();
    }

    const QString kept = t.home.writeFile(u"Bases/Perso/Chap/Reste.rtf"_s, "x");
    // The bad paths are a missing file, a folder, a wildcard, a missing parent folder and an empty
    // path. Each call returns false.
    for (const QString& bad :
         {t.root + u"Bases/Perso/Chap/Absente.rtf"_s, t.root + u"Bases/Perso/Chap"_s,
          t.root + u"Bases/Perso/Chap/*.rtf"_s, t.root + u"Manque/Reste.rtf"_s, QString()})
        EXPECT_FALSE(DeleteFileLu(bad)) << bad.toStdString();
    // The wildcard call matched Reste.rtf, yet the file is still there, so the pattern was not
    // expanded.
    EXPECT_TRUE(QFileInfo::exists(kept));
}

TEST(FileUtils, DeleteDirRemovesContentAndRefusesRootsAndProtectedFolders) {
    FileTree t;
    ASSERT_TRUE(InitProgramFolders());
    t.home.writeFile(u"Bases/Perso/Chap/Note.rtf"_s, "x");
    // A folder under the program folder is removed with its content and is not trashed.
    EXPECT_TRUE(DeleteDirLu(t.root + u"Bases/Perso/Chap/"_s));
    EXPECT_FALSE(QFileInfo::exists(t.root + u"Bases/Perso/Chap"_s));
    EXPECT_FALSE(t.inTrash(u"Chap"_s));

    QDir().mkpath(t.outside + u"Vieux/Sous"_s);
    // A folder outside goes to the trash whole, subfolder included.
    EXPECT_TRUE(DeleteDirLu(t.outside + u"Vieux"_s));
    EXPECT_TRUE(t.inTrash(u"Vieux"_s));

    // A link to a folder goes alone.
    const QString target = t.writeOutside(u"Cible.rtf"_s);
    // Lien inside Bases points at the outside folder; deleting it must leave the target file in
    // place.
    ASSERT_TRUE(QFile::link(t.outside, t.root + u"Bases/Lien"_s));
    EXPECT_TRUE(DeleteDirLu(t.root + u"Bases/Lien"_s));
    EXPECT_TRUE(QFileInfo::exists(target));

    // The refused paths are the file-system root, the program folder, DatasDir, a missing folder,
    // a file, and the desktop.
    for (const QString& bad : {u"/"_s, t.root, DatasDir(), t.root + u"Bases/Absent"_s, target,
                               SpecialFolder(TSpecialFolder::Desktop)})
        EXPECT_FALSE(DeleteDirLu(bad)) << bad.toStdString();
    EXPECT_TRUE(QFileInfo(DatasDir()).isDir());
}

TEST(FileUtils, RenameFile) {
    FileTree t;
    const QString dir = t.root + u"Chap/"_s;
    const QString a = t.home.writeFile(u"Chap/a.rtf"_s, "a");
    // RenameFileLu keeps only the file name from name, lowers the extension ".RTF" to ".rtf", and
    // writes the full new path back into name.
    QString name = u"/autre/dossier/Idée.RTF"_s; // only the name counts
    ASSERT_TRUE(RenameFileLu(a, name));
    EXPECT_EQ(name, dir + u"Idée.rtf"_s);
    EXPECT_FALSE(QFileInfo::exists(a));

    // Same name but for case: nothing unless asked.
    name = u"IDÉE.rtf"_s;
    // A rename that only changes case fails unless the third argument is true.
    EXPECT_FALSE(RenameFileLu(dir + u"Idée.rtf"_s, name));
    EXPECT_TRUE(RenameFileLu(dir + u"Idée.rtf"_s, name, true));
    EXPECT_EQ(name, dir + u"IDÉE.rtf"_s);
    EXPECT_EQ(QDir(dir).entryList(QDir::Files, QDir::Name), QStringList{u"IDÉE.rtf"_s});

    // A target that exists: a copy name, or the old file replaced.
    t.home.writeFile(u"Chap/b.rtf"_s, "b");
    t.home.writeFile(u"Chap/c.rtf"_s, "c");
    name = u"B.rtf"_s;
    // Target names match regardless of case: "B.rtf" meets b.rtf. With true, c.rtf takes the copy
    // name "B - Copie.rtf" instead of replacing b.rtf.
    ASSERT_TRUE(RenameFileLu(dir + u"c.rtf"_s, name, true));
    EXPECT_EQ(name, dir + u"B - Copie.rtf"_s);
    name = u"b.rtf"_s;
    // Without the third argument, the existing b.rtf is replaced by the renamed file, which holds
    // "c".
    ASSERT_TRUE(RenameFileLu(dir + u"B - Copie.rtf"_s, name));
    EXPECT_EQ(TestHome::readFile(dir + u"b.rtf"_s), QByteArray("c"));
    EXPECT_FALSE(t.inTrash(u"b.rtf"_s)); // under the program folder: for good

    // Empty, blank, ".." and a name ending in a separator are all refused.
    for (const QString& bad : {QString(), u"  "_s, u".."_s, u"x/"_s}) {
        name = bad;
        EXPECT_FALSE(RenameFileLu(dir + u"b.rtf"_s, name)) << bad.toStdString();
    }
    name = u"z.rtf"_s;
    EXPECT_FALSE(RenameFileLu(dir + u"absent.rtf"_s, name));
    // The failed calls left only these two files.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files, QDir::Name),
              (QStringList{u"IDÉE.rtf"_s, u"b.rtf"_s}));
}

TEST(FileUtils, MoveFile) {
    FileTree t;
    const QString from = t.home.writeFile(u"Chap1/Note.RTF"_s, "1");
    t.home.writeFile(u"Chap2/Note.rtf"_s, "2");
    QString dest = t.root + u"Chap2"_s;
    // Moving into a folder keeps the file name and lowers the extension. With true, an existing
    // Note.rtf is avoided by a copy name, and dest receives the final path.
    ASSERT_TRUE(MoveFileLu(from, dest, true));
    EXPECT_EQ(dest, t.root + u"Chap2/Note - Copie.rtf"_s);
    EXPECT_EQ(TestHome::readFile(dest), QByteArray("1"));

    dest = t.outside + u"Déplacée.rtf"_s; // another file system would copy then remove
    ASSERT_TRUE(MoveFileLu(t.root + u"Chap2/Note.rtf"_s, dest));
    EXPECT_EQ(dest, t.outside + u"Déplacée.rtf"_s);
    EXPECT_FALSE(QFileInfo::exists(t.root + u"Chap2/Note.rtf"_s));

    dest = t.root + u"Absent/"_s;
    // A missing destination folder gives false, dest is left unchanged and the source stays where
    // it was.
    EXPECT_FALSE(MoveFileLu(t.root + u"Chap2/Note - Copie.rtf"_s, dest));
    EXPECT_EQ(dest, t.root + u"Absent/"_s);
    EXPECT_TRUE(QFileInfo::exists(t.root + u"Chap2/Note - Copie.rtf"_s));
}

TEST(FileUtils, RenameFolder) {
    FileTree t;
    ASSERT_TRUE(InitProgramFolders());
    t.home.writeFile(u"Bases/Perso/Chap/Note.rtf"_s, "x");
    QDir().mkpath(t.root + u"Bases/Perso/Autre"_s);
    // As with files, only the last component counts, and the result gets a trailing separator.
    QString name = u"/ignoré/Nouveau/"_s;
    ASSERT_TRUE(RenameFolderLu(t.root + u"Bases/Perso/Chap"_s, name));
    EXPECT_EQ(name, t.root + u"Bases/Perso/Nouveau/"_s);
    EXPECT_TRUE(QFileInfo::exists(t.root + u"Bases/Perso/Nouveau/Note.rtf"_s));

    // Onto an existing sibling (also one differing only by case): refused, nothing changes.
    for (const QString& taken : {u"Autre"_s, u"AUTRE"_s}) {
        name = taken;
        // On refusal, name keeps the value that was passed in.
        EXPECT_FALSE(RenameFolderLu(t.root + u"Bases/Perso/Nouveau"_s, name));
        EXPECT_EQ(name, taken);
    }
    // Both folders keep their names after the refused renames.
    EXPECT_EQ(QDir(t.root + u"Bases/Perso"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{u"Autre"_s, u"Nouveau"_s}));
    name = u"Data2"_s;
    EXPECT_FALSE(RenameFolderLu(DatasDir(), name)); // protected
    EXPECT_FALSE(RenameFolderLu(u"/"_s, name));
    EXPECT_FALSE(RenameFolderLu(t.root + u"Bases/Absent"_s, name));
}

TEST(FileUtils, ListFilesByMaskAndMode) {
    FileTree t;
    const QString b = t.root + u"Bases/"_s;
    EXPECT_TRUE(ListFiles(t.outside).isEmpty()); // empty folder
    for (const char* f :
         {"Bases/Perso/b.RTF", "Bases/Perso/a.cry", "Bases/Perso/c.txt", "Bases/Perso/.cache.rtf",
          "Bases/Perso/Sub/d.rtf", "Bases/Bks.txt", "Bases/Travail/e.rtf", "Bases/LISEZMOI"})
        t.home.writeFile(QString::fromUtf8(f), "");
    // A hidden folder shaped like a trash folder, holding a folder named like an .rtf file, to
    // check that the listings skip it.
    QDir().mkpath(b + u".Trash-0/x.rtf"_s);

    // The mask holds ";"-separated patterns, matched regardless of case. Results come sorted, and
    // the hidden .cache.rtf and the subfolder's file are left out.
    EXPECT_EQ(ListFiles(b + u"Perso"_s, u"*.rtf;*.cry"_s),
              (QStringList{b + u"Perso/a.cry"_s, b + u"Perso/b.RTF"_s}));
    // Spaces around patterns are ignored. With recursion on, Sub and Travail are searched, still
    // without hidden entries.
    EXPECT_EQ(ListFiles(b, u"*.rtf; *.CRY"_s, true),
              (QStringList{b + u"Perso/a.cry"_s, b + u"Perso/b.RTF"_s, b + u"Perso/Sub/d.rtf"_s,
                           b + u"Travail/e.rtf"_s}));
    // With no mask, every file directly in the folder is listed, including one with no extension,
    // but nothing from subfolders.
    EXPECT_EQ(ListFiles(b), (QStringList{b + u"Bks.txt"_s, b + u"LISEZMOI"_s}));
    // NameExt gives bare names; "?.*" keeps one-letter names with any extension, so .cache.rtf and
    // LISEZMOI drop out.
    EXPECT_EQ(ListFilesAs(TListMode::NameExt, b + u"Perso"_s, u"?.*"_s),
              (QStringList{u"a.cry"_s, u"b.RTF"_s, u"c.txt"_s}));
    // Of the one-letter files only b.RTF matches "*.rtf", and NameNoExt strips its extension.
    EXPECT_EQ(ListFilesAs(TListMode::NameNoExt, b + u"Perso"_s, u"*.rtf"_s), QStringList{u"b"_s});
    // Perso and Travail have no dot, yet the "*.*" mask lists them, with trailing separators. The
    // hidden .Trash-0 is left out.
    EXPECT_EQ(ListFilesAs(TListMode::Folders, b, u"*.*"_s),
              (QStringList{b + u"Perso/"_s, b + u"Travail/"_s}));
    // Top-level folders come before deeper ones, so Perso/Sub follows Travail.
    EXPECT_EQ(ListFilesAs(TListMode::Folders, b, QString(), true),
              (QStringList{b + u"Perso/"_s, b + u"Travail/"_s, b + u"Perso/Sub/"_s}));
    // FirstFolder returns only the first folder that the recursive listing would give.
    EXPECT_EQ(ListFilesAs(TListMode::FirstFolder, b, QString(), true),
              QStringList{b + u"Perso/"_s});
    // A missing folder gives an empty list, as an empty folder does.
    EXPECT_TRUE(ListFiles(b + u"Absent"_s).isEmpty());
}

TEST(FolderHistory, MostRecentFirstWithoutDuplicates) {
    TestHome home;
    QStringList dirs;
    for (int i = 0; i < 52; ++i) {
        const QString d = home.path(u"D%1/"_s.arg(i));
        QDir().mkpath(d);
        dirs.append(d);
        // Fifty-two distinct folders go into the Backup history, one after another.
        ASSERT_TRUE(AddFolderHistory(d, u"Backup"_s));
    }
    QStringList list = LoadFolderHistory(u"Backup"_s);
    // The loaded list has 49 entries, newest first, while the file on disk holds 50 lines.
    ASSERT_EQ(list.size(), 49);
    EXPECT_EQ(list.first(), dirs[51]);
    QStringList lines;
    ASSERT_TRUE(ReadTextLines(DatasDir() + u"Backup.Txt"_s, lines));
    EXPECT_EQ(lines.size(), 50);

    // A folder already third moves to the top; a file path counts as its folder.
    ASSERT_TRUE(AddFolderHistory(dirs[49] + u"archive.hzp"_s, u"Backup"_s));
    list = LoadFolderHistory(u"Backup"_s);
    EXPECT_EQ(list.mid(0, 3), (QStringList{dirs[49], dirs[51], dirs[50]}));
    EXPECT_EQ(list.count(dirs[49]), 1);

    // Folders that no longer exist are dropped when reading.
    QDir(dirs[51]).removeRecursively();
    // With dirs[51] removed, dirs[49] and dirs[50] become the first two entries.
    list = LoadFolderHistory(u"Backup"_s);
    EXPECT_EQ(list.mid(0, 2), (QStringList{dirs[49], dirs[50]}));

    // An empty path is refused, and so is a history name containing "..". An unknown history reads
    // as empty.
    EXPECT_FALSE(AddFolderHistory(QString(), u"Backup"_s));
    EXPECT_FALSE(AddFolderHistory(dirs[0], u"../x"_s));
    EXPECT_TRUE(LoadFolderHistory(u"Aucune"_s).isEmpty());
}
