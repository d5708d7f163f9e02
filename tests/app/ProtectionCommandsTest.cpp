// The password and protection commands of the main window, driven from their menus with
// scripted dialogs: the password-management dialog, the switches of the shown note, of a
// chapter and of the open notebook, and how long a given password stays valid.
#include "CryCodec.h"
#include "CtrlMdp_Frm.h"
#include "DialogTypes.h"
#include "FastMdpHashes.h"
#include "MainFixture.h"
#include "MdpGuard.h"
#include "MessageForm_Frm.h"
#include "NoteEditor.h"
#include "OrderFile.h"
#include "Settings.h"
#include "StoreLayout.h"
#include "StoreOperation.h"
#include "Tmpfs.h"
#include "dxDBGridLu.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
const QString Pass = QStringLiteral("Clé");
const QString CtrlMdp = QStringLiteral("TFrm_CtrlMdp");
const QString Message = QStringLiteral("DLGMESS");

class ProtectionCommandsTest : public MainFixture {
protected:
    TFastMdpHashes fast;

    void makeBase(const QString& suffix = QString()) {
        MakeNotebook(home, QStringLiteral("Alpha") + suffix,
                     {{"A", "Un", "texte un"},
                      {"A", "Deux", "texte deux"},
                      {"B", "Trois", "texte trois"},
                      {"B", "Quatre", "texte quatre"}});
        MakeNotebook(home, QStringLiteral("Beta") + suffix, {{"X", "Cinq", "texte cinq"}});
    }
    void startOn(const QString& notebook) {
        SetStartSettings(notebook);
        start();
        dialogsShown();
    }
    QString path(const QString& notebook, const QString& chapter, const QString& page,
                 const QString& ext) const {
        return NotePath(home, notebook, {chapter, page, QString(), ext});
    }
    bool exists(const QString& notebook, const QString& chapter, const QString& page,
                const QString& ext) const {
        return QFileInfo::exists(path(notebook, chapter, page, ext));
    }
    // A menu item chosen as the user does: the menu opens, then the item is clicked.
    void choose(QMenu* menu, QAction* item) {
        emit menu->aboutToShow();
        ASSERT_TRUE(item->isVisible() && item->isEnabled()) << item->objectName().toStdString();
        item->trigger();
    }
    void switchShownNote() { choose(main->Dxb_GesPg, main->Dxb_Crypt); }
    // Another program adds the note B/Cinq to Alpha and its line; the switch that follows comes
    // before the watch's signal.
    void addCinqOutside() {
        home.writeFile(QStringLiteral("Bases/Alpha/B/Cinq.rtf"),
                       NoteRtf(QStringLiteral("texte cinq")));
        const QString orderFile = TNotebookRef::Named(QStringLiteral("Alpha")).OrderFile();
        ASSERT_TRUE(WriteOrderLines(orderFile, ReadOrderLinesOrHeader(orderFile) << "B;Cinq;.rtf"));
    }
    bool rowUnderlined(const QString& chapter, const QString& page) const {
        const TLuNode node =
            main->Dbg_Bk->GridModel()->NodeOfRecid(LocateNote(main->Memd_BK, chapter, page));
        TLuCellStyle style;
        main->Dbg_Bk->OnCustomDrawCell(main->Dbg_Bk, node, 0, style);
        return style.Font.underline();
    }
};
} // namespace

