#include "Restore.h"
#include "Archiving.h"
#include "BackupFixture.h"
#include "BackupList.h"
#include "BackupNames.h"
#include "BackupWriter.h"
#include "StagingCleanup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

namespace {
const QDateTime T = QDateTime::fromSecsSinceEpoch(1'700'000'000);

class RestoreTest : public BackupFixture {
protected:
    QString nb(const QString& name) const { return home.path("Bases/" + name + "/"); }

    // Backs the notebook (or the base, Name empty) up into Backups/ under File.
    QString backup(const QString& name, const QString& file) const {
        QDir().mkpath(home.path("Backups"));
        const QString path = home.path("Backups/" + file);
        const TBackupKind kind = name.isEmpty() ? TBackupKind::Base() : TBackupKind::Of(name);
        EXPECT_TRUE(WriteBackup(kind, path).Ok());
        return path;
    }

    static TRestoreResult restore(const QString& archive, TRestoreType type,
                                  const QString& current) {
        TRestoreRequest rq;
        rq.Archive = archive;
        rq.Type = type;
        rq.CurrentNotebook = current;
        return RestoreArchive(rq);
    }

    // The notes the order file lists, "Chapter/Note", sorted.
    QStringList listed(const QString& name) const {
        QStringList notes;
        const QList<QByteArray> lines = TestHome::readFile(nb(name) + "Bks.txt").split('\n');
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QList<QByteArray> parts = lines[i].trimmed().split(';');
            if (parts.size() == 3) notes.append(QString::fromUtf8(parts[0] + '/' + parts[1]));
        }
        notes.sort();
        return notes;
    }
};

TEST_F(RestoreTest, FiveTypesOnANotebookWithChangedAddedAndDeletedNotes) {
    makeNotebook("Travail", {"Chap/A", "Chap/B", "Chap/C"});
    for (const char* n : {"A", "B", "C"})
        setDate(nb("Travail") + "Chap/" + n + ".rtf", T);
    const QString archive = backup("Travail", "Travail_0001.hzp");
    const QByteArray archivedA = TestHome::readFile(nb("Travail") + "Chap/A.rtf");

    struct Case {
        TRestoreType Type;
        bool AReplaced; // the note changed since the backup gets its old content back
        bool DKept;     // the note added since the backup is still there
    };
    const Case cases[] = {
        {TRestoreType::AlwaysReplace, true, true},   {TRestoreType::NeverReplace, false, true},
        {TRestoreType::ReplaceIfNewer, false, true}, {TRestoreType::ReplaceIfOlder, true, true},
        {TRestoreType::Exact, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Type));
        QDir(nb("Travail")).removeRecursively();
        makeNotebook("Travail", {"Chap/A", "Chap/C", "Chap/D"});
        setDate(put("Bases/Travail/Chap/A.rtf", "modifiée"), T.addSecs(3600));
        setDate(nb("Travail") + "Chap/C.rtf", T);

        const TRestoreResult r = restore(archive, c.Type, "Travail");
        ASSERT_EQ(r.Status, TRestoreStatus::Done) << r.Error.toStdString();
        EXPECT_FALSE(r.WholeBase);
        EXPECT_EQ(r.Notebook, "Travail");
        EXPECT_EQ(r.OpenNotebook, "Travail");
        EXPECT_FALSE(r.ResetScope);
        EXPECT_EQ(r.Message, "\nRestauration du fichier terminée...");
        EXPECT_EQ(TestHome::readFile(nb("Travail") + "Chap/A.rtf"),
                  c.AReplaced ? archivedA : QByteArray("modifiée"));
        EXPECT_TRUE(QFileInfo::exists(nb("Travail") + "Chap/B.rtf"));
        EXPECT_EQ(QFileInfo::exists(nb("Travail") + "Chap/D.rtf"), c.DKept);
        // The order file lists exactly the notes on disk.
        QStringList expected{"Chap/A", "Chap/B", "Chap/C"};
        if (c.DKept) expected.append("Chap/D");
        EXPECT_EQ(listed("Travail"), expected);
    }
    EXPECT_EQ(trashed(), QStringList{"Travail"});
}

