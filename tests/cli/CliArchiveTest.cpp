// archive with an archive folder that cannot be written: refused, the notebook stays.
#include "CliRun.h"
#include "TestHome.h"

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