TEST_F(ProtectionCommandsTest, ShownNoteSwitchesBothWaysAndStaysShown) {
    makeBase();
    startOn(QStringLiteral("Alpha"));
    selectNote(QStringLiteral("A"), QStringLiteral("Un"));
    type(QStringLiteral(" tapé"));

    switchShownNote();
    EXPECT_TRUE(dialogsShown().isEmpty()) << "no password: nothing to ask";
    EXPECT_TRUE(exists("Alpha", "A", "Un", ".cry"));
    EXPECT_FALSE(exists("Alpha", "A", "Un", ".rtf"));
    EXPECT_EQ(OrderLines(home, "Alpha").first(), QStringLiteral("A;Un;.cry"));
    EXPECT_TRUE(rowUnderlined("A", "Un"));
    EXPECT_FALSE(rowUnderlined("A", "Deux"));
    EXPECT_TRUE(main->Dxb_Crypt->isChecked());
    EXPECT_EQ(main->CurrentNoteFile, path("Alpha", "A", "Un", ".cry"));
    EXPECT_TRUE(main->ChapterHasCry && main->NotebookHasCry);
    EXPECT_EQ(editorText().trimmed(), QStringLiteral("texte un tapé"));
    EXPECT_EQ(NoteFileText(path("Alpha", "A", "Un", ".cry")).trimmed(),
              QStringLiteral("texte un tapé"));
    // The next write-back is protected.
    type(QStringLiteral(" encore"));
    main->SaveCurrentNote();
    EXPECT_EQ(NoteFileText(path("Alpha", "A", "Un", ".cry")).trimmed(),
              QStringLiteral("texte un tapé encore"));
    EXPECT_FALSE(exists("Alpha", "A", "Un", ".rtf"));
    const QByteArray stored = CryDecode(TestHome::readFile(path("Alpha", "A", "Un", ".cry")));

    // Back: the note's bytes come back exactly as they were stored.
    switchShownNote();
    EXPECT_FALSE(exists("Alpha", "A", "Un", ".cry"));
    EXPECT_EQ(TestHome::readFile(path("Alpha", "A", "Un", ".rtf")), stored);
    EXPECT_EQ(OrderLines(home, "Alpha").first(), QStringLiteral("A;Un;.rtf"));
    EXPECT_FALSE(main->Dxb_Crypt->isChecked());
    EXPECT_FALSE(rowUnderlined("A", "Un"));
    EXPECT_FALSE(main->NotebookHasCry);
    type(QStringLiteral(" fin"));
    main->SaveCurrentNote();
    EXPECT_EQ(NoteFileText(path("Alpha", "A", "Un", ".rtf")).trimmed(),
              QStringLiteral("texte un tapé encore fin"));
    EXPECT_FALSE(exists("Alpha", "A", "Un", ".cry"));
}

TEST_F(ProtectionCommandsTest, ScopeDecidesWhoAsksAgain) {
    DefinePassword(Pass);
    struct Case {
        int scope;
        bool sameChapter, otherChapter, otherNotebook; // asks again there
    };
    const Case cases[] = {{MdpAlwaysAsk, true, true, true},
                          {MdpThisChapter, false, true, true},
                          {MdpThisNotebook, false, false, true},
                          {MdpThisRun, false, false, false}};
    for (const Case& c : cases) {
        const QString suffix = QString::number(c.scope);
        makeBase(suffix);
        startOn(QStringLiteral("Alpha") + suffix);
        const auto protect = [&](const char* chapter, const char* page, bool asks) {
            selectNote(QString::fromUtf8(chapter), QString::fromUtf8(page));
            dialogsShown();
            if (asks) dialogs->Queue(MdpScriptAnswer(Pass, c.scope));
            switchShownNote();
            EXPECT_EQ(dialogsShown(), asks ? QStringList{CtrlMdp} : QStringList())
                << "scope " << c.scope << ", note " << page;
            EXPECT_TRUE(main->Dxb_Crypt->isChecked()) << "scope " << c.scope << ", " << page;
        };
        protect("A", "Un", true);
        protect("A", "Deux", c.sameChapter);
        protect("B", "Trois", c.otherChapter);
        selectNotebook(QStringLiteral("Beta") + suffix);
        protect("X", "Cinq", c.otherNotebook);
        closeMain();
    }
}

TEST_F(ProtectionCommandsTest, RefusingThePasswordChangesNothing) {
    DefinePassword(Pass);
    makeBase();
    startOn(QStringLiteral("Alpha"));
    const QStringList order = OrderLines(home, "Alpha");

    dialogs->QueueEscape();
    switchShownNote();
    dialogs->QueueEscape();
    choose(main->Dxb_GesBk, main->Dxb_MdpChap);
    dialogs->QueueEscape();
    choose(main->Dxb_Files, main->Dxb_SetBookProt);
    EXPECT_EQ(dialogsShown(), QStringList(3, CtrlMdp));
    EXPECT_EQ(OrderLines(home, "Alpha"), order);
    EXPECT_TRUE(exists("Alpha", "A", "Un", ".rtf"));
    EXPECT_FALSE(exists("Alpha", "A", "Un", ".cry"));
    EXPECT_FALSE(TNotebookRef::Named(QStringLiteral("Alpha")).Protected());
    EXPECT_FALSE(main->Dxb_Crypt->isChecked());
    EXPECT_FALSE(main->Dxb_SetBookProt->isChecked());
    EXPECT_EQ(main->MdpScope.Value(), MdpAlwaysAsk);
    EXPECT_EQ(main->CurrentNoteFile, path("Alpha", "A", "Un", ".rtf"));
}

