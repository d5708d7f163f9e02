// archive with an archive folder that cannot be written: refused, the notebook stays; backup
// into a folder of the base: refused.
#include "CliRun.h"
#include "TestHome.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(CliArchive, AnUnwritableArchiveFolderKeepsTheNotebook) {
    TestHome home;
    home.writeFile(QStringLiteral("Bases/Perso/Bks.txt"), "Book;Page;Ext\r\nC;n;.rtf\r\n");
    const QString note = home.writeFile(QStringLiteral("Bases/Perso/C/n.rtf"), "{\\rtf1 n}");
    // A file where the archive folder should be.
    home.writeFile(QStringLiteral("Archivage"), "");
    const CliRun run = RunCli(home, {QStringLiteral("archive"), QStringLiteral("Perso")});
    EXPECT_EQ(run.Code, 1);
    EXPECT_FALSE(run.Err.isEmpty());
    EXPECT_TRUE(QFile::exists(note));

    QFile::remove(home.path(QStringLiteral("Archivage")));
    EXPECT_EQ(RunCli(home, {QStringLiteral("archive"), QStringLiteral("Perso")}).Code, 0);
    EXPECT_FALSE(QFile::exists(note));
    EXPECT_TRUE(QFile::exists(home.path(QStringLiteral("Archivage/Perso.hzp"))));
}

// backup into a folder of the base: refused, nothing written there.
TEST(CliArchive, ABackupFolderInsideTheBaseIsRefused) {
    TestHome home;
    home.writeFile(QStringLiteral("Bases/Perso/C/n.rtf"), "{\\rtf1 n}");
    QDir().mkpath(home.path(QStringLiteral("Bases/Sauv")));
    const CliRun run =
        RunCli(home, {QStringLiteral("backup"), QStringLiteral("--base"), QStringLiteral("--to"),
                      home.path(QStringLiteral("Bases/Sauv"))});
    EXPECT_EQ(run.Code, 1);
    EXPECT_TRUE(run.Err.contains(QStringLiteral("ne peut pas être situé dans la base")));
    EXPECT_TRUE(QDir(home.path(QStringLiteral("Bases/Sauv"))).isEmpty());
}
