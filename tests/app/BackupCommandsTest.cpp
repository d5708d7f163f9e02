// The menu "Sauvegarde && Restauration" of the main window, driven with scripted dialogs on a
// small base: backups, the restore list, the disk pick, and what the window shows afterwards.
#include "BackupNames.h"
#include "DialogTypes.h"
#include "MainFixture.h"
#include "MessageForm_Frm.h"
#include "NoteEditor.h"
#include "NotebookList.h"
#include "StagingCleanup.h"
#include "StoreLayout.h"
#include "ZipArchive.h"
#include "dxDBGridLu.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <iostream>

namespace {
// Clicks "Abandonner" on the progress window once it shows at least Percent, as the user
// would to stop the work; the question that follows is answered by the script. Just before,
// Seen runs with the window as it is during the work.
class GaugeAborter {
public:
    // A 1 ms timer polls, and it fires only while events are processed, that is, while the work
    // processes events or a modal dialog is open. Each progress form found under the main window
    // is checked for kind, visibility, its "Btn1" button and progress.
    explicit GaugeAborter(QWidget* main, int percent = 0, std::function<void()> seen = {}) {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this, main, percent, seen] {
            for (TMessageForm* form : main->findChildren<TMessageForm*>()) {
                auto* button = form->findChild<QPushButton*>(QStringLiteral("Btn1"));
                if (form->Kind == QStringView(KindGauge) && form->isVisible() && button &&
                    form->ProgressBar && form->ProgressBar->value() >= percent) {
                    // Stopped before the click, so a gauge is abandoned at most once, even though
                    // the loop goes on over the remaining forms.
                    timer_.stop();
                    // Runs before the click, so it sees the window's state in the middle of the
                    // work.
                    if (seen) seen();
                    // Started right before the click, so elapsed() measures how long the stop
                    // takes to be answered.
                    clock.start();
                    button->click();
                    clicked = true;
                }
            }
        });
        timer_.start();
    }
    bool clicked = false;
    QElapsedTimer clock; // started at the click

private:
    // A member, so it is destroyed with the aborter and its lambda, which captures this, can no
    // longer fire.
    QTimer timer_;
};

class BackupCommandsTest : public MainFixture {
protected:
    QString backups;

    // Alpha holds three notes in chapters A and B, and Beta holds one note in chapter X.
    void SetUp() override {
        MainFixture::SetUp();
        // The trailing slash lets file names be appended directly.
        backups = home.path(QStringLiteral("Backups/"));
        MakeNotebook(
            home, QStringLiteral("Alpha"),
            {{"A", "Un", "texte un"}, {"A", "Deux", "texte deux"}, {"B", "Trois", "trois"}});
        MakeNotebook(home, QStringLiteral("Beta"), {{"X", "Unique", "texte unique"}});
    }
    void startOn(const QString& notebook) {
        SetStartSettings(notebook);
        start();
        dialogsShown();
    }
    QAction* action(const char* name) const {
        return main->findChild<QAction*>(QString::fromLatin1(name));
    }
    QString note(const QString& chapter, const QString& page,
                 const QString& notebook = QStringLiteral("Alpha")) const {
        // Only the path is needed, so the text is left empty.
        return NotePath(home, notebook, {chapter, page, QString(), QStringLiteral(".rtf")});
    }
    // Backs the open notebook up under Name through its menu item.
    void backUp(const QString& name) {
        // The name is the answer to the backup dialog. The archive must exist afterwards, and the
        // dialogs are cleared for the caller.
        dialogs->QueueText(name);
        action("Dxb_Zip")->trigger();
        ASSERT_TRUE(QFileInfo::exists(backups + name + ".hzp")) << name.toStdString();
        dialogs->Clear();
    }
    QStringList texts() const {
        QStringList list;
        for (const TShownDialog& d : dialogs->Shown())
            list << d.Text;
        return list;
    }
};
} // namespace