TEST_F(ProtectionCommandsTest, ChapterSwitchConvertsOnlyThatChapter) {
    makeBase();
    startOn(QStringLiteral("Alpha"));
    selectNote(QStringLiteral("B"), QStringLiteral("Quatre"));
    dialogs->QueueResult(mrYes);
    choose(main->Dxb_GesBk, main->Dxb_MdpChap);
    const QList<TShownDialog> shown = dialogs->Shown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].Text, QStringLiteral("Protéger toutes les notes du chapitre\n\" B \""));
    EXPECT_EQ(OrderLines(home, "Alpha"),
              (QStringList{"A;Un;.rtf", "A;Deux;.rtf", "B;Trois;.cry", "B;Quatre;.cry"}));
    EXPECT_TRUE(exists("Alpha", "B", "Trois", ".cry") && !exists("Alpha", "B", "Trois", ".rtf"));
    EXPECT_TRUE(exists("Alpha", "A", "Un", ".rtf"));
    EXPECT_EQ(main->CurrentNoteFile, path("Alpha", "B", "Quatre", ".cry"));
    EXPECT_EQ(editorText().trimmed(), QStringLiteral("texte quatre"));
    dialogsShown();

    dialogs->QueueResult(mrYes);
    choose(main->Dxb_GesBk, main->Dxb_UnMdpChap);
    EXPECT_EQ(dialogs->Shown().value(0).Text,
              QStringLiteral("Retirer la protection de touts les notes du chapitre\n\" B \""));
    EXPECT_EQ(OrderLines(home, "Alpha"),
              (QStringList{"A;Un;.rtf", "A;Deux;.rtf", "B;Trois;.rtf", "B;Quatre;.rtf"}));
    EXPECT_EQ(main->CurrentNoteFile, path("Alpha", "B", "Quatre", ".rtf"));
    EXPECT_FALSE(main->NotebookHasCry);
}

TEST_F(ProtectionCommandsTest, ChapterSwitchTakesInANoteAddedOutsideJustBefore) {
    makeBase();
    startOn(QStringLiteral("Alpha"));
    selectNote(QStringLiteral("B"), QStringLiteral("Quatre"));
    addCinqOutside();
    dialogs->QueueResult(mrYes);
    choose(main->Dxb_GesBk, main->Dxb_MdpChap);
    EXPECT_EQ(OrderLines(home, "Alpha"), (QStringList{"A;Un;.rtf", "A;Deux;.rtf", "B;Trois;.cry",
                                                      "B;Quatre;.cry", "B;Cinq;.cry"}));
    EXPECT_TRUE(exists("Alpha", "B", "Cinq", ".cry") && !exists("Alpha", "B", "Cinq", ".rtf"));
    EXPECT_EQ(main->CurrentNoteFile, path("Alpha", "B", "Quatre", ".cry"));
}

