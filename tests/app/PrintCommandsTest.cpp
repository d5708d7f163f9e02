// Printing from the main window: the shown note (menu "Notes", Ctrl+P in the editor) and the
// whole notebook (menu "Gestion des bloc-notes"), to the "PDF" entry so that no printer is
// needed, the PDF files read back with poppler's tools.
#include "CtrlMdp_Frm.h"
#include "DialogTypes.h"
#include "MainFixture.h"
#include "MdpScope.h"
#include "MessageForm_Frm.h"
#include "NoteEditor.h"
#include "PdfProbe.h"
#include "Tmpfs.h"
#include "dxDBGridLu.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

namespace {
const QString PrintDialog = QStringLiteral("TFrm_PrintNote");
const QString PdfDialog = QStringLiteral("Dlg_SavePdf");
const QString Pass = QStringLiteral("Clé");

class PrintCommandsTest : public MainFixture {
protected:
    QString pdf;

    void SetUp() override {
        MainFixture::SetUp();
        pdf = home.path(QStringLiteral("sortie.pdf"));
    }
    void startOn(const QString& notebook) {
        SetStartSettings(notebook);
        start();
        dialogsShown();
    }
    // A menu item chosen as the user does: the menu opens, then the item is clicked.
    void choose(QMenu* menu, QAction* item) {
        emit menu->aboutToShow();
        ASSERT_TRUE(item->isVisible() && item->isEnabled()) << item->objectName().toStdString();
        item->trigger();
    }
    // The print dialog answered with the PDF entry, then the file name.
    void queuePdf() {
        dialogs->QueueText(QStringLiteral("PDF"));
        dialogs->QueueText(pdf);
    }
    QString allText() const {
        QString text;
        for (int page = 1; page <= PdfPages(pdf); ++page)
            text += PdfPageText(pdf, page);
        return text;
    }
};
} // namespace

TEST_F(PrintCommandsTest, NoteFromTheNotesMenuGoesToPdfWithItsHeader) {
    MakeNotebook(home, QStringLiteral("Alpha"),
                 {{"A", "Un", "texte un"}, {"B", "Deux", "texte deux"}});
    startOn(QStringLiteral("Alpha"));
    selectNote(QStringLiteral("B"), QStringLiteral("Deux"));
    queuePdf();
    choose(main->Dxb_GesPg, main->Dxb_PrintPg);
    ASSERT_EQ(dialogs->Shown().size(), 2);
    EXPECT_EQ(dialogs->Shown()[0].Kind, PrintDialog);
    EXPECT_EQ(dialogs->Shown()[0].Title, QStringLiteral(" Imprimer  \"Deux\""));
    EXPECT_EQ(dialogs->Shown()[1].Kind, PdfDialog);
    EXPECT_TRUE(dialogs->Problems().isEmpty()) << dialogs->Problems().join(u'\n').toStdString();

    ASSERT_EQ(PdfPages(pdf), 1);
    const QString text = PdfPageText(pdf, 1);
    EXPECT_TRUE(text.contains(u"Alpha : B / Deux")) << text.toStdString();
    EXPECT_TRUE(text.contains(u"texte deux"));
    EXPECT_TRUE(text.contains(u"Page 1"));
    EXPECT_FALSE(text.contains(u"texte un"));
    EXPECT_TRUE(main->Chp_Work->document()->isEmpty());
    EXPECT_EQ(main->Chp_Rtf->toPlainText(), u"texte deux");
}

