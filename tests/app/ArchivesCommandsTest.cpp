// The About box and the archived notebooks, from their menu items: archiving through the
// notebook manager, the archive list, unarchiving and the menu item that follows the
// archives.
#include "About_Frm.h"
#include "Archiving.h"
#include "BackupNames.h"
#include "BackupWriter.h"
#include "Desarch_Frm.h"
#include "DialogTypes.h"
#include "MainFixture.h"
#include "NotebookSettings.h"
#include "UserManual.h"
#include "ZipArchive.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSysInfo>
#include <QTest>
#include <QUrl>

namespace {
// Receives the addresses the program asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Every URL received, in order of arrival.
    QList<QUrl> Urls;
public slots:
    // Qt calls this slot by the name passed to QDesktopServices::setUrlHandler, so the name "open"
    // must stay.
    void open(const QUrl& url) { Urls << url; }
};

class ArchivesCommandsTest : public MainFixture {
protected:
    // Two notebooks: Alpha with one note, and Beta with two notes in chapter B. The window starts
    // on Alpha.
    void SetUp() override {
        MainFixture::SetUp();
        MakeNotebook(home, QStringLiteral("Alpha"), {{"A", "Un", "texte un"}});
        MakeNotebook(home, QStringLiteral("Beta"),
                     {{"B", "Quatre", "texte quatre"}, {"B", "Cinq", "texte cinq"}});
        SetStartSettings(QStringLiteral("Alpha"));
    }
    QAction* action(const char* name) const {
        // Looks the action up by its object name; the result is null when no action has that name.
        return main->findChild<QAction*>(QString::fromLatin1(name));
    }
    // The names in the trash, sorted.
    QStringList trashed() const {
        // The trash folder inside the test home, holding the names of everything the program moved
        // to the trash.
        QStringList names = QDir(home.root() + QStringLiteral("/home/.local/share/Trash/files"))
                                .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        names.sort();
        return names;
    }
    // Opens the menu "Sauvegarde && Restauration" and says whether the archives' item shows.
    bool archivesItemShown() {
        // Emitting aboutToShow runs the menu's update code without opening the menu.
        emit main->Dxb_Sauvegardes->aboutToShow();
        return action("Dxb_Desarch")->isVisible();
    }
    // Archives Name through the notebook manager (F4), as the user does.
    void archive(const QString& name) {
        // The queued answers are used in order: the notebook name, then the "Supprimer" button,
        // then the "Archiver" choice, then Escape to close the manager.
        dialogs->QueueText(name);
        dialogs->QueueClick(QStringLiteral("Supprimer"));
        dialogs->QueueResult(2); // "Archiver"
        dialogs->QueueEscape();
        // A window shortcut such as F4 only works while its window is active, hence the wait
        // before the key.
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
        QTest::keyClick(main.get(), Qt::Key_F4);
        ASSERT_TRUE(QFileInfo::exists(home.path("Archivage/" + name + ".hzp")));
        // Cleared so that later checks see only the dialogs of the test itself.
        dialogs->Clear();
    }
};

TEST_F(ArchivesCommandsTest, AboutBoxShowsTheVersionAndMailsAboutIt) {
    start();
    // The About item must be the first entry of its menu.
    EXPECT_EQ(main->dxBarSubItem2->actions().value(0), action("Dxb_About"));
    action("Dxb_About")->trigger();
    ASSERT_EQ(dialogs->Last().Kind, QStringLiteral("TFrm_About"));
    EXPECT_EQ(dialogs->Last().Title, QStringLiteral("A propos..."));
    EXPECT_EQ(dialogs->Last().Text.section(u'\n', 0, 0), QStringLiteral("Version " PLUMO_VERSION));

    TFrm_About about(main.get());
    EXPECT_EQ(about.Lab_Ver->text(), QStringLiteral("Version " PLUMO_VERSION));
    EXPECT_EQ(about.Lab_Win->text(), QSysInfo::prettyProductName());
    UrlCatcher catcher;
    // The mailto handler is registered only around the click, so nothing else sends mail to the
    // catcher.
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
    about.Lab_SendClick();
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    ASSERT_EQ(catcher.Urls.size(), 1);
    const QUrl mail = catcher.Urls[0];
    EXPECT_EQ(mail.scheme(), QStringLiteral("mailto"));
    // The path of a mailto URL is the address, which the support label has to show.
    EXPECT_TRUE(about.Lab_Sup->text().contains(mail.path()));
    // Spaces in the subject are encoded as %20, and the body is empty.
    EXPECT_EQ(mail.query(QUrl::FullyEncoded),
              QStringLiteral("subject=Plumo%20Version%20" PLUMO_VERSION "&body="));
}