TEST_F(ProtectionCommandsTest, NotebookSwitchWithTheScopeGrantedAsksOnlyTheConfirmation) {
    DefinePassword(Pass);
    makeBase();
    startOn(QStringLiteral("Alpha"));
    // F9: the password once, valid for this notebook.
    dialogs->Queue(MdpScriptAnswer(Pass, MdpThisNotebook));
    QTest::keyClick(main->Dbg_Bk, Qt::Key_F9);
    EXPECT_EQ(dialogsShown(), QStringList{CtrlMdp});

    dialogs->QueueResult(mrYes);
    choose(main->Dxb_Files, main->Dxb_SetBookProt);
    const QList<TShownDialog> shown = dialogs->Shown();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0].Text,
              QStringLiteral("Protéger le bloc-notes \" Alpha \" ?\n( Le mot de "
                             "passe sera indispensable pour ouvrir ce bloc-notes )"));
    EXPECT_EQ(shown[1].Kind, QStringLiteral("DLGGAUGE"));
    EXPECT_EQ(shown[2].Text,
              QStringLiteral("   Le bloc-note \" Alpha \" est maintenant protégé...\n"
                             "( Le mot de passe défini sera nécessaire pour ouvrir "
                             "ce bloc-notes )"));
    EXPECT_TRUE(TNotebookRef::Named(QStringLiteral("Alpha")).Protected());
    for (const QString& line : OrderLines(home, "Alpha"))
        EXPECT_TRUE(line.endsWith(QStringLiteral(";.cry"))) << line.toStdString();
    EXPECT_TRUE(main->NotebookProtected);
    EXPECT_EQ(main->CurrentNoteFile, path("Alpha", "A", "Un", ".cry"));
    EXPECT_TRUE(IniReadString(QStringLiteral("Application"), QStringLiteral("Base")).isEmpty());
    emit main->Dxb_Files->aboutToShow();
    EXPECT_TRUE(main->Dxb_SetBookProt->isChecked());
    EXPECT_FALSE(main->Dxb_Crypt->isEnabled()) << "a protected notebook's notes stay protected";
    EXPECT_FALSE(main->Dxb_MdpChap->isVisible());
    dialogsShown();

    // Off again: still only the confirmation.
    dialogs->QueueResult(mrYes);
    choose(main->Dxb_Files, main->Dxb_SetBookProt);
    EXPECT_EQ(dialogsShown(), (QStringList{Message, QStringLiteral("DLGGAUGE"), Message}));
    EXPECT_FALSE(TNotebookRef::Named(QStringLiteral("Alpha")).Protected());
    EXPECT_TRUE(exists("Alpha", "B", "Quatre", ".rtf"));
    EXPECT_EQ(main->CurrentNoteFile, path("Alpha", "A", "Un", ".rtf"));
}

TEST_F(ProtectionCommandsTest,
       PrintingTheNotebookAsksWhileItHoldsProtectedNotesAndTheScopeIsShort) {
    DefinePassword(Pass);
    makeBase();
    startOn(QStringLiteral("Alpha"));
    EXPECT_TRUE(main->AskMdpPrintNotebook());
    EXPECT_TRUE(dialogsShown().isEmpty()) << "no protected note";

    dialogs->Queue(MdpScriptAnswer(Pass, MdpThisChapter));
    switchShownNote();
    dialogsShown();
    dialogs->QueueEscape();
    EXPECT_FALSE(main->AskMdpPrintNotebook()) << "this chapter is not enough";
    EXPECT_EQ(dialogs->Shown().value(0).Text,
              QStringLiteral("Impression des notes du bloc-notes \" Alpha \"\nAutorisation "
                             "obligatoire car il y a des notes protégées"));
    dialogs->Queue(MdpScriptAnswer(Pass, MdpThisNotebook));
    EXPECT_TRUE(main->AskMdpPrintNotebook());
    dialogsShown();
    EXPECT_TRUE(main->AskMdpPrintNotebook());
    EXPECT_TRUE(dialogsShown().isEmpty());
}

TEST_F(ProtectionCommandsTest, NotebookSwitchTakesInANoteAddedOutsideJustBefore) {
    makeBase();
    startOn(QStringLiteral("Alpha"));
    addCinqOutside();
    dialogs->QueueResult(mrYes);
    choose(main->Dxb_Files, main->Dxb_SetBookProt);
    EXPECT_EQ(OrderLines(home, "Alpha"), (QStringList{"A;Un;.cry", "A;Deux;.cry", "B;Trois;.cry",
                                                      "B;Quatre;.cry", "B;Cinq;.cry"}));
    EXPECT_TRUE(exists("Alpha", "B", "Cinq", ".cry") && !exists("Alpha", "B", "Cinq", ".rtf"));
    EXPECT_EQ(NoteFileText(path("Alpha", "B", "Cinq", ".cry")).trimmed(),
              QStringLiteral("texte cinq"));
}

