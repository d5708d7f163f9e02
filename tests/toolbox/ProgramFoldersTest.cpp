/*
 * Checks that the program's folders and settings file name come from the program folder (set
 * through PLUMO_HOME by TestHome) and from the application name. It also checks that the temporary
 * folder is created at start and removed at cleanup except for rescued notes, which special
 * folders map to the user home, which folders are protected, and that resources are looked up in
 * the program folder.
 */
#include "ProgramFolders.h"
#include "Settings.h"
#include "TestHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ProgramFolders, FoldersFollowTheProgramFolderAndName) {
    TestHome home;
    const QString dir = home.programDir();
    EXPECT_EQ(ProgramDir(), dir);
    EXPECT_EQ(ProgramName(), u"Plumo"_s);
    // The settings file takes the application name with the ".Ini" extension.
    EXPECT_EQ(IniFileName(), dir + u"Plumo.Ini"_s);
    EXPECT_EQ(TempDir(), dir + u"Plumo_TMP/"_s);
    EXPECT_EQ(DatasDir(), dir + u"Datas/"_s);
    EXPECT_EQ(HelpDir(), dir + u"Help/"_s);
    EXPECT_EQ(PrintDir(), dir + u"Print/"_s);
    EXPECT_EQ(ExePath(), QCoreApplication::applicationFilePath());

    // A renamed executable gets its own settings file and temporary folder.
    QCoreApplication::setApplicationName(u"Outil"_s);
    EXPECT_EQ(IniFileName(), dir + u"Outil.Ini"_s);
    EXPECT_EQ(TempDir(), dir + u"Outil_TMP/"_s);
    QCoreApplication::setApplicationName(u"Plumo"_s);

    // Without PLUMO_HOME, the executable's own folder, with a trailing '/', is the program folder.
    qunsetenv("PLUMO_HOME"); // restored by TestHome
    EXPECT_EQ(ProgramDir(), QCoreApplication::applicationDirPath() + u'/');
}

TEST(ProgramFolders, TempDirLivesForOneRunAndIsDeletedForGood) {
    TestHome home;
    ASSERT_TRUE(InitProgramFolders());
    EXPECT_TRUE(QFileInfo(TempDir()).isDir());
    EXPECT_TRUE(QFileInfo(DatasDir()).isDir());
    home.writeFile(u"Plumo_TMP/sub/work.rtf"_s, "x");
    home.writeFile(u"Plumo_TMP/a.tmp"_s, "y");

    // The temporary folder goes with everything in it, while Datas stays.
    ASSERT_TRUE(CleanupProgramFolders());
    EXPECT_FALSE(QFileInfo::exists(TempDir()));
    EXPECT_TRUE(QFileInfo(DatasDir()).isDir());
    // The folder is deleted outright, not moved to the trash.
    EXPECT_FALSE(QFileInfo::exists(home.root() + u"/home/.local/share/Trash/files/Plumo_TMP"_s));
    // Cleaning up again with nothing left still counts as success.
    EXPECT_TRUE(CleanupProgramFolders()); // nothing left to delete

    // Rescued notes outlive the run; only they stay.
    ASSERT_TRUE(InitProgramFolders());
    home.writeFile(u"Plumo_TMP/sub/work.rtf"_s, "x");
    const QString rescued = RescueDir() + u"C - Un (2026-12-13 101500).rtf"_s;
    home.writeFile(QDir(home.programDir()).relativeFilePath(rescued), "{\\rtf1 note}");
    ASSERT_TRUE(CleanupProgramFolders());
    EXPECT_TRUE(QFileInfo::exists(rescued));
    // After cleanup only the rescue subfolder, "Notes non enregistrées", is left in the temporary
    // folder; the sub folder is gone.
    EXPECT_EQ(QDir(TempDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{u"Notes non enregistrées"_s});
}

TEST(ProgramFolders, SpecialAndProtectedFolders) {
    TestHome home;
    const QString userHome = home.root() + u"/home/"_s;
    EXPECT_EQ(SpecialFolder(TSpecialFolder::Desktop), userHome + u"Desktop/"_s);
    EXPECT_EQ(SpecialFolder(TSpecialFolder::Startup), userHome + u".config/autostart/"_s);
    EXPECT_EQ(SpecialFolder(TSpecialFolder::RecycleBin), userHome + u".local/share/Trash/"_s);
    // These two have no folder on this platform, so they give an empty string.
    EXPECT_EQ(SpecialFolder(TSpecialFolder::QuickLaunch), QString());
    EXPECT_EQ(SpecialFolder(TSpecialFolder::NetHood), QString());

    const QStringList protectedDirs = ProtectedFolders();
    // The first four entries come in this fixed order.
    EXPECT_EQ(protectedDirs.mid(0, 4),
              (QStringList{ProgramDir(), DatasDir(), HelpDir(), PrintDir()}));
    for (const QString& d :
         {SpecialFolder(TSpecialFolder::Desktop), TempDir(), WinTempDir(), userHome})
        EXPECT_TRUE(protectedDirs.contains(d)) << d.toStdString();
    // Every protected folder is a non-empty path ending in '/'.
    for (const QString& d : protectedDirs) {
        EXPECT_FALSE(d.isEmpty());
        EXPECT_TRUE(d.endsWith(u'/')) << d.toStdString();
    }
}

TEST(ProgramFolders, ResourcesAreFoundInTheProgramFolderFirst) {
    TestHome home;
    // A resource that was not written still resolves to its place in the test home's program
    // folder.
    EXPECT_EQ(ResourcePath(u"Manual/Manual.zip"_s), home.path(u"Manual/Manual.zip"_s));
    const QString own = home.writeFile(u"AppSkins/Aqua.skn"_s, "x");
    EXPECT_EQ(ResourcePath(u"AppSkins/Aqua.skn"_s), own);
}