TEST_F(ArchivesCommandsTest, ArchiveListUnarchiveAndTheMenuItem) {
    QDir().mkpath(home.path("Backups"));
    // A backup of Beta exists before the start, so archiving Beta moves that backup to the trash
    // along with the notebook folder.
    ASSERT_TRUE(WriteBackup(TBackupKind::Of("Beta"), home.path("Backups/Beta_0001.hzp")).Ok());
    start();
    // With no archive yet, the menu item stays hidden.
    EXPECT_FALSE(archivesItemShown());

    archive(QStringLiteral("Beta"));
    EXPECT_EQ(ReadArchiveComment(home.path("Archivage/Beta.hzp")), QStringLiteral("Beta"));
    EXPECT_EQ(trashed(), QStringList({"Beta", "Beta_0001.hzp"}));
    EXPECT_TRUE(archivesItemShown());

    // The list: one row; unarchiving opens the notebook and turns the archive into a backup.
    dialogs->QueueDefault();
    action("Dxb_Desarch")->trigger();
    const QStringList kinds = [this] {
        QStringList k;
        for (const TShownDialog& d : dialogs->Shown())
            k << d.Kind;
        return k;
    }();
    ASSERT_EQ(kinds.value(0), QStringLiteral("TFrm_Desarch"));
    EXPECT_EQ(dialogs->Shown()[0].Text.section(u'\t', 0, 0), QStringLiteral("Beta"));
    EXPECT_EQ(main->CurrentNotebook, QStringLiteral("Beta"));
    EXPECT_TRUE(QFileInfo::exists(home.path("Bases/Beta/B/Cinq.rtf")));
    EXPECT_FALSE(QFileInfo::exists(home.path("Archivage/Beta.hzp")));
    // The archive is not deleted: it becomes a backup named after the notebook and keeps its
    // comment.
    EXPECT_EQ(ReadArchiveComment(home.path("Backups/Beta.hzp")), QStringLiteral("Beta"));
    EXPECT_FALSE(archivesItemShown());

    // With no archive left the command only says so.
    dialogs->Clear();
    action("Dxb_Desarch")->trigger();
    EXPECT_TRUE(dialogs->Last().Text.startsWith(QStringLiteral("Aucune archive de bloc-notes")));
}

TEST_F(ArchivesCommandsTest, UnarchivingOverALiveNotebookAsksFirst) {
    start();
    QDir().mkpath(home.path("Archivage"));
    // The archive holds only Quatre.rtf of Beta, which is enough to test the overwrite question.
    ASSERT_TRUE(WriteArchive(home.path("Archivage/Beta.hzp"), home.path("Bases/Beta"),
                             {home.path("Bases/Beta/B/Quatre.rtf")}, QStringLiteral("Beta"))
                    .Ok());
    // The live notebook was written since: Enter keeps it ("Non" is the default).
    home.writeFile(QStringLiteral("Bases/Beta/B/Quatre.rtf"), "récent");
    // The first default answers the list, and the second answers the overwrite question, whose
    // default is "Non".
    dialogs->QueueDefault();
    dialogs->QueueDefault();
    action("Dxb_Desarch")->trigger();
    ASSERT_EQ(dialogs->Shown().size(), 2);
    EXPECT_EQ(dialogs->Shown()[1].DefaultResult, mrNo);
    EXPECT_TRUE(dialogs->Shown()[1].Text.contains(QStringLiteral("\"Beta\" existe déjà")));
    EXPECT_EQ(TestHome::readFile(home.path("Bases/Beta/B/Quatre.rtf")), "récent");
    EXPECT_TRUE(QFileInfo::exists(home.path("Archivage/Beta.hzp")));
    // Refusing also leaves the open notebook unchanged.
    EXPECT_EQ(main->CurrentNotebook, QStringLiteral("Alpha"));

    // Confirmed: the archive is extracted over it.
    dialogs->Clear();
    dialogs->QueueDefault();
    // This time the question is answered "Oui", so the archive replaces the live file.
    dialogs->QueueResult(mrYes);
    action("Dxb_Desarch")->trigger();
    EXPECT_NE(TestHome::readFile(home.path("Bases/Beta/B/Quatre.rtf")), "récent");
    EXPECT_FALSE(QFileInfo::exists(home.path("Archivage/Beta.hzp")));
    EXPECT_EQ(main->CurrentNotebook, QStringLiteral("Beta"));
}