TEST_F(BackupCommandsTest, MenuHoldsBackupsRestoresAndRepair) {
    startOn(QStringLiteral("Alpha"));
    QStringList names;
    for (QAction* a : main->Dxb_Sauvegardes->actions())
        names << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
    EXPECT_EQ(names.join(u' '),
              "Dxb_Zip Dxb_SaveBase | Dxb_RestoBase Dxb_RestoProprioBk | Dxb_Desarch | Dxb_Repare");
    EXPECT_EQ(action("Dxb_Zip")->text(), "Sauvegarder le bloc-notes ouvert à l'écran");
    emit main->Dxb_Sauvegardes->aboutToShow();
    EXPECT_TRUE(action("Dxb_Zip")->isEnabled());
    EXPECT_TRUE(action("Dxb_SaveBase")->isEnabled());
    // No notebook open: only the restores are offered.
    main->CloseNotebookView();
    emit main->Dxb_Sauvegardes->aboutToShow();
    EXPECT_FALSE(action("Dxb_Zip")->isEnabled());
    EXPECT_FALSE(action("Dxb_SaveBase")->isEnabled());
    EXPECT_TRUE(action("Dxb_RestoBase")->isEnabled());
}

TEST_F(BackupCommandsTest, BacksUpTheNotebookAndTheBase) {
    startOn(QStringLiteral("Alpha"));
    dialogs->QueueDefault();
    action("Dxb_Zip")->trigger();
    // The backup dialog, then the progress window, then the final message.
    EXPECT_EQ(dialogsShown(), QStringList({"TFrm_Backup", "DLGGAUGE", "DLGMESS"}));
    // Without a typed name, the backup gets the notebook name with the number 0001.
    const QString notebook = backups + "Alpha_0001.hzp";
    EXPECT_EQ(ReadArchiveComment(notebook), "Alpha");
    EXPECT_EQ(main->Tag, 1);
    EXPECT_TRUE(main->Pan_BG->isEnabled());

    dialogs->QueueDefault();
    action("Dxb_SaveBase")->trigger();
    // The comment is compared exactly as the program writes it.
    EXPECT_EQ(ReadArchiveComment(backups + "BasePlumo_0001.hzp"), "Base complête");
    // The path in the message uses native separators and has a space inside each quote.
    EXPECT_EQ(texts().last(), "La sauvegarde terminée...\n\nFichier de sauvegarde\n\" " +
                                  QDir::toNativeSeparators(backups + "BasePlumo_0001.hzp") + " \"");
    EXPECT_EQ(dialogs->Shown()[1].Text.section(u'\n', 0, 0),
              "Sauvegarde de la base ( tous les bloc-notes ) en cours...");
}

TEST_F(BackupCommandsTest, ReplacingThenAbandoningKeepsThePreviousArchive) {
    startOn(QStringLiteral("Alpha"));
    backUp(QStringLiteral("Alpha_0001"));
    // The earlier archive is kept byte for byte, and a note is removed so that a new archive would
    // differ from it.
    const QByteArray previous = TestHome::readFile(backups + "Alpha_0001.hzp");
    QFile::remove(note("B", "Trois"));

    dialogs->QueueText(QStringLiteral("Alpha_0001"));
    // "Remplacer" answers the question about the existing name; the next answer confirms the
    // abandon.
    dialogs->QueueClick(QStringLiteral("Remplacer"));
    dialogs->QueueResult(mrYes); // "Abandonner le travail en cours ?"
    GaugeAborter aborter(main.get());
    action("Dxb_Zip")->trigger();
    EXPECT_TRUE(aborter.clicked);
    EXPECT_EQ(dialogsShown(), QStringList({"TFrm_Backup", "TFrm_WhatDo", "DLGGAUGE", "DLGMESS"}));
    EXPECT_EQ(TestHome::readFile(backups + "Alpha_0001.hzp"), previous);
    // Hidden files are listed too, so a leftover temporary file would also fail the test.
    EXPECT_EQ(QDir(backups).entryList(QDir::Files | QDir::Hidden), QStringList{"Alpha_0001.hzp"});
    EXPECT_EQ(main->Tag, 1);
}