TEST_F(PrintCommandsTest, CtrlPInTheEditorAsksAndCancellingPrintsNothing) {
    MakeNotebook(home, QStringLiteral("Alpha"), {{"A", "Un", "texte un"}});
    startOn(QStringLiteral("Alpha"));
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    main->Chp_Rtf->setFocus();
    dialogs->QueueClick(QStringLiteral("Abandonner"));
    QTest::keyClick(main->Chp_Rtf, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(dialogsShown(), QStringList{PrintDialog});

    // The PDF file question cancelled: nothing written either.
    dialogs->QueueText(QStringLiteral("PDF"));
    dialogs->QueueEscape();
    QTest::keyClick(main->Chp_Rtf, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(dialogsShown(), QStringList({PrintDialog, PdfDialog}));
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_F(PrintCommandsTest, RightIndentOnScreenDoesNotNarrowThePrintedText) {
    const QString words = QStringLiteral("mot ").repeated(200).trimmed();
    MakeNotebook(home, QStringLiteral("Alpha"), {{"A", "Un", words}});
    startOn(QStringLiteral("Alpha"));
    QTextCursor cursor(main->Chp_Rtf->document());
    QTextBlockFormat indent;
    indent.setRightMargin(300);
    cursor.mergeBlockFormat(indent);
    queuePdf();
    choose(main->Dxb_GesPg, main->Dxb_PrintPg);

    double right = 0;
    for (const TPdfWord& w : PdfWords(pdf))
        if (w.Text == u"mot") right = qMax(right, w.XMax);
    const double paperRight = PdfPageSize(pdf).width() - 72;
    EXPECT_GT(right, paperRight - 40) << "the text runs to the right margin";
    EXPECT_LE(right, paperRight + 1);
    // The screen keeps its indent: the note was written with it and is shown with it.
    EXPECT_EQ(main->Chp_Rtf->document()->firstBlock().blockFormat().rightMargin(), 300);
}

TEST_F(PrintCommandsTest, NotebookWithAProtectedNoteGivesOnePdfOfEveryNote) {
    DefinePassword(Pass);
    MakeNotebook(home, QStringLiteral("Alpha"),
                 {{"A", "Un", "texte un"},
                  {"A", "Deux", "texte deux"},
                  {"B", "Trois", "texte secret", ".cry"},
                  {"B", "Quatre", "texte quatre"},
                  {"C", "Cinq", "texte cinq"}});
    startOn(QStringLiteral("Alpha"));
    dialogs->Queue(MdpScriptAnswer(Pass, MdpAlwaysAsk));
    queuePdf();
    dialogs->QueueResult(mrYes);
    choose(main->Dxb_Files, main->Dxb_PrintBook);
    EXPECT_EQ(dialogs->Shown().value(1).Title, QStringLiteral("Imprimer les notes de \" Alpha \""));
    EXPECT_EQ(dialogs->Shown().value(3).Text,
              QStringLiteral("Confirmez l'impression des 5 notes\ndu bloc-notes \" Alpha \"\n\n"
                             "( Attention : auminum 5 pages vont être imprimées )"));
    EXPECT_TRUE(dialogs->Shown().value(4).Text.startsWith(
        QStringLiteral("Impression du bloc-notes \" Alpha \"")));
    EXPECT_EQ(dialogsShown(), QStringList({QStringLiteral("TFrm_CtrlMdp"), PrintDialog, PdfDialog,
                                           QStringLiteral("DLGMESS"), QStringLiteral("DLGGAUGE")}));

    ASSERT_EQ(PdfPages(pdf), 5);
    const QStringList notes{"A / Un", "A / Deux", "B / Trois", "B / Quatre", "C / Cinq"};
    const QStringList texts{"texte un", "texte deux", "texte secret", "texte quatre", "texte cinq"};
    for (int page = 1; page <= 5; ++page) {
        const QString text = PdfPageText(pdf, page);
        EXPECT_TRUE(text.contains(QStringLiteral("Alpha : ") + notes[page - 1]))
            << text.toStdString();
        EXPECT_TRUE(text.contains(texts[page - 1])) << text.toStdString();
        EXPECT_TRUE(text.contains(u"Page 1")) << page;
    }
    EXPECT_EQ(main->Tag, 1);
    EXPECT_TRUE(main->Pan_BG->isEnabled());
}

TEST_F(PrintCommandsTest, RefusedPasswordOrConfirmationPrintsNothing) {
    DefinePassword(Pass);
    MakeNotebook(home, QStringLiteral("Alpha"),
                 {{"A", "Un", "texte un"}, {"B", "Trois", "texte secret", ".cry"}});
    startOn(QStringLiteral("Alpha"));
    dialogs->QueueEscape();
    choose(main->Dxb_Files, main->Dxb_PrintBook);
    EXPECT_EQ(dialogsShown(), QStringList{QStringLiteral("TFrm_CtrlMdp")});

    dialogs->Queue(MdpScriptAnswer(Pass, MdpAlwaysAsk));
    queuePdf();
    dialogs->QueueResult(mrNo);
    choose(main->Dxb_Files, main->Dxb_PrintBook);
    EXPECT_EQ(dialogsShown().size(), 4);
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

// Interrupting at the start leaves no file; after two of four notes, a PDF of those two.
TEST_F(PrintCommandsTest, InterruptedNotebookPrintLeavesAWholePdfOrNoneAndSaysWhich) {
    QList<TNoteSpec> notes;
    for (int i = 1; i <= 4; ++i)
        notes.append({QStringLiteral("A"), QStringLiteral("Note%1").arg(i),
                      QStringLiteral("texte %1").arg(i)});
    MakeNotebook(home, QStringLiteral("Alpha"), notes);
    startOn(QStringLiteral("Alpha"));
    for (const int stopAt : {0, 50}) {
        SCOPED_TRACE(stopAt);
        // "Abandonner" clicked once the bar shows StopAt percent (the note it announces is
        // being printed), so the next step asks and stops.
        bool clicked = false;
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (TMessageForm* form : main->findChildren<TMessageForm*>())
                if (form->ProgressBar && form->isVisible() &&
                    form->ProgressBar->value() >= stopAt) {
                    form->findChild<QPushButton*>(QStringLiteral("Btn1"))->click();
                    poll.stop();
                    clicked = true;
                }
        });
        poll.start();
        queuePdf();
        dialogs->QueueResult(mrYes);
        dialogs->QueueResult(mrYes); // "Abandonner le travail en cours ?"
        choose(main->Dxb_Files, main->Dxb_PrintBook);
        EXPECT_TRUE(clicked);
        const QString told = dialogs->Last().Text;
        dialogsShown();
        EXPECT_EQ(main->Tag, 1);
        EXPECT_TRUE(main->Pan_BG->isEnabled());
        if (stopAt == 0) {
            EXPECT_FALSE(QFileInfo::exists(pdf));
            EXPECT_EQ(told, u"Impression interrompue.\nAucune note n'a été imprimée : aucun "
                            u"fichier PDF n'a été écrit.");
        } else {
            ASSERT_EQ(PdfPages(pdf), 2) << told.toStdString();
            EXPECT_TRUE(told.endsWith(u"sortie.pdf \" contient les 2 premières notes."))
                << told.toStdString();
            EXPECT_TRUE(PdfPageText(pdf, 2).contains(u"texte 2"));
        }
    }
}

TEST_F(PrintCommandsTest, PdfThatCannotBeWrittenIsToldAndTheOldFileStays) {
    MakeNotebook(home, QStringLiteral("Alpha"),
                 {{"A", "Un", QStringLiteral("du texte ").repeated(3000)}});
    startOn(QStringLiteral("Alpha"));
    const auto printAndCheck = [&] {
        queuePdf();
        choose(main->Dxb_GesPg, main->Dxb_PrintPg);
        EXPECT_EQ(dialogs->Last().Kind, QStringLiteral("DLGMESS"));
        EXPECT_TRUE(dialogs->Last().Text.startsWith(u"Le fichier PDF \" "))
            << dialogs->Last().Text.toStdString();
        dialogsShown();
    };
    pdf = home.path(QStringLiteral("absent/sortie.pdf"));
    printAndCheck();
    EXPECT_FALSE(QFileInfo::exists(pdf));

    const QString dir = home.path(QStringLiteral("disque"));
    TTmpfs disk(dir, "64k");
    SKIP_UNLESS_MOUNTED(disk);
    pdf = dir + QStringLiteral("/sortie.pdf");
    const QByteArray old("%PDF ancien");
    home.writeFile(QStringLiteral("disque/sortie.pdf"), old);
    ASSERT_TRUE(disk.FillLeaving(4096));
    printAndCheck();
    EXPECT_EQ(TestHome::readFile(pdf), old);
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden),
              QStringList({"remplissage", "sortie.pdf"}));
}