// A note that cannot be converted (here another file already holds its protected name) keeps
// its plain file and its order line; the final message counts it. The other file is put there
// by another program while the window is open, with a note of its own, so that the switch
// first takes both in: neither file of the pair goes.
TEST_F(ProtectionCommandsTest, NotebookSwitchCountsTheNotesItCouldNotConvert) {
    makeBase();
    startOn(QStringLiteral("Alpha"));
    const QString blocker = path("Alpha", "B", "Trois", ".cry");
    home.writeFile(QStringLiteral("Bases/Alpha/B/Trois.cry"), "autre chose");
    home.writeFile(QStringLiteral("Bases/Alpha/A/Six.rtf"), NoteRtf(QStringLiteral("texte six")));
    const QByteArray trois = TestHome::readFile(path("Alpha", "B", "Trois", ".rtf"));
    dialogs->QueueResult(mrYes);
    choose(main->Dxb_Files, main->Dxb_SetBookProt);
    const TShownDialog last = dialogs->Last();
    EXPECT_EQ(last.DlgKind, int(dkWarning));
    EXPECT_TRUE(
        last.Text.contains(QStringLiteral("Attention : 1 note(s) n'ont pas pu être converties")))
        << last.Text.toStdString();
    EXPECT_TRUE(last.Text.contains(QDir::toNativeSeparators(path("Alpha", "B", "Trois", ".rtf"))));
    EXPECT_EQ(TestHome::readFile(path("Alpha", "B", "Trois", ".rtf")), trois);
    EXPECT_EQ(TestHome::readFile(blocker), QByteArray("autre chose"));
    EXPECT_EQ(OrderLines(home, "Alpha"), (QStringList{"A;Un;.cry", "A;Deux;.cry", "B;Trois;.rtf",
                                                      "B;Quatre;.cry", "A;Six;.cry"}));
}

// "Abandonner" on the progress window, confirmed: the switch stops between two notes, every
// note keeps one readable form, the marker stays as it was, and the same command completes it.
TEST_F(ProtectionCommandsTest, AbandonedNotebookSwitchCanBeRunAgain) {
    makeBase();
    startOn(QStringLiteral("Alpha"));
    const QStringList order = OrderLines(home, "Alpha");
    // As soon as the progress window shows, the user clicks "Abandonner" and confirms.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* gauge = qobject_cast<TMessageForm*>(w); gauge && gauge->isVisible())
                if (auto* abandon = gauge->findChild<QPushButton*>(QStringLiteral("Btn1")))
                    abandon->click();
    });
    dialogs->QueueResult(mrYes); // protect the notebook?
    dialogs->QueueResult(mrYes); // abandon the work?
    choose(main->Dxb_Files, main->Dxb_SetBookProt);
    EXPECT_TRUE(dialogs->Last().Text.contains(QStringLiteral("travail interrompu")))
        << dialogs->Last().Text.toStdString();
    EXPECT_FALSE(TNotebookRef::Named(QStringLiteral("Alpha")).Protected());
    EXPECT_FALSE(main->Dxb_SetBookProt->isChecked());
    EXPECT_EQ(OrderLines(home, "Alpha"), order);
    EXPECT_TRUE(exists("Alpha", "A", "Un", ".rtf") && !exists("Alpha", "A", "Un", ".cry"));
    EXPECT_EQ(editorText().trimmed(), QStringLiteral("texte un"));
    EXPECT_TRUE(main->isEnabled() && main->Pan_BG->isEnabled() && !main->Busy);
    dialogsShown();

    dialogs->QueueResult(mrYes);
    choose(main->Dxb_Files, main->Dxb_SetBookProt);
    EXPECT_TRUE(TNotebookRef::Named(QStringLiteral("Alpha")).Protected());
    for (const QString& line : OrderLines(home, "Alpha"))
        EXPECT_TRUE(line.endsWith(QStringLiteral(";.cry"))) << line.toStdString();
}

TEST_F(ProtectionCommandsTest, UserManualCannotBeProtected) {
    MakeNotebook(home, QStringLiteral("User Manual"), {{"Aide", "Début", "bienvenue"}});
    startOn(QStringLiteral("User Manual"));
    emit main->Dxb_Files->aboutToShow();
    EXPECT_FALSE(main->Dxb_SetBookProt->isVisible());
    // Even reached without its menu, the switch refuses.
    main->Dxb_SetBookProt->setVisible(true);
    main->Dxb_SetBookProt->trigger();
    ASSERT_EQ(dialogs->Shown().size(), 1);
    EXPECT_EQ(dialogs->Shown()[0].Text,
              QStringLiteral("La manuel d'utilisation du programme ne peut pas être protégé..."));
    EXPECT_FALSE(TNotebookRef::Named(QStringLiteral("User Manual")).Protected());
    EXPECT_FALSE(main->Dxb_SetBookProt->isChecked());
}