TEST_F(ArchivesCommandsTest, BackupFolderIsChosenOutsideTheBase) {
    start();
    // The item sits in the settings menu, not in the backup menu.
    EXPECT_EQ(main->Dxb_Param->actions().contains(action("Dxb_SaveDir")), true);
    EXPECT_EQ(action("Dxb_SaveDir")->text(),
              QStringLiteral("Dossier de destination des sauvegardes"));
    const QString chosen = home.path(QStringLiteral("Ailleurs/"));
    QDir().mkpath(chosen);
    dialogs->QueueText(chosen);
    action("Dxb_SaveDir")->trigger();
    ASSERT_EQ(dialogs->Shown().size(), 1);
    EXPECT_EQ(dialogs->Last().Kind, QStringLiteral("TFrm_DirectoryDlg"));
    // The chooser starts on the current backup folder.
    EXPECT_EQ(dialogs->Last().Text, home.path(QStringLiteral("Backups/")));
    // The path is stored as chosen, with its trailing slash.
    EXPECT_EQ(BackupFolder(), chosen);

    // A notebook's folder or the archives are refused: the setting stays.
    QDir().mkpath(home.path(QStringLiteral("Archivage")));
    // Both a notebook folder and the archive folder are refused with the same message.
    for (const char* inside : {"Bases/Alpha/", "Archivage/"}) {
        dialogs->Clear();
        dialogs->QueueText(home.path(QString::fromLatin1(inside)));
        action("Dxb_SaveDir")->trigger();
        EXPECT_TRUE(
            dialogs->Last().Text.contains(QStringLiteral("ne peut pas être situé dans la base")));
        EXPECT_EQ(BackupFolder(), chosen);
    }
}

TEST_F(ArchivesCommandsTest, ReinstallingTheOpenManualKeepsTheOldOneInTheTrash) {
    ASSERT_TRUE(InstallManualPackage(home));
    ASSERT_TRUE(InstallManual());
    const QStringList order = OrderLines(home, QStringLiteral("User Manual"));
    SetStartSettings(QStringLiteral("User Manual"));
    start();
    ASSERT_EQ(main->CurrentNotebook, QStringLiteral("User Manual"));
    const QString shownNote = main->CurrentNoteFile;
    ASSERT_FALSE(shownNote.isEmpty());
    // Typed text marks the manual's open note as changed, so the test can see whether it is
    // written back or kept.
    type(QStringLiteral(" écrit par moi"));

    // Enter does not replace the manual: "Non" is the default, and nothing changes.
    dialogs->QueueDefault();
    action("Dxb_Manual")->trigger();
    EXPECT_EQ(dialogs->Last().DefaultResult, mrNo);
    EXPECT_TRUE(NoteFileText(shownNote).contains(QStringLiteral("écrit par moi")));
    EXPECT_TRUE(trashed().isEmpty());

    dialogs->QueueResult(mrYes);
    action("Dxb_Manual")->trigger();
    EXPECT_TRUE(dialogs->Problems().isEmpty()) << dialogs->Problems().join(u'\n').toStdString();
    ASSERT_EQ(trashed(), QStringList{"User Manual"});
    // Inside the trash, the note keeps its path relative to the notebook folder.
    const QString inTrash = home.root() + "/home/.local/share/Trash/files/User Manual/" +
                            shownNote.mid(home.path("Bases/User Manual/").size());
    EXPECT_TRUE(NoteFileText(inTrash).contains(QStringLiteral("écrit par moi")));
    EXPECT_EQ(main->CurrentNotebook, QStringLiteral("User Manual"));
    EXPECT_EQ(main->CurrentNoteFile, shownNote);
    EXPECT_FALSE(editorText().isEmpty());
    // The window shows the freshly installed manual note, without the typed text.
    EXPECT_FALSE(editorText().contains(QStringLiteral("écrit par moi")));

    // Closing writes nothing of the old notebook back.
    closeMain();
    EXPECT_FALSE(NoteFileText(shownNote).contains(QStringLiteral("écrit par moi")));
    EXPECT_EQ(OrderLines(home, QStringLiteral("User Manual")), order);
}

TEST_F(ArchivesCommandsTest, DeletingTheLastArchiveClosesTheListAndHidesTheItem) {
    // An empty file is enough for one row, named after the file without its extension.
    home.writeFile(QStringLiteral("Archivage/Ancien.hzp"), "");
    TFrm_Desarch list(nullptr, ArchiveRows({home.path("Archivage/Ancien.hzp")}));
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Liste des blocs-notes archivés..."));
    EXPECT_EQ(list.Nbt_Ok->text(), QStringLiteral("Désarchiver"));
    EXPECT_EQ(list.RowsText().section(u'\t', 0, 0), QStringLiteral("Ancien"));
    list.show();
    dialogs->QueueResult(mrYes);
    // After "Oui", the file is deleted. The last row is gone, so the list closes itself rejected.
    list.Nbt_DelClick();
    EXPECT_TRUE(dialogs->Last().Text.contains(QStringLiteral("\"Ancien\"")));
    EXPECT_FALSE(QFileInfo::exists(home.path("Archivage/Ancien.hzp")));
    EXPECT_EQ(list.result(), int(QDialog::Rejected));
    EXPECT_FALSE(list.isVisible());

    // A later start finds no archive, so the menu item is hidden.
    start();
    EXPECT_FALSE(archivesItemShown());
}
} // namespace

#include "ArchivesCommandsTest.moc"