TEST_F(BackupCommandsTest, BackupFolderInsideTheBaseIsRefused) {
    QDir().mkpath(home.path(QStringLiteral("Bases/Sauvegardes")));
    // The folder is set before the start, so the window starts with a backup folder inside the
    // base.
    ASSERT_TRUE(SetBackupFolder(home.path(QStringLiteral("Bases/Sauvegardes"))));
    startOn(QStringLiteral("Alpha"));
    action("Dxb_SaveBase")->trigger();
    EXPECT_EQ(dialogs->Shown().size(), 1);
    EXPECT_TRUE(dialogs->Last().Text.startsWith(
        "Le dossier de destination des sauvegardes ne peut pas être situé dans la base"));
    // The refusal comes before any file is written.
    EXPECT_TRUE(QDir(home.path("Bases/Sauvegardes")).isEmpty());
}

TEST_F(BackupCommandsTest, RestoreListHidesBackupsOfArchivedNotebooks) {
    startOn(QStringLiteral("Alpha"));
    backUp(QStringLiteral("Alpha_0001"));
    // The backup's comment is Gamma, and an archive named Gamma exists, so its backups leave the
    // restore list.
    ASSERT_TRUE(WriteArchive(backups + "Gamma_0001.hzp", home.path("Bases/Beta"),
                             {note("X", "Unique", "Beta")}, QStringLiteral("Gamma"))
                    .Ok());
    home.writeFile(QStringLiteral("Archivage/Gamma.hzp"), "archive");
    dialogs->QueueEscape();
    action("Dxb_RestoBase")->trigger();
    ASSERT_EQ(dialogs->Last().Kind, "TFrm_Restore");
    // The first two columns of a row are the backup name and the notebook.
    EXPECT_EQ(dialogs->Last().Text.section(u'\t', 0, 1), "Alpha_0001\tAlpha");
    EXPECT_FALSE(dialogs->Last().Text.contains("Gamma"));
}

TEST_F(BackupCommandsTest, ExactRestoreAsksFirstAndAnInterruptionLeavesTheNotebook) {
    startOn(QStringLiteral("Alpha"));
    backUp(QStringLiteral("Alpha_0001"));
    // Rewrites Alpha with a fourth note, so the restore would remove it.
    MakeNotebook(home, QStringLiteral("Alpha"),
                 {{"A", "Un", "texte un"},
                  {"A", "Deux", "texte deux"},
                  {"B", "Trois", "trois"},
                  {"B", "Nouvelle", "ajoutée depuis"}});

    // Not confirmed: nothing happens.
    dialogs->QueueText(QStringLiteral("Alpha_0001\n4"));
    dialogs->QueueResult(mrNo);
    action("Dxb_RestoBase")->trigger();
    // Refusing stops right after the question, with no progress window.
    EXPECT_EQ(dialogsShown(), QStringList({"TFrm_Restore", "DLGMESS"}));
    EXPECT_TRUE(QFileInfo::exists(note("B", "Nouvelle")));

    // Interrupted during the extraction: the live notebook is untouched.
    dialogs->QueueText(QStringLiteral("Alpha_0001\n4"));
    dialogs->QueueResult(mrYes);
    dialogs->QueueResult(mrYes); // abandon
    {
        GaugeAborter aborter(main.get());
        action("Dxb_RestoBase")->trigger();
        EXPECT_TRUE(aborter.clicked);
    }
    EXPECT_TRUE(texts().last().startsWith("Vous avez interrompu la restauration en cours..."));
    dialogs->Clear();
    // What the interrupted restore wrote is removed in the background; the wait lets that finish.
    EXPECT_TRUE(WaitForBackgroundRemovals(30000));
    EXPECT_TRUE(QFileInfo::exists(note("B", "Nouvelle")));
    // The order file still lists all four notes.
    EXPECT_EQ(OrderLines(home, "Alpha").size(), 4);
    EXPECT_TRUE(main->Pan_BG->isEnabled());

    // Confirmed and complete: the notebook is the backup's, the window shows it again.
    selectNote(QStringLiteral("A"), QStringLiteral("Deux"));
    dialogs->QueueText(QStringLiteral("Alpha_0001\n4"));
    dialogs->QueueResult(mrYes);
    action("Dxb_RestoBase")->trigger();
    EXPECT_EQ(texts().last(), "\nRestauration du fichier terminée...");
    EXPECT_FALSE(QFileInfo::exists(note("B", "Nouvelle")));
    EXPECT_EQ(main->CurrentNotebook, "Alpha");
    EXPECT_EQ(main->FocusedNoteKey().Page, "Deux");
    EXPECT_EQ(main->CurrentNoteFile, note("A", "Deux"));
    // The record count is checked after the restore to show the window reloaded its data.
    EXPECT_EQ(main->Memd_BK.RecordCount(), 3);
    EXPECT_EQ(main->Tag, 1);
}

