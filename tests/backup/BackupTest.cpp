#include "BackupFixture.h"
#include "BackupList.h"
#include "BackupNames.h"
#include "BackupWriter.h"
#include "Settings.h"
#include "ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>

namespace {
class BackupTest : public BackupFixture {
protected:
    QString backups() const { return home.path(QStringLiteral("Backups/")); }

    QStringList entryNames(const QString& archive) const {
        QList<TZipEntry> entries;
        EXPECT_TRUE(ListArchiveEntries(archive, entries));
        QStringList names;
        for (const TZipEntry& e : entries)
            names.append(e.Name);
        names.sort();
        return names;
    }
};

TEST_F(BackupTest, ProposedNameFollowsTheHighestNumber) {
    struct Case {
        QStringList Existing;
        TBackupKind Kind;
        QString Expected;
    };
    const Case cases[] = {
        {{}, TBackupKind::Of("Travail"), "Travail_0001.hzp"},
        {{"Travail_0007.hzp"}, TBackupKind::Of("Travail"), "Travail_0008.hzp"},
        {{"Travail_abcd.hzp"}, TBackupKind::Of("Travail"), "Travail_0001.hzp"},
        {{"Travail_0002.hzp", "Travail_abcd.hzp", "Travail_0012.txt", "Travail_00123.hzp",
          "Autre_0040.hzp", "travail_0005.hzp"},
         TBackupKind::Of("Travail"),
         "Travail_0006.hzp"},
        {{"BasePlumo_0003.hzp", "Travail_0009.hzp"}, TBackupKind::Base(), "BasePlumo_0004.hzp"},
        {{"Travail_9999.hzp"}, TBackupKind::Of("Travail"), "Travail_10000.hzp"},
    };
    for (const Case& c : cases) {
        QDir(backups()).removeRecursively();
        QDir().mkpath(backups());
        for (const QString& name : c.Existing)
            put("Backups/" + name);
        EXPECT_EQ(ProposeBackupName(backups(), c.Kind), backups() + c.Expected)
            << c.Existing.join(", ").toStdString();
    }
}

TEST_F(BackupTest, BackupFolderSettingDefaultsToTheProgramsBackups) {
    EXPECT_EQ(BackupFolder(), backups());
    EXPECT_FALSE(BackupFolderReady());
    const QString elsewhere = home.root() + "/Ailleurs";
    QDir().mkpath(elsewhere);
    ASSERT_TRUE(SetBackupFolder(elsewhere));
    EXPECT_EQ(BackupFolder(), elsewhere + "/");
    EXPECT_TRUE(BackupFolderReady());
}

TEST_F(BackupTest, NotebookBackupHoldsEveryFileOfTheNotebook) {
    makeNotebook("Travail", {"Chap 1/Note 1", "Chap 2/Note 2"});
    put("Bases/Travail/Chap 1/image.png", "png");
    put("Bases/Travail/Bkp.Txt");
    put("Bases/Autre/Chap/Note.rtf", "autre");
    QDir().mkpath(backups());
    const QString path = ProposeBackupName(backups(), TBackupKind::Of("Travail"));

    const TBackupResult r = WriteBackup(TBackupKind::Of("Travail"), path);
    ASSERT_TRUE(r.Ok()) << r.Error.toStdString();
    EXPECT_EQ(ReadArchiveComment(path), "Travail");
    EXPECT_EQ(entryNames(path), QStringList({"Bkp.Txt", "Bks.txt", "Chap 1/Note 1.rtf",
                                             "Chap 1/image.png", "Chap 2/Note 2.rtf"}));
    EXPECT_EQ(r.Message, "La sauvegarde terminée...\n\nFichier de sauvegarde\n\" " + path + " \"");
}

TEST_F(BackupTest, BaseBackupHoldsEveryNotebook) {
    makeNotebook("Travail", {"Chap/Note"});
    makeNotebook("Perso", {"Chap/Note"});
    QDir().mkpath(backups());
    const QString path = backups() + "BasePlumo_0001.hzp";
    ASSERT_TRUE(WriteBackup(TBackupKind::Base(), path).Ok());
    EXPECT_EQ(ReadArchiveComment(path), "Base complête");
    EXPECT_EQ(entryNames(path), QStringList({"Perso/Bks.txt", "Perso/Chap/Note.rtf",
                                             "Travail/Bks.txt", "Travail/Chap/Note.rtf"}));
}

TEST_F(BackupTest, BaseBackupOfAnEmptyBase) {
    QDir().mkpath(home.path("Bases"));
    QDir().mkpath(backups());
    const QString path = backups() + "BasePlumo_0001.hzp";
    ASSERT_TRUE(WriteBackup(TBackupKind::Base(), path).Ok());
    EXPECT_EQ(ReadArchiveComment(path), "Base complête");
    EXPECT_TRUE(entryNames(path).isEmpty());
}

TEST_F(BackupTest, ReplacingPutsThePreviousArchiveInTheTrashOnceTheNewOneIsComplete) {
    makeNotebook("Travail", {"Chap/Note"});
    const QString path = put("Backups/Travail_0001.hzp", "ancienne sauvegarde");
    put("Backups/Travail_0001.Bkp", "copie oubliée");

    bool previousKept = true;
    ASSERT_TRUE(WriteBackup(TBackupKind::Of("Travail"), path, [&](int) {
                    previousKept =
                        previousKept && TestHome::readFile(path) == "ancienne sauvegarde";
                    return true;
                }).Ok());
    EXPECT_TRUE(previousKept);
    EXPECT_EQ(ReadArchiveComment(path), "Travail");
    EXPECT_EQ(QDir(backups()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"Travail_0001.hzp"});
    EXPECT_EQ(trashed(), QStringList{"Travail_0001.hzp"});
}

// A backup folder inside the base would be saved with it (each base backup holding the
// earlier ones) or listed as a notebook.
TEST_F(BackupTest, BackupFolderInsideTheBaseIsRefused) {
    makeNotebook("Travail", {"Chap/Note"});
    QDir().mkpath(home.path("Archivage"));
    for (const char* folder : {"Bases", "Bases/Sauvegardes", "Bases/Travail/Chap", "Archivage",
                               "Archivage/sous/dossier"}) {
        EXPECT_TRUE(BackupFolderInsideBase(home.path(folder))) << folder;
        for (const TBackupKind& kind : {TBackupKind::Base(), TBackupKind::Of("Travail")}) {
            const QString path = home.path(QString::fromUtf8(folder) + "/BasePlumo_0001.hzp");
            const TBackupResult r = WriteBackup(kind, path);
            EXPECT_FALSE(r.Ok()) << folder;
            EXPECT_TRUE(r.Message.startsWith("Le dossier de destination des sauvegardes ne peut "
                                             "pas être situé dans la base"));
            EXPECT_FALSE(QFileInfo::exists(path)) << folder;
        }
    }
    for (const char* folder : {"Backups", "BasesPlus", "Ailleurs/Bases"})
        EXPECT_FALSE(BackupFolderInsideBase(home.path(folder))) << folder;
    // Through a link the folder is where it really is.
    ASSERT_TRUE(QFile::link(home.path("Bases"), home.path("Lien")));
    EXPECT_TRUE(BackupFolderInsideBase(home.path("Lien/Sauvegardes")));
}

TEST_F(BackupTest, ReplacingThenFailingOrInterruptingKeepsThePreviousArchive) {
    makeNotebook("Travail", {"Chap/Note 1", "Chap/Note 2", "Chap/Note 3"});
    QDir().mkpath(backups());
    const QString path = backups() + "Travail_0001.hzp";
    ASSERT_TRUE(WriteBackup(TBackupKind::Of("Travail"), path).Ok());
    const QByteArray previous = TestHome::readFile(path);
    put("Bases/Travail/Chap/Note 4.rtf", "nouvelle");

    // Interrupted at the first progress report.
    TBackupResult r = WriteBackup(TBackupKind::Of("Travail"), path, [](int) { return false; });
    EXPECT_EQ(r.Status, TZipStatus::Interrupted);
    EXPECT_TRUE(r.Message.isEmpty());
    EXPECT_EQ(TestHome::readFile(path), previous);
    EXPECT_EQ(QDir(backups()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"Travail_0001.hzp"});
    EXPECT_TRUE(trashed().isEmpty());

    // A note that disappears while the archive is written.
    const QString doomed = home.path("Bases/Travail/Chap/Note 4.rtf");
    r = WriteBackup(TBackupKind::Of("Travail"), path, [&](int) {
        QFile::remove(doomed);
        return true;
    });
    EXPECT_EQ(r.Status, TZipStatus::Failed);
    EXPECT_EQ(r.Message, "La sauvegarde n'a pas pu être réalisée...\n( Erreur pendant a "
                         "compression des fichiers )");
    EXPECT_EQ(TestHome::readFile(path), previous);
    EXPECT_EQ(QDir(backups()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"Travail_0001.hzp"});
}

// A backup killed while libzip writes leaves its temporary file; the next backup removes
// it, and only what has that exact form for a backup of ours.
TEST_F(BackupTest, TheNextBackupRemovesWhatAKilledOneLeft) {
    QStringList notes;
    for (int i = 0; i < 20; ++i)
        notes.append(QStringLiteral("Chap/Note %1").arg(i));
    makeNotebook("Travail", notes);
    QDir().mkpath(backups());
    const QString killed = backups() + "Travail_0001.hzp";
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(WriteBackup(TBackupKind::Of("Travail"), killed,
                            [](int percent) {
                                if (percent >= 50) std::raise(SIGKILL);
                                return true;
                            }),
                ::testing::KilledBySignal(SIGKILL), "");
    const QStringList left = QDir(backups()).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(left.size(), 1);
    ASSERT_TRUE(left[0].startsWith("Travail_0001.hzp.")) << left[0].toStdString();

    const QStringList kept{"Travail_0001.hzp.sauvegarde", "notes.hzp.abc123",
                           "Travail_0001.txt.abc123", "Lettre_12.hzp.abc123"};
    for (const QString& name : kept)
        put("Backups/" + name, "à l'utilisateur");
    put("Backups/Perso_0004.hzp.x9y8z7", "resté d'une sauvegarde tuée");
    ASSERT_TRUE(WriteBackup(TBackupKind::Of("Travail"), backups() + "Travail_0002.hzp").Ok());
    QStringList expected = kept + QStringList{"Travail_0002.hzp"};
    expected.sort();
    QStringList after = QDir(backups()).entryList(QDir::Files | QDir::Hidden);
    after.sort();
    EXPECT_EQ(after, expected);
}

// Links that lead out of the folder being saved or listed are not followed.
TEST_F(BackupTest, SymbolicLinksOutOfTheFolderAreNotFollowed) {
    makeNotebook("Travail", {"Chap/Note"});
    const QString secret = put("ailleurs/secret.rtf", "secret");
    put("ailleurs/Autre_0001.hzp", "une archive d'ailleurs");
    ASSERT_TRUE(QFile::link(secret, home.path("Bases/Travail/Chap/Lien.rtf")));
    ASSERT_TRUE(QFile::link(home.path("Bases/Travail/Chap/Note.rtf"),
                            home.path("Bases/Travail/Chap/Interne.rtf")));
    QDir().mkpath(backups());
    ASSERT_TRUE(QFile::link(home.path("ailleurs/Autre_0001.hzp"), backups() + "Autre_0001.hzp"));

    const QString path = backups() + "Travail_0001.hzp";
    ASSERT_TRUE(WriteBackup(TBackupKind::Of("Travail"), path).Ok());
    EXPECT_EQ(entryNames(path), QStringList({"Bks.txt", "Chap/Interne.rtf", "Chap/Note.rtf"}));
    EXPECT_EQ(ListBackupFiles(), QStringList{path});
}

TEST_F(BackupTest, MissingNotebookFailsWithoutTouchingTheArchive) {
    const QString path = put("Backups/Fantome_0001.hzp", "ancienne");
    const TBackupResult r = WriteBackup(TBackupKind::Of("Fantome"), path);
    EXPECT_FALSE(r.Ok());
    EXPECT_EQ(TestHome::readFile(path), "ancienne");
}

TEST_F(BackupTest, ProgressTitles) {
    EXPECT_EQ(BackupProgressTitle(TBackupKind::Of("Travail")),
              "Sauvegarde du bloc_note \" Travail \" en cours...");
    EXPECT_EQ(BackupProgressTitle(TBackupKind::Base()),
              "Sauvegarde de la base ( tous les bloc-notes ) en cours...");
}
} // namespace