TEST_F(RestoreTest, EmptyFoldersComeBack) {
    makeNotebook("Travail", {"Chap/A"});
    ASSERT_TRUE(QDir().mkpath(nb("Travail") + "Vide"));
    ASSERT_TRUE(QDir().mkpath(nb("Travail") + "Chap/Sous/Fond"));
    const QString notebookArchive = backup("Travail", "Travail_0001.hzp");
    const QString baseArchive = backup(QString(), "Base_0001.hzp");
    struct Case {
        const char* what;
        QString archive;
        TRestoreType type;
    };
    const Case cases[] = {
        {"exact notebook", notebookArchive, TRestoreType::Exact},
        {"notebook, files replaced", notebookArchive, TRestoreType::AlwaysReplace},
        {"exact base", baseArchive, TRestoreType::Exact},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(nb("Travail") + "Vide").removeRecursively();
        QDir(nb("Travail") + "Chap/Sous").removeRecursively();
        const TRestoreResult r = restore(c.archive, c.type, "Travail");
        ASSERT_EQ(r.Status, TRestoreStatus::Done) << r.Error.toStdString();
        EXPECT_TRUE(QFileInfo(nb("Travail") + "Vide").isDir());
        EXPECT_TRUE(QFileInfo(nb("Travail") + "Chap/Sous/Fond").isDir());
        EXPECT_TRUE(QFileInfo::exists(nb("Travail") + "Chap/A.rtf"));
        EXPECT_EQ(listed("Travail"), QStringList{"Chap/A"});
    }
}

TEST_F(RestoreTest, WhichNotebookIsShownAfterwards) {
    makeNotebook("Perso", {"Chap/Note"});
    makeNotebook("Travail", {"Chap/Note"});
    const QString travail = backup("Travail", "Travail_0001.hzp");
    put("Bases/Secret/Bkp.Txt");
    makeNotebook("Secret", {"Chap/Note"});
    const QString secret = backup("Secret", "Secret_0001.hzp");

    // Another notebook than the open one: it is shown, and the authorisation falls back.
    TRestoreResult r = restore(travail, TRestoreType::AlwaysReplace, "Perso");
    EXPECT_EQ(r.OpenNotebook, "Travail");
    EXPECT_TRUE(r.ResetScope);

    // A protected notebook is restored, and reconciled, but not shown.
    put("Bases/Secret/Chap/Ajout.cry", "");
    QFile::remove(nb("Secret") + "Chap/Note.rtf");
    r = restore(secret, TRestoreType::NeverReplace, "Perso");
    EXPECT_EQ(r.OpenNotebook, "Perso");
    EXPECT_TRUE(r.ResetScope);
    EXPECT_EQ(listed("Secret"), QStringList({"Chap/Ajout", "Chap/Note"}));

    // A notebook that no longer exists is recreated and shown.
    QDir(nb("Travail")).removeRecursively();
    r = restore(travail, TRestoreType::AlwaysReplace, "Perso");
    EXPECT_EQ(r.OpenNotebook, "Travail");
    EXPECT_EQ(listed("Travail"), QStringList{"Chap/Note"});

    // No notebook open: the first unprotected one is shown.
    r = restore(secret, TRestoreType::AlwaysReplace, QString());
    EXPECT_EQ(r.OpenNotebook, "Perso");
    EXPECT_TRUE(r.ResetScope);
}

