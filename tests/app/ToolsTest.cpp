// The "Outils" menu of the main window: where the calculator is found, and its copy into
// the note.
#include "App_Texts.h"
#include "CalcUi_Texts.h"
#include "Calc_Frm.h"
#include "MainFixture.h"
#include "NoteEditor.h"
#include "PanelLu.h"
#include "dxDBGridLu.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {
class ToolsTest : public MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        makeTwoNoteAlpha();
    }
    void altK() { QTest::keyClick(main->Chp_Rtf, Qt::Key_K, Qt::AltModifier); }
};
} // namespace

TEST_F(ToolsTest, CalculatorIsInTheToolsMenuOnTheBarAndOnAltK) {
    start();
    const QList<QAction*> menus = main->Main->actions();
    const qsizetype files = menus.indexOf(main->Dxb_Files->menuAction());
    ASSERT_GE(files, 0);
    ASSERT_LT(files + 1, menus.size());
    EXPECT_EQ(menus[files + 1], main->Dxb_Tools->menuAction());
    // The menu bar adds the Alt letter.
    EXPECT_EQ(main->Dxb_Tools->title(), QStringLiteral("&Outils"));
    EXPECT_TRUE(main->Dxb_Tools->actions().contains(main->Dxb_Calc));
    EXPECT_EQ(main->Dxb_Calc->text(), QString::fromUtf16(AppTexts::CalcItem));
    const QList<QAction*> bar = main->Mnu_Pg->actions();
    EXPECT_EQ(bar.indexOf(main->Dxb_Calc), bar.indexOf(main->Dxb_Base2) + 2);

    // The menu item creates the window; Alt+K shows the same one again, with its state.
    main->Dxb_Calc->trigger();
    TFrm_Calc* calc = main->Frm_Calc;
    ASSERT_NE(calc, nullptr);
    EXPECT_TRUE(calc->isVisible());
    EXPECT_EQ(calc->parent(), main.get());
    QTest::keyClicks(calc, QStringLiteral("42"));
    QTest::keyClick(calc, Qt::Key_Escape);
    EXPECT_FALSE(calc->isVisible());
    altK();
    EXPECT_EQ(main->Frm_Calc, calc);
    EXPECT_TRUE(calc->isVisible());
    EXPECT_EQ(calc->Chp_1->text(), QStringLiteral("42"));

    // From the tree as well.
    calc->hide();
    QTest::keyClick(main->Dbg_Bk, Qt::Key_K, Qt::AltModifier);
    EXPECT_TRUE(calc->isVisible());

    // Nothing while the window is busy.
    calc->hide();
    main->Tag = 0;
    altK();
    main->Tag = 1;
    EXPECT_FALSE(calc->isVisible());
}

TEST_F(ToolsTest, CtrlNInsertsIntoTheNoteWhichIsWrittenBack) {
    start();
    selectNote(QStringLiteral("A"), QStringLiteral("Deux"));
    QTextCursor cursor = main->Chp_Rtf->textCursor();
    cursor.movePosition(QTextCursor::End);
    main->Chp_Rtf->setTextCursor(cursor);
    altK();
    TFrm_Calc* calc = main->Frm_Calc;
    ASSERT_NE(calc, nullptr);
    if (calc->Engine.CalcMode() != TCalcMode::Classic) calc->Nbt_Mode->click();
    QTest::keyClicks(calc, QStringLiteral("12+3"));
    QTest::keyClick(calc, Qt::Key_Return);
    QTest::keyClick(calc, Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(calc->isVisible());
    EXPECT_EQ(editorText(), QStringLiteral("texte deux15"));
    EXPECT_TRUE(main->EditorModified());

    // Leaving the note writes it, as after typing.
    selectNote(QStringLiteral("A"), QStringLiteral("Un"));
    EXPECT_EQ(NoteFileText(NotePath(home, QStringLiteral("Alpha"), {"A", "Deux", {}})).trimmed(),
              QStringLiteral("texte deux15"));
    EXPECT_TRUE(dialogsShown().isEmpty());
}

TEST_F(ToolsTest, CopyIntoTheNoteNeedsAWritableNoteOnScreen) {
    start();
    selectNote(QStringLiteral("A"), QStringLiteral("Un"));
    main->Dxb_Calc->trigger();
    TFrm_Calc* calc = main->Frm_Calc;
    QTest::keyClicks(calc, QStringLiteral("7"));

    main->Chp_Rtf->setReadOnly(true);
    calc->Nbt_ToNote->click();
    EXPECT_EQ(editorText(), QStringLiteral("texte un"));
    EXPECT_TRUE(calc->isVisible());
    EXPECT_TRUE(dialogsShown().isEmpty());
    main->Chp_Rtf->setReadOnly(false);

    main->Pan_Text->hide();
    calc->Nbt_ToNote->click();
    EXPECT_EQ(editorText(), QStringLiteral("texte un"));
    ASSERT_EQ(dialogs->Shown().size(), 1);
    EXPECT_EQ(dialogs->Last().Text, QString::fromUtf16(CalcUiTexts::NoNoteShown));
    EXPECT_FALSE(main->EditorModified());
}