TEST_F(BackupCommandsTest, RestoringAMissingNotebookBringsItBackAndOpensIt) {
    startOn(QStringLiteral("Beta"));
    backUp(QStringLiteral("Beta_0001"));
    selectNotebook(QStringLiteral("Alpha"));
    ASSERT_EQ(main->CurrentNotebook, "Alpha");
    // The notebook folder is deleted, so the restore has to bring it back in full.
    ASSERT_TRUE(QDir(home.path(QStringLiteral("Bases/Beta"))).removeRecursively());

    // Picked on disk: a .zip and an archive without comment are refused, the dialog stays.
    const QString zip = backups + "Beta.zip";
    ASSERT_TRUE(QFile::copy(backups + "Beta_0001.hzp", zip));
    ASSERT_TRUE(
        WriteArchive(backups + "Sans.hzp", home.path("Bases/Alpha"), {note("A", "Un")}, QString())
            .Ok());
    // The picker's answers are tried in order; the first two are refused, the dialog stays open,
    // and the third is accepted.
    dialogs->QueueText(zip + u'\n' + backups + "Sans.hzp" + u'\n' + backups + "Beta_0001.hzp");
    action("Dxb_RestoProprioBk")->trigger();
    const QStringList shown = texts();
    // The picker and the two refusals come before the final message.
    ASSERT_GE(shown.size(), 3);
    EXPECT_TRUE(shown[1].startsWith("Restauration impossible...\nLe fichier \" Beta.zip \""));
    EXPECT_TRUE(shown[2].startsWith("Le fichier sélectionné \" Sans.hzp \"\nn'est pas un fichier "
                                    "de sauvegarde valide !"));
    EXPECT_EQ(shown.last(), "\nRestauration du fichier terminée...");
    EXPECT_EQ(main->CurrentNotebook, "Beta");
    // The notebook list must have a row for Beta again after the restore.
    EXPECT_TRUE(main->Dbg_LB->Locate(LbKurBook, QStringLiteral("Beta")));
    EXPECT_EQ(main->CurrentNoteFile, note("X", "Unique", "Beta"));
    EXPECT_EQ(editorText().trimmed(), "texte unique");
}

