#include "Archiving.h"
#include "BackupFixture.h"
#include "BackupWriter.h"
#include "Settings.h"
#include "Tmpfs.h"
#include "UserManual.h"
#include "ZipArchive.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {
class ArchivingTest : public BackupFixture {
protected:
    QString nb(const QString& name) const { return home.path("Bases/" + name + "/"); }
};

TEST_F(ArchivingTest, ArchivingReplacesTheOldArchive) {
    makeNotebook("Travail", {"Chap/Note"});
    put("Archivage/Travail.hzp", "ancienne archive");

    ASSERT_TRUE(ArchiveNotebook(nb("Travail"), "Travail"));
    const QString archive = NotebookArchivePath("Travail");
    EXPECT_EQ(archive, home.path("Archivage/Travail.hzp"));
    EXPECT_EQ(ReadArchiveComment(archive), "Travail");
    QList<TZipEntry> entries;
    ASSERT_TRUE(ListArchiveEntries(archive, entries));
    EXPECT_EQ(entries.size(), 2);
    EXPECT_EQ(trashed(), QStringList{"Travail.hzp"});
}

TEST_F(ArchivingTest, RemovalTakesTheBackupsOfTheNotebookAlong) {
    makeNotebook("Travail", {"Chap/Note"});
    makeNotebook("Perso", {"Chap/Note"});
    QDir().mkpath(home.path("Backups"));
    ASSERT_TRUE(
        WriteBackup(TBackupKind::Of("Travail"), home.path("Backups/Travail_0001.hzp")).Ok());
    ASSERT_TRUE(WriteBackup(TBackupKind::Of("Perso"), home.path("Backups/Perso_0001.hzp")).Ok());
    ASSERT_TRUE(writeRawZip(home.path("Backups/Ancienne.hzp"), {{"x.rtf", "x"}}, "TRAVAIL"));
    EXPECT_FALSE(AnyNotebookArchive());

    const TNotebookResult r = RemoveNotebookAndBackups("Travail", true, "Travail");
    ASSERT_TRUE(r.Ok) << r.Error.toStdString();
    EXPECT_EQ(r.NextNotebook, "Perso");
    EXPECT_FALSE(QFileInfo::exists(nb("Travail")));
    EXPECT_EQ(ReadArchiveComment(home.path("Archivage/Travail.hzp")), "Travail");
    EXPECT_TRUE(AnyNotebookArchive());
    EXPECT_EQ(ListNotebookArchives(), QStringList{home.path("Archivage/Travail.hzp")});
    EXPECT_EQ(QDir(home.path("Backups")).entryList(QDir::Files), QStringList{"Perso_0001.hzp"});
    EXPECT_EQ(trashed(), QStringList({"Ancienne.hzp", "Travail", "Travail_0001.hzp"}));

    // "Supprimer": no archive.
    ASSERT_TRUE(RemoveNotebookAndBackups("Perso", false, "Perso").Ok);
    EXPECT_FALSE(QFileInfo::exists(home.path("Archivage/Perso.hzp")));
    EXPECT_TRUE(QDir(home.path("Backups")).entryList(QDir::Files).isEmpty());
}

TEST_F(ArchivingTest, AFailedArchiveKeepsTheOldArchiveTheNotebookAndItsBackups) {
    // Random bytes do not compress: the new archive cannot fit on the small disk.
    QByteArray noise(256 * 1024, '\0');
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    makeNotebook("Travail", {"Chap/Note"});
    put("Bases/Travail/Chap/Image.rtf", noise);
    QDir().mkpath(home.path("Backups"));
    ASSERT_TRUE(
        WriteBackup(TBackupKind::Of("Travail"), home.path("Backups/Travail_0001.hzp")).Ok());
    QDir().mkpath(home.path("Archivage"));
    TTmpfs disk(home.path("Archivage"), "64k");
    SKIP_UNLESS_MOUNTED(disk);
    put("Archivage/Travail.hzp", "ancienne archive");

    EXPECT_FALSE(ArchiveNotebook(nb("Travail"), "Travail"));
    EXPECT_EQ(TestHome::readFile(home.path("Archivage/Travail.hzp")), "ancienne archive");
    EXPECT_EQ(QDir(home.path("Archivage")).entryList(QDir::Files), QStringList{"Travail.hzp"});

    const TNotebookResult r = RemoveNotebookAndBackups("Travail", true, "Travail");
    EXPECT_FALSE(r.Ok);
    EXPECT_FALSE(r.Error.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(nb("Travail") + "Chap/Image.rtf"));
    EXPECT_TRUE(QFileInfo::exists(home.path("Backups/Travail_0001.hzp")));
    EXPECT_EQ(TestHome::readFile(home.path("Archivage/Travail.hzp")), "ancienne archive");
    EXPECT_TRUE(trashed().isEmpty());
}