TEST_F(ProtectionCommandsTest, PasswordManagement) {
    makeBase();
    startOn(QStringLiteral("Alpha"));
    const QString Gestion = QStringLiteral("TFrm_GesMdp");
    const auto stored = [] {
        return IniReadString(QStringLiteral("Application"), QStringLiteral("SkinMask"));
    };

    // No password yet: the dialog opens at once; the new one is typed twice.
    dialogs->QueueText(Pass);
    choose(main->Dxb_Param, main->Dxb_Mdp);
    EXPECT_EQ(dialogsShown(), QStringList{Gestion});
    EXPECT_TRUE(MdpMatches(stored(), Pass));
    EXPECT_TRUE(MdpMatches(main->MdpCode.Stored(), Pass));
    emit main->Dxb_Param->aboutToShow();
    EXPECT_TRUE(main->Dxb_Extend->isVisible());

    // The current password first; then an empty entry confirmed with Enter twice keeps it.
    dialogs->Queue(MdpScriptAnswer(Pass));
    dialogs->QueueDefault();
    dialogs->QueueDefault();
    choose(main->Dxb_Param, main->Dxb_Mdp);
    EXPECT_EQ(dialogsShown(), (QStringList{CtrlMdp, Gestion, Message}));
    EXPECT_TRUE(MdpMatches(stored(), Pass));

    // A wrong current password: the dialog never opens.
    dialogs->Queue(MdpScriptAnswer(QStringLiteral("clé")));
    choose(main->Dxb_Param, main->Dxb_Mdp);
    EXPECT_EQ(dialogsShown(), QStringList{CtrlMdp});
    EXPECT_TRUE(MdpMatches(stored(), Pass));

    // Removing it is said with "Oui".
    dialogs->Queue(MdpScriptAnswer(Pass));
    dialogs->QueueText(QString());
    dialogs->QueueResult(mrYes);
    choose(main->Dxb_Param, main->Dxb_Mdp);
    EXPECT_EQ(dialogsShown(), (QStringList{CtrlMdp, Gestion, Message}));
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_FALSE(main->MdpCode.IsDefined());
    EXPECT_TRUE(dialogs->Problems().isEmpty()) << dialogs->Problems().join(u'\n').toStdString();
}

TEST_F(ProtectionCommandsTest, NoteOnAFullDiskStaysReadable) {
    const QString dir = home.path(QStringLiteral("Bases/Disque"));
    QDir().mkpath(dir);
    TTmpfs disk(dir, "256k");
    SKIP_UNLESS_MOUNTED(disk);
    MakeNotebook(home, QStringLiteral("Disque"),
                 {{"A", "Longue", QString(40000, u'x')}, {"A", "Courte", "court"}});
    startOn(QStringLiteral("Disque"));
    selectNote(QStringLiteral("A"), QStringLiteral("Longue"));
    const QByteArray before = TestHome::readFile(path("Disque", "A", "Longue", ".rtf"));
    const QStringList order = OrderLines(home, "Disque");
    ASSERT_TRUE(disk.FillLeaving(8192));

    switchShownNote();
    const QList<TShownDialog> shown = dialogs->Shown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].Text.contains(QStringLiteral("\" Longue \"")))
        << shown[0].Text.toStdString();
    EXPECT_EQ(TestHome::readFile(path("Disque", "A", "Longue", ".rtf")), before);
    EXPECT_FALSE(exists("Disque", "A", "Longue", ".cry"));
    EXPECT_EQ(OrderLines(home, "Disque"), order);
    EXPECT_FALSE(main->Dxb_Crypt->isChecked());
    EXPECT_EQ(main->CurrentNoteFile, path("Disque", "A", "Longue", ".rtf"));
    EXPECT_EQ(editorText().trimmed(), QString(40000, u'x'));
    closeMain();
}

