// The main window's finish as a new user meets it: the splitters of the left side, the label
// of an empty tree, the insert key, the chapter order, the help window and the first hint.
#include "App_Texts.h"
#include "GridModel.h"
#include "Help_Frm.h"
#include "MainFixture.h"
#include "MainStatusBar.h"
#include "NoteEditor.h"
#include "PanelSplitter.h"
#include "Settings.h"
#include "SizePanelLu.h"
#include "StoreLayout.h"
#include "ZipArchive.h"
#include "dxDBGridLu.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

namespace {
// Adds no members: each test gets MainFixture's temporary home, its scripted dialogs and its
// window, and only the suite name differs.
class MainFinishTest : public MainFixture {};

// Turns an AppTexts UTF-16 literal into a QString so it can be compared with the text the window
// shows.
QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}
} // namespace

// The first start must show the default expanded sizes, 271 for the chapter panel and 204 for the
// notebook list, before any size has been stored.
TEST_F(MainFinishTest, SplitterSizesStartAtTheDefaultsAndSurviveARestart) {
    makeTwoNoteAlpha();
    start();
    EXPECT_EQ(main->Pan_Bk->F_ExpandedSize(), 271);
    EXPECT_EQ(main->Pan_List->F_ExpandedSize(), 204);

    // The chapter panel by the keyboard, the notebook list by the mouse.
    main->Spl_Bk->setFocus();
    // Three Right keys on the focused splitter each add KeyStep; the 301 expected after the
    // restart holds only with a KeyStep of 10, so 271 + 3 × 10.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(main->Spl_Bk, Qt::Key_Right);
    // The press, move and release all use the splitter's own centre as origin, so the list panel
    // grows by exactly the 40 pixels moved: 204 + 40 = 244.
    const QPoint grip = main->Spl_List->rect().center();
    QTest::mousePress(main->Spl_List, Qt::LeftButton, Qt::NoModifier, grip);
    QTest::mouseMove(main->Spl_List, grip + QPoint(0, 40));
    QTest::mouseRelease(main->Spl_List, Qt::LeftButton, Qt::NoModifier, grip + QPoint(0, 40));
    EXPECT_EQ(main->Pan_Bk->F_ExpandedSize(), 271 + 3 * TPanelSplitter::KeyStep);
    EXPECT_EQ(main->Pan_List->F_ExpandedSize(), 244);
    // Never so small that the list disappears.
    EXPECT_EQ(main->Spl_List->SetPanelSize(5), main->Spl_List->MinSize);
    main->Spl_List->SetPanelSize(244);

    // The sizes seen after the restart can only come from what the close stored, since the window
    // is built anew.
    closeMain();
    start();
    EXPECT_EQ(main->Pan_Bk->F_ExpandedSize(), 301);
    // The width is checked as well as the remembered size, so the stored value must also be
    // applied to the panel on start.
    EXPECT_EQ(main->Pan_Bk->width(), 301);
    EXPECT_EQ(main->Pan_List->F_ExpandedSize(), 244);
}

TEST_F(MainFinishTest, InsertSwitchesOverwritingAndTheStatusFollows) {
    makeTwoNoteAlpha();
    start();
    // Focus and key clicks are checked on an active window, so the test waits for activation
    // before it focuses the editor.
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    main->Chp_Rtf->setFocus();
    // Status panel 3 shows the typing mode: "INS" while inserting and "RFP" while overwriting.
    EXPECT_EQ(main->Stb_1->PanelText(3), QStringLiteral("INS"));
    QTest::keyClick(main->Chp_Rtf, Qt::Key_Insert);
    EXPECT_TRUE(main->Chp_Rtf->overwriteMode());
    EXPECT_EQ(main->Stb_1->PanelText(3), QStringLiteral("RFP"));
    // Typing now replaces the character after the caret.
    QTextCursor cursor = main->Chp_Rtf->textCursor();
    // With the caret at the start of "texte un", overwriting turns the first 't' into 'x' and
    // gives "xexte un"; inserting would have given "xtexte un".
    cursor.movePosition(QTextCursor::Start);
    main->Chp_Rtf->setTextCursor(cursor);
    QTest::keyClick(main->Chp_Rtf, Qt::Key_X);
    EXPECT_EQ(editorText(), QStringLiteral("xexte un"));
    QTest::keyClick(main->Chp_Rtf, Qt::Key_Insert);
    EXPECT_FALSE(main->Chp_Rtf->overwriteMode());
    EXPECT_EQ(main->Stb_1->PanelText(3), QStringLiteral("INS"));
}

TEST_F(MainFinishTest, EmptyTreeLabelSaysWhyItIsEmpty) {
    // A notebook without its order file is listed but not opened at the start.
    MakeNotebook(home, QStringLiteral("Gamma"), {{"G", "Un", "texte"}}, false, false);
    // With FirstInstall at 1 the start is not a first start, so it does not open the manual as it
    // does in MainWindowTest's FirstStartOpensTheManual.
    ASSERT_TRUE(IniWriteInt(QStringLiteral("Application"), QStringLiteral("FirstInstall"), 1));
    start();
    // No notebook was opened, so the label must say that none is open rather than that the base is
    // empty.
    ASSERT_TRUE(main->CurrentNotebook.isEmpty());
    EXPECT_TRUE(main->Lab_Vide->isVisible());
    EXPECT_EQ(main->Lab_Vide->text(), Text(AppTexts::LabNoneOpen));
    closeMain();

    // An empty base.
    ASSERT_TRUE(QDir(home.path(QStringLiteral("Bases/Gamma"))).removeRecursively());
    start();
    EXPECT_EQ(main->Lab_Vide->text(), Text(AppTexts::LabVide));
}