TEST_F(ArchivingTest, ArchiveRowsNewestFirst) {
    const QDateTime t = QDateTime::fromSecsSinceEpoch(1'700'000'000);
    setDate(put("Archivage/Ancien.hzp"), t);
    setDate(put("Archivage/Récent.hzp"), t.addDays(3));
    setDate(put("Archivage/Milieu.hzp"), t.addDays(1));
    const QList<TArchiveRow> rows = ArchiveRows(ListNotebookArchives());
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].Nom, "Récent");
    EXPECT_EQ(rows[1].Nom, "Milieu");
    EXPECT_EQ(rows[2].Nom, "Ancien");
    EXPECT_EQ(rows[2].Pat, home.path("Archivage/Ancien.hzp"));
    EXPECT_EQ(rows[2].Date, t);
}

class ManualTest : public BackupFixture {
protected:
    QString manual() const { return home.path("Bases/User Manual/"); }

    // Ships a manual package made of one chapter and note.
    void shipPackage() const {
        put("pkg/Présentation/Plumo.rtf", "{\\rtf1 manuel}");
        put("pkg/Bks.txt", "Book;Page;Ext\r\nPrésentation;Plumo;.rtf\r\n");
        QDir().mkpath(home.path("Manual"));
        ASSERT_TRUE(
            WriteArchive(home.path("Manual/Manual.zip"), home.path("pkg"),
                         {home.path("pkg/Bks.txt"), home.path("pkg/Présentation/Plumo.rtf")},
                         "User Manual")
                .Ok());
    }
};

TEST_F(ManualTest, InstallingReplacesTheManualNotebook) {
    EXPECT_FALSE(ManualPackageExists());
    EXPECT_FALSE(InstallManual());
    EXPECT_FALSE(QFileInfo::exists(manual()));

    shipPackage();
    put("Bases/User Manual/Ajout/Note de l'utilisateur.rtf", "perdue");
    put("Bases/User Manual/Présentation/Plumo.rtf", "ancienne version");
    ASSERT_TRUE(InstallManual());
    EXPECT_EQ(tree(manual()).keys(), QStringList({"Bks.txt", "Présentation/Plumo.rtf"}));
    EXPECT_EQ(TestHome::readFile(manual() + "Présentation/Plumo.rtf"), "{\\rtf1 manuel}");
    EXPECT_TRUE(trashed().isEmpty()); // the old manual is deleted for good
}

TEST_F(ManualTest, StartUpRule) {
    struct Case {
        const char* What;
        bool Package;
        int Help;
        int FirstInstall;
        bool ManualThere;
        bool Reopening;
        bool FirstFound;
        bool Installed;
        bool OpenManual;
    };
    const Case cases[] = {
        {"first start, empty base", true, 0, 0, false, false, false, true, true},
        {"first start, a notebook found", true, 0, 0, false, false, true, false, false},
        {"later start, empty base", true, 7, 1, false, false, false, false, false},
        {"older manual installed", true, 6, 1, true, true, false, true, false},
        {"older version, no manual notebook", true, 6, 1, false, true, false, false, false},
        {"current manual installed", true, 7, 1, true, true, false, false, false},
        {"no package", false, 0, 0, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        QDir(home.programDir()).removeRecursively();
        QDir().mkpath(home.path("Bases"));
        if (c.Package) shipPackage();
        if (c.ManualThere) put("Bases/User Manual/Présentation/Plumo.rtf", "ancienne version");
        EXPECT_TRUE(IniWriteInt("Application", "Help", c.Help));
        EXPECT_TRUE(IniWriteInt("Application", "FirstInstall", c.FirstInstall));

        const TManualStartup r = ManualAtStartup(c.Reopening, c.FirstFound);
        EXPECT_EQ(r.Installed, c.Installed);
        EXPECT_EQ(r.OpenManual, c.OpenManual);
        EXPECT_EQ(QFileInfo::exists(manual() + "Bks.txt"), c.Installed);
        EXPECT_EQ(IniReadInt("Application", "Help", 0), 7);
        EXPECT_EQ(IniReadInt("Application", "FirstInstall", 0), 1);
    }
}
} // namespace