TEST_F(RestoreTest, ANotebookNamedInAnotherCaseIsTheSameNotebook) {
    makeNotebook("Travail", {"Chap/Note"});
    ASSERT_TRUE(writeRawZip(home.path("vieux.hzp"), {{"Chap/Ancienne.rtf", "x"}}, "TRAVAIL"));
    const TRestoreResult r =
        restore(home.path("vieux.hzp"), TRestoreType::AlwaysReplace, "Travail");
    ASSERT_EQ(r.Status, TRestoreStatus::Done);
    EXPECT_EQ(r.Notebook, "Travail");
    EXPECT_FALSE(r.ResetScope);
    EXPECT_EQ(QDir(home.path("Bases")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{"Travail"});
    EXPECT_EQ(listed("Travail"), QStringList({"Chap/Ancienne", "Chap/Note"}));
}

TEST_F(RestoreTest, BaseRestoreLeavesArchivedNotebooksArchived) {
    makeNotebook("Travail", {"Chap/Note"});
    makeNotebook("Perso", {"Chap/Note"});
    makeNotebook("Double", {"Chap/Note"});
    const QString base = backup(QString(), "BasePlumo_0001.hzp");
    ASSERT_TRUE(RemoveNotebookAndBackups("Perso", true, "Travail").Ok);
    ASSERT_TRUE(QFileInfo::exists(home.path("Archivage/Perso.hzp")));
    // Archived and live at once: the live folder is the user's and stays.
    ASSERT_TRUE(ArchiveNotebook(nb("Double"), "Double"));
    QFile::remove(nb("Travail") + "Chap/Note.rtf");

    const TRestoreResult r = restore(base, TRestoreType::AlwaysReplace, "Travail");
    ASSERT_EQ(r.Status, TRestoreStatus::Done);
    EXPECT_TRUE(r.WholeBase);
    EXPECT_EQ(r.RemovedFolders, QStringList{"Perso"});
    EXPECT_FALSE(QFileInfo::exists(nb("Perso")));
    EXPECT_TRUE(QFileInfo::exists(home.path("Archivage/Perso.hzp")));
    EXPECT_TRUE(QFileInfo::exists(nb("Double") + "Chap/Note.rtf"));
    EXPECT_TRUE(QFileInfo::exists(nb("Travail") + "Chap/Note.rtf"));
    EXPECT_EQ(r.OpenNotebook, "Travail");
    EXPECT_FALSE(r.ResetScope);
}

TEST_F(RestoreTest, ExactBaseRestoreStartsFromTheTrash) {
    makeNotebook("Travail", {"Chap/Note"});
    const QString base = backup(QString(), "BasePlumo_0001.hzp");
    makeNotebook("Nouveau", {"Chap/Note"});

    const TRestoreResult r = restore(base, TRestoreType::Exact, "Nouveau");
    ASSERT_EQ(r.Status, TRestoreStatus::Done);
    EXPECT_EQ(trashed(), QStringList{"Bases"});
    EXPECT_FALSE(QFileInfo::exists(nb("Nouveau")));
    EXPECT_EQ(r.OpenNotebook, "Travail");
    EXPECT_TRUE(r.ResetScope);
}

TEST_F(RestoreTest, UnarchivingOverALiveNotebookTurnsTheArchiveIntoABackup) {
    makeNotebook("Travail", {"Chap/Note"});
    const QByteArray archivedNote = TestHome::readFile(nb("Travail") + "Chap/Note.rtf");
    ASSERT_TRUE(ArchiveNotebook(nb("Travail"), "Travail"));
    put("Bases/Travail/Chap/Note.rtf", "vivante");
    put("Backups/Travail.hzp", "une sauvegarde de ce nom");

    const TRestoreResult r =
        restore(home.path("Archivage/Travail.hzp"), TRestoreType::AlwaysReplace, "Travail");
    ASSERT_EQ(r.Status, TRestoreStatus::Done);
    EXPECT_EQ(TestHome::readFile(nb("Travail") + "Chap/Note.rtf"), archivedNote);
    EXPECT_EQ(r.MovedArchive, home.path("Backups/Travail - Copie.hzp"));
    EXPECT_EQ(ReadArchiveComment(r.MovedArchive), "Travail");
    EXPECT_FALSE(AnyNotebookArchive());
}

TEST_F(RestoreTest, ArchivesThatAreNoBackups) {
    makeNotebook("Travail", {"Chap/Note"});
    const auto before = tree(home.path(""));

    ASSERT_TRUE(writeRawZip(home.path("sans.hzp"), {{"Chap/Note.rtf", "x"}}));
    TRestoreResult r = restore(home.path("sans.hzp"), TRestoreType::AlwaysReplace, "Travail");
    EXPECT_EQ(r.Status, TRestoreStatus::NotABackup);
    EXPECT_TRUE(r.Message.isEmpty());

    // A comment that would lead out of Bases/.
    ASSERT_TRUE(writeRawZip(home.path("evil.hzp"), {{"Note.rtf", "x"}}, "../../Ailleurs"));
    r = restore(home.path("evil.hzp"), TRestoreType::Exact, "Travail");
    EXPECT_EQ(r.Status, TRestoreStatus::Failed);
    EXPECT_EQ(r.OpenNotebook, "Travail");

    // Reserved names are no notebooks; only the whole base's comment is taken.
    for (const char* reserved : {"BasePlumo", "User Manual", "Archivage", "bases"}) {
        ASSERT_TRUE(writeRawZip(home.path("reserve.hzp"), {{"Chap/Note.rtf", "x"}}, reserved));
        r = restore(home.path("reserve.hzp"), TRestoreType::AlwaysReplace, "Travail");
        EXPECT_EQ(r.Status, TRestoreStatus::Failed) << reserved;
        EXPECT_TRUE(r.Error.contains("réservé")) << reserved;
    }

    QFile(home.path("tronque.hzp")).open(QIODevice::WriteOnly);
    r = restore(home.path("tronque.hzp"), TRestoreType::AlwaysReplace, "Travail");
    EXPECT_EQ(r.Status, TRestoreStatus::Failed);
    EXPECT_TRUE(r.Message.startsWith("Une erreur est survenue pendant la restauration..."));

    auto after = tree(home.path(""));
    for (const char* f : {"sans.hzp", "evil.hzp", "reserve.hzp", "tronque.hzp"})
        after.remove(f);
    EXPECT_EQ(after, before);
    EXPECT_TRUE(trashed().isEmpty());
}

TEST_F(RestoreTest, InterruptedRestore) {
    QStringList notes;
    for (int i = 0; i < 30; ++i)
        notes.append(QStringLiteral("Chap/Note %1").arg(i));
    makeNotebook("Travail", notes);
    const QString archive = backup("Travail", "Travail_0001.hzp");
    QDir(nb("Travail")).removeRecursively();

    TRestoreRequest rq;
    rq.Archive = archive;
    rq.CurrentNotebook = "Travail";
    QString title;
    QString restored;
    rq.Starting = [&](const QString& t, const QString& notebook) {
        title = t;
        restored = notebook;
    };
    rq.Progress = [](int percent) { return percent < 50; };
    // What was written goes away on the worker thread, after the restore has returned.
    HoldBackgroundRemovalsForTests(true);
    const TRestoreResult r = RestoreArchive(rq);
    const QStringList left =
        QDir(home.path("Bases")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    HoldBackgroundRemovalsForTests(false);
    EXPECT_EQ(title, "Restauration du bloc-notes en cours ( Travail )...");
    EXPECT_EQ(restored, "Travail");
    EXPECT_EQ(r.Status, TRestoreStatus::Interrupted);
    EXPECT_EQ(r.Message,
              "Vous avez interrompu la restauration en cours...\n\nAucun fichier n'a été modifié");
    EXPECT_FALSE(QFileInfo::exists(nb("Travail")));
    ASSERT_EQ(left.size(), 1);
    EXPECT_TRUE(left[0].startsWith(".plumo-restauration-"));
    ASSERT_TRUE(WaitForBackgroundRemovals(30000));
    EXPECT_EQ(
        QDir(home.path("Bases")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList());
}

// Staging folders a run left behind go at the next start; nothing else does.
TEST_F(RestoreTest, StaleStagingFoldersAreRemoved) {
    makeNotebook("Travail", {"Chap/A"});
    const QStringList stale = {".plumo-restauration-a1/new/Travail/Chap/A.rtf",
                               "Bases/.plumo-restauration-b2/new/x.rtf",
                               "Bases/Travail/.plumo-restauration-c3/new/Chap/A.rtf"};
    const QStringList kept = {"Bases/Travail/Chap/A.rtf", "Bases/.plumo-autre/x.rtf",
                              "Bases/Travail/Chap/.plumo-restauration-d4/x.rtf",
                              "Bases/.plumo-restauration-fichier"};
    for (const QString& f : stale + kept.mid(1))
        put(f, "x");
    // One a running instance is working in, one whose instance has ended.
    const QString busy = put("Bases/.plumo-restauration-e5/new/x.rtf", "x");
    const TStagingInUse inUse(home.path("Bases/.plumo-restauration-e5"));
    put("Bases/.plumo-restauration-f6/en-cours.lock",
        "999999999\nPlumo\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    EXPECT_EQ(RemoveStaleStagingFolders(), 4);
    ASSERT_TRUE(WaitForBackgroundRemovals(30000));
    for (const QString& f : stale)
        EXPECT_FALSE(QFileInfo::exists(home.path(f.section(u'/', 0, -3)))) << f.toStdString();
    for (const QString& f : kept)
        EXPECT_TRUE(QFileInfo::exists(home.path(f))) << f.toStdString();
    EXPECT_TRUE(QFileInfo::exists(busy));
    EXPECT_FALSE(QFileInfo::exists(home.path("Bases/.plumo-restauration-f6")));
}

// The notebook lives on a small file system of its own; whatever stops a restore there, the
// notebook stays byte for byte as it was and nothing is left beside it.
TEST_F(RestoreTest, RestoresThatFailOnTheDiskChangeNothing) {
    const TTmpfs disk(home.path("Bases"), "256k");
    if (!disk.Mounted()) GTEST_SKIP() << "tmpfs mount refused (needs root)";
    makeNotebook("Travail", {"Chap/A", "Chap/B"});
    put("Bases/Travail/Chap/B.rtf", "la note B actuelle");

    const QByteArray big(1024 * 1024, 'x');
    const QByteArray small(64 * 1024, 'y');
    const QByteArray order = "Book;Page;Ext\r\nChap;A;.rtf\r\n";
    ASSERT_TRUE(writeRawZip(home.path("grosse.hzp"),
                            {{"Bks.txt", order}, {"Chap/A.rtf", "a"}, {"Chap/B.rtf", big}},
                            "Travail"));
    ASSERT_TRUE(writeRawZip(home.path("petite.hzp"),
                            {{"Bks.txt", order}, {"Chap/A.rtf", "a"}, {"Chap/B.rtf", small}},
                            "Travail"));
    const QString filler = home.path("Bases/.remplissage");
    struct Case {
        const char* What;
        QString Archive;
        bool FillDisk; // the disk fills up while the archive is written
        QString Reason;
    };
    const Case cases[] = {
        {"larger than the free space", home.path("grosse.hzp"), false,
         "espace disque insuffisant : 2 Mo nécessaires, 1 Mo disponibles"},
        {"disk full while writing", home.path("petite.hzp"), true,
         "Bks.txt : écriture impossible (disque plein ?)"},
    };
    const auto before = tree(home.path("Bases"));
    for (const Case& c : cases) {
        for (const TRestoreType type : {TRestoreType::AlwaysReplace, TRestoreType::Exact}) {
            SCOPED_TRACE(std::string(c.What) + " type " + std::to_string(int(type)));
            TRestoreRequest rq;
            rq.Archive = c.Archive;
            rq.Type = type;
            rq.CurrentNotebook = "Travail";
            rq.Progress = [&](int) {
                if (c.FillDisk && !QFileInfo::exists(filler)) {
                    QFile f(filler);
                    f.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
                    while (f.write(QByteArray(4096, 'z')) == 4096) {
                    }
                }
                return true;
            };
            const TRestoreResult r = RestoreArchive(rq);
            QFile::remove(filler);
            EXPECT_EQ(r.Status, TRestoreStatus::Failed);
            EXPECT_EQ(r.Message, "Une erreur est survenue pendant la restauration...\n\n"
                                 "Aucun fichier n'a été modifié\n( " +
                                     c.Reason + " )");
            EXPECT_EQ(r.OpenNotebook, "Travail");
            EXPECT_EQ(tree(home.path("Bases")), before);
            EXPECT_EQ(QDir(home.path("Bases"))
                          .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                      QStringList{"Travail"});
            EXPECT_TRUE(trashed().isEmpty());
        }
    }
}

// A file that cannot be put in place after others were: those go back as they were.
TEST_F(RestoreTest, AFailureAmongTheRenamesPutsEveryFileBack) {
    makeNotebook("Travail", {"Chap 1/A", "Chap 2/B"});
    const QString archive = backup("Travail", "Travail_0001.hzp");
    put("Bases/Travail/Chap 1/A.rtf", "A modifiée");
    // Another file system under the second chapter: no rename reaches it.
    QFile::remove(nb("Travail") + "Chap 2/B.rtf");
    const TTmpfs other(nb("Travail") + "Chap 2", "64k");
    if (!other.Mounted()) GTEST_SKIP() << "tmpfs mount refused (needs root)";
    put("Bases/Travail/Chap 2/B.rtf", "B modifiée");
    const auto before = tree(nb("Travail"));

    const TRestoreResult r = restore(archive, TRestoreType::AlwaysReplace, "Travail");
    EXPECT_EQ(r.Status, TRestoreStatus::Failed);
    EXPECT_TRUE(r.Error.startsWith("mise en place impossible : " + nb("Travail") + "Chap 2/B.rtf"))
        << r.Error.toStdString();
    EXPECT_TRUE(r.Message.startsWith(
        "Une erreur est survenue pendant la restauration...\n\nAucun fichier n'a été modifié"));
    EXPECT_EQ(tree(nb("Travail")), before);
    EXPECT_EQ(QDir(nb("Travail")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"Bks.txt", "Chap 1", "Chap 2"}));
}

TEST_F(RestoreTest, PickedFileChecks) {
    const QString valid = put("a/Travail_0001.hzp");
    makeNotebook("Travail", {"Chap/Note"});
    ASSERT_TRUE(WriteBackup(TBackupKind::Of("Travail"), valid).Ok());
    ASSERT_TRUE(writeRawZip(home.path("a/sans.hzp"), {{"x.rtf", "x"}}));
    ASSERT_TRUE(writeRawZip(home.path("a/archive.zip"), {{"x.rtf", "x"}}, "Travail"));

    struct Case {
        QString Path;
        TPickedBackup Expected;
        QString Message;
    };
    const Case cases[] = {
        {valid, TPickedBackup::Ok, ""},
        {home.path("a/absent.hzp"), TPickedBackup::Missing,
         "Pour pouvoir valider cette boite de dialogue...\nVous devez d'abord sélectionner un "
         "fichier \".hzp\" existant !..."},
        {home.path("a/archive.zip"), TPickedBackup::NotHzp,
         "Restauration impossible...\nLe fichier \" archive.zip \" n' pas une sauvegarde du "
         "programme\n\n( les sauvegardes du programme ont une extension \".hzp\" )"},
        {home.path("a/sans.hzp"), TPickedBackup::NoComment,
         "Le fichier sélectionné \" sans.hzp \"\nn'est pas un fichier de sauvegarde valide "
         "!\n\nSeuls les fichiers sauvegardés avec une version du programme\nsupérieure ou "
         "égale à \"2\" peuvent être restaurés..."},
    };
    for (const Case& c : cases) {
        const TPickedBackup check = CheckPickedBackup(c.Path);
        EXPECT_EQ(check, c.Expected) << c.Path.toStdString();
        EXPECT_EQ(PickedBackupMessage(check, c.Path), c.Message);
    }
}

TEST_F(RestoreTest, BackupListDropsTheBackupsOfArchivedNotebooks) {
    makeNotebook("Travail", {"Chap/Note"});
    makeNotebook("Perso", {"Chap/Note"});
    makeNotebook("Vieux", {"Chap/Note"});
    const QString travail = backup("Travail", "Travail_0001.hzp");
    const QString perso = backup("Perso", "Perso_0001.hzp");
    const QString vieux = backup("Vieux", "Vieux_0001.hzp");
    ASSERT_TRUE(writeRawZip(home.path("Backups/Sans.hzp"), {{"x.rtf", "x"}}));
    setDate(travail, T);
    setDate(home.path("Backups/Sans.hzp"), T.addDays(1));
    // Perso is archived and gone; Vieux is archived but also live again.
    ASSERT_TRUE(ArchiveNotebook(nb("Perso"), "Perso"));
    QDir(nb("Perso")).removeRecursively();
    ASSERT_TRUE(ArchiveNotebook(nb("Vieux"), "Vieux"));

    const QList<TBackupRow> rows = BuildBackupList(ListBackupFiles());
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].Nom, "Sans");
    EXPECT_EQ(rows[0].Tip, "Sauvegarde non valide");
    EXPECT_FALSE(rows[0].Valid);
    EXPECT_EQ(rows[1].Pat, travail);
    EXPECT_EQ(rows[1].Tip, "Travail");
    EXPECT_TRUE(rows[1].Valid);
    EXPECT_EQ(rows[1].Date, T);
    EXPECT_FALSE(QFileInfo::exists(perso));
    EXPECT_TRUE(QFileInfo::exists(vieux));
    EXPECT_FALSE(QFileInfo::exists(home.path("Archivage/Vieux.hzp")));
    EXPECT_EQ(trashed(), QStringList({"Perso_0001.hzp", "Vieux.hzp"}));
}
} // namespace