// Every guarded command of the window asks through the one entry point, which puts the
// password question when the scope is "always ask"; refused, each leaves the base as it was.
TEST_F(ProtectionCommandsTest, EveryGuardedCommandAsksThroughAuthorise) {
    DefinePassword(Pass);
    MakeNotebook(
        home, QStringLiteral("Alpha"),
        {{"A", "Un", "texte un"}, {"A", "Secret", "caché", ".cry"}, {"B", "Deux", "deux"}});
    MakeNotebook(home, QStringLiteral("Coffre"), {{"C", "Trois", "texte trois", ".cry"}}, true);
    startOn(QStringLiteral("Alpha"));
    QList<TMdpAction> asked;
    QObject::connect(main.get(), &TFrm_Main::Authorising,
                     [&](TMdpAction action) { asked << action; });
    const auto trigger = [this](const char* name) {
        QAction* a = main->findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    };
    const struct {
        const char* what;
        TMdpAction action;
        std::function<void()> run;
    } cases[] = {
        {"open a protected note", TMdpAction::OpenNote,
         [&] { selectNote(QStringLiteral("A"), QStringLiteral("Secret")); }},
        // Once a protected note was refused, the note switch comes back with the next note.
        {"protect the shown note", TMdpAction::SwitchNote,
         [&] {
             selectNote(QStringLiteral("A"), QStringLiteral("Un"));
             dialogsShown();
             dialogs->QueueEscape();
             switchShownNote();
         }},
        {"protect a chapter", TMdpAction::SwitchChapterNotes, [&] { trigger("Dxb_MdpChap"); }},
        {"rename a chapter", TMdpAction::RenameChapter, [&] { trigger("Dxb_RenameBook"); }},
        {"delete a chapter", TMdpAction::DeleteChapter, [&] { trigger("Dxb_DelBook"); }},
        {"move a chapter", TMdpAction::MoveChapterOut, [&] { trigger("Dxb_MoveToBK"); }},
        {"print the notebook", TMdpAction::PrintNotebook, [&] { trigger("Dxb_PrintBook"); }},
        {"protect the notebook", TMdpAction::SwitchNotebook,
         [&] { choose(main->Dxb_Files, main->Dxb_SetBookProt); }},
        {"manage the password", TMdpAction::ManagePassword, [&] { trigger("Dxb_Mdp"); }},
        {"change the scope", TMdpAction::ChangeScope,
         [&] { QTest::keyClick(main->Dbg_Bk, Qt::Key_F9); }},
        // A plain note or chapter, into the protected notebook: the target asks.
        {"move a note into it", TMdpAction::MoveNoteInto,
         [&] {
             selectNote(QStringLiteral("B"), QStringLiteral("Deux"));
             dialogsShown();
             dialogs->QueueText(QStringLiteral("Coffre\nNouveau"));
             dialogs->QueueEscape();
             trigger("Dxb_NoteToBk");
         }},
        {"move a chapter into it", TMdpAction::MoveChapterInto,
         [&] {
             dialogsShown();
             dialogs->QueueText(QStringLiteral("Coffre"));
             dialogs->QueueClick(QStringLiteral("Déplacer vers..."));
             dialogs->QueueEscape();
             trigger("Dxb_MoveToBK");
         }},
        {"open a protected notebook", TMdpAction::OpenNotebook,
         [&] { selectNotebook(QStringLiteral("Coffre")); }},
        {"enter its password", TMdpAction::EnterNotebookPassword, [&] { trigger("Dxb_Prot"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The chapter A holds a protected note: every chapter command is guarded.
        dialogsShown();
        asked.clear();
        dialogs->QueueEscape();
        c.run();
        EXPECT_TRUE(asked.contains(c.action));
        EXPECT_TRUE(dialogsShown().contains(CtrlMdp));
    }
    EXPECT_EQ(OrderLines(home, "Alpha"),
              (QStringList{"A;Un;.rtf", "A;Secret;.cry", "B;Deux;.rtf"}));
    EXPECT_EQ(OrderLines(home, "Coffre"), QStringList{"C;Trois;.cry"});
    EXPECT_FALSE(TNotebookRef::Named(QStringLiteral("Alpha")).Protected());
    EXPECT_TRUE(exists("Coffre", "C", "Trois", ".cry"));
}