// A notebook restore of another notebook than the open one, stopped in the middle of a large
// archive: the list shows the restored notebook and no note name is left during the work;
// the stop is answered at once, the live notebook is untouched, and the half-written copy
// goes afterwards on the worker thread.
TEST_F(BackupCommandsTest, StoppingALargeExactRestoreReturnsAtOnce) {
    // 3000 notes spread over 30 chapter folders by i % 30; note 31, for instance, goes to
    // Big/C1/N31.rtf.
    const int count = 3000;
    QStringList files;
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("Big/C%1/N%2.rtf").arg(i % 30).arg(i);
        home.writeFile(name, QByteArray("{\\rtf1 note ") + QByteArray::number(i) + '}');
        files << home.path(name);
    }
    const QString archive = backups + "Alpha_grande.hzp";
    QDir().mkpath(backups);
    // The archive is made from Big but carries the comment Alpha, so restoring it replaces Alpha.
    ASSERT_TRUE(WriteArchive(archive, home.path("Big"), files, QStringLiteral("Alpha")).Ok());
    // Beta is open, so the restore concerns a notebook other than the open one.
    startOn(QStringLiteral("Beta"));
    selectNote(QStringLiteral("X"), QStringLiteral("Unique"));

    QString listed;
    QString noteName = QStringLiteral("?");
    dialogs->QueueText(QStringLiteral("Alpha_grande\n4"));
    dialogs->QueueResult(mrYes);
    dialogs->QueueResult(mrYes); // abandon
    // Background removals are held, so the staging copy is still present for counting.
    HoldBackgroundRemovalsForTests(true);
    qint64 elapsed = 0;
    {
        // The abort waits for 50 %. Just before it, the value of the list's focused row and the
        // page label are recorded.
        GaugeAborter aborter(main.get(), 50, [&] {
            listed = main->Dbg_LB->GetNodeValue(main->Dbg_LB->FocusedNode(), LbKurBook).toString();
            if (auto* label = qobject_cast<QLabel*>(main->Mnu_Pg->widgetForAction(main->Dxb_Page)))
                noteName = label->text();
        });
        action("Dxb_RestoBase")->trigger();
        EXPECT_TRUE(aborter.clicked);
        // -1 means the clock never started, that is, the aborter never clicked.
        elapsed = aborter.clock.isValid() ? aborter.clock.elapsed() : -1;
    }
    const QStringList staging =
        QDir(home.path("Bases")).entryList({".plumo-restauration-*"}, QDir::Dirs | QDir::Hidden);
    qint64 staged = 0;
    // Counts every file under Bases, the staging copy included, while the removals are held.
    for (QDirIterator it(home.path("Bases"), QDir::Files | QDir::Hidden,
                         QDirIterator::Subdirectories);
         it.hasNext(); it.next())
        ++staged;
    // Released again, so the removal can run on the worker thread.
    HoldBackgroundRemovalsForTests(false);
    std::cout << "stop answered in " << elapsed << " ms with " << staged << " files written\n";

    EXPECT_EQ(listed, "Alpha");
    EXPECT_EQ(noteName, "");
    EXPECT_TRUE(texts().last().startsWith("Vous avez interrompu la restauration en cours..."));
    EXPECT_EQ(OrderLines(home, "Alpha").size(), 3);
    EXPECT_TRUE(QFileInfo::exists(note("B", "Trois")));
    EXPECT_EQ(main->CurrentNotebook, "Beta");
    EXPECT_EQ(staging.size(), 1);
    // count / 3 is 1000 files, so the staging copy was large and still there when the window came
    // back.
    EXPECT_GT(staged, count / 3); // the copy was large, and still there when the window was back
    // The stop must be answered in under a second, whatever size the copy has reached.
    EXPECT_LT(elapsed, 1000);
    // After the wait, no staging folder may be left.
    ASSERT_TRUE(WaitForBackgroundRemovals(60000));
    EXPECT_TRUE(QDir(home.path("Bases"))
                    .entryList({".plumo-restauration-*"}, QDir::Dirs | QDir::Hidden)
                    .isEmpty());
}

// A staging folder left by an earlier run goes once the window has started.
TEST_F(BackupCommandsTest, StartRemovesWhatAStoppedRestoreLeft) {
    // Two leftover staging folders, one at the level of the base and one inside a notebook; both
    // must go, and the notebook stays.
    home.writeFile(QStringLiteral("Bases/.plumo-restauration-x1/new/Alpha/A/Un.rtf"), "x");
    home.writeFile(QStringLiteral("Bases/Alpha/.plumo-restauration-x2/new/A/Un.rtf"), "x");
    startOn(QStringLiteral("Alpha"));
    ASSERT_TRUE(WaitForBackgroundRemovals(30000));
    EXPECT_FALSE(QFileInfo::exists(home.path("Bases/.plumo-restauration-x1")));
    EXPECT_FALSE(QFileInfo::exists(home.path("Bases/Alpha/.plumo-restauration-x2")));
    EXPECT_TRUE(QFileInfo::exists(note("A", "Un")));
}