TEST_F(MainFinishTest, ReversingTheChapterOrderKeepsTheFocusedRowInView) {
    QList<TNoteSpec> notes;
    // The numbers are zero-padded to two digits ("Chapitre 07"), so the text order of the sixty
    // chapters matches their numbers.
    for (int i = 0; i < 60; ++i)
        notes.append({QStringLiteral("Chapitre %1").arg(i, 2, 10, QChar(u'0')), "Note", "texte"});
    notes.append({QStringLiteral("Chapitre au nom bien trop long pour la largeur du panneau"),
                  QStringLiteral("Une note au nom tout aussi long que celui de son chapitre"),
                  "texte"});
    MakeNotebook(home, QStringLiteral("Long"), notes);
    SetStartSettings(QStringLiteral("Long"));
    start();
    // Long names are cut to the tree's width, without a horizontal scroll bar besides.
    const int pages = main->Dbg_Bk->GridModel()->ColumnOfField(QStringLiteral("Page"));
    EXPECT_LE(main->Dbg_Bk->header()->sectionSize(pages), main->Dbg_Bk->viewport()->width());
    EXPECT_FALSE(main->Dbg_Bk->horizontalScrollBar()->isVisible());
    // A chapter near the end of sixty rows: reversing the order moves its row far from where it
    // was, so the view has to scroll to keep it.
    selectNote(QStringLiteral("Chapitre 55"), QStringLiteral("Note"));
    // True only when the whole rectangle of the focused row lies inside the visible viewport.
    const auto focusedInView = [this] {
        const QRect row = main->Dbg_Bk->visualRect(main->Dbg_Bk->currentIndex());
        return main->Dbg_Bk->viewport()->rect().contains(row);
    };
    ASSERT_TRUE(focusedInView());
    // Each click reverses the chapter order; the second click checks the way back as well.
    main->Nbt_Ordre->click();
    EXPECT_TRUE(focusedInView());
    main->Nbt_Ordre->click();
    EXPECT_TRUE(focusedInView());
}

TEST_F(MainFinishTest, HelpWindowShowsItsWholeTextAndClosesWhenLeft) {
    makeTwoNoteAlpha();
    start();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    for (QWidget* under : {static_cast<QWidget*>(main->Dbg_Bk->viewport()),
                           static_cast<QWidget*>(main->Nbt_CtrlSave)}) {
        SCOPED_TRACE(under->objectName().toStdString());
        // The F1 help depends on the control under the pointer, so the pointer is put on each
        // control's centre first.
        QCursor::setPos(under->mapToGlobal(under->rect().center()));
        ASSERT_TRUE(main->FormKeyDown(Qt::Key_F1, Qt::NoModifier));
        TFrm_Help* help = main->FormHelp1;
        ASSERT_TRUE(QTest::qWaitForWindowActive(help));
        // A scroll bar maximum of 0 in both directions means the whole help text fits without
        // scrolling.
        EXPECT_EQ(help->Browser()->verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(help->Browser()->horizontalScrollBar()->maximum(), 0);
        // Back to the main window: the help goes.
        main->activateWindow();
        // Hiding follows the activation event, so the check polls until the help window is gone.
        EXPECT_TRUE(QTest::qWaitFor([help] { return !help->isVisible(); }));
    }
}

TEST_F(MainFinishTest, HintPanelShowsTheStartHintAtOnce) {
    makeTwoNoteAlpha();
    start();
    // The pointer away from the window: nothing under it has a hint.
    QCursor::setPos(main->mapToGlobal(QPoint(-200, -200)));
    EXPECT_EQ(main->StatusHintText(), Text(AppTexts::DefaultHint));
}

TEST_F(MainFinishTest, ArchiveOpenedWithTheProgramIsOfferedForRestore) {
    makeTwoNoteAlpha();
    start();
    const QString archive = home.root() + QStringLiteral("/home/Téléchargements/Alpha_0007.hzp");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(archive).absolutePath()));
    // The archive holds Alpha's folder and its note A/Un, and is named after Alpha.
    ASSERT_TRUE(WriteArchive(archive, home.path(QStringLiteral("Bases/Alpha")),
                             {NotePath(home, QStringLiteral("Alpha"), {"A", "Un", ""})},
                             QStringLiteral("Alpha"))
                    .Ok());
    // Escape closes the restore dialog without restoring; the test only checks that the dialog was
    // offered.
    dialogs->QueueEscape();
    main->OfferRestoreOf(archive);
    ASSERT_EQ(dialogsShown(), QStringList({"TFrm_Restore"}));

    // A file that is not there asks nothing.
    main->OfferRestoreOf(archive + QStringLiteral(".absent"));
    EXPECT_TRUE(dialogsShown().isEmpty());
}