TEST_F(PrintCommandsTest, CommandsSitInTheirMenusWithTheirTexts) {
    MakeNotebook(home, QStringLiteral("Alpha"), {{"A", "Un", "texte un"}});
    startOn(QStringLiteral("Alpha"));
    emit main->Dxb_Files->aboutToShow();
    EXPECT_TRUE(main->Dxb_PrintBook->isVisible());
    EXPECT_TRUE(main->Pop_Pg->actions().contains(main->Dxb_PrintPg));
    EXPECT_TRUE(main->Pop_NoBtn2->actions().contains(main->Dxb_PrintBook));
    EXPECT_EQ(main->Dxb_PrintPg->text(), u"Imprimer la note sélectionnée ( CTRL  + P )");
    EXPECT_EQ(main->Dxb_PrintBook->text(), u"Imprimer toutes les notes du bloc-notes sélectionné");

    // Not for the user manual.
    closeMain();
    MakeNotebook(home, QStringLiteral("User Manual"), {{"Aide", "Début", "bienvenue"}});
    startOn(QStringLiteral("User Manual"));
    emit main->Dxb_Files->aboutToShow();
    EXPECT_FALSE(main->Dxb_PrintBook->isVisible());
    EXPECT_TRUE(main->Dxb_PrintPg->isEnabled());
}
