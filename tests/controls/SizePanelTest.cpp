/*
 * Tests TLuSizePanel. Folding and unfolding fire before-events at once and after-events later,
 * delayed by F_AfterTempo, and a request made while an after-event is pending is dropped. The
 * tests also cover size floors, the tooltip hint, the help and undo buttons, vetoable title-bar
 * clicks and when the caption is bold.
 */
#include "SizePanelLu.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
// Each counter counts one of the four fold events; attach binds them through lambdas that capture
// this.
struct Counts {
    int beforeCollapse = 0, afterCollapse = 0, beforeExpand = 0, afterExpand = 0;
    void attach(TLuSizePanel& p) {
        p.OnBeforeCollapse = [this](QObject*) { ++beforeCollapse; };
        p.OnAfterCollapse = [this](QObject*) { ++afterCollapse; };
        p.OnBeforeExpand = [this](QObject*) { ++beforeExpand; };
        p.OnAfterExpand = [this](QObject*) { ++afterExpand; };
    }
};
} // namespace

TEST(SizePanel, ATogglePendingItsAfterEventDropsFurtherRequests) {
    TLuSizePanel panel;
    panel.SetF_ButtonPlace(TOrientation::orLeft);
    panel.SetF_AfterTempo(50);
    Counts n;
    n.attach(panel);
    panel.SetF_Collapsed(true);
    EXPECT_TRUE(panel.F_Collapsed());
    EXPECT_FALSE(panel.F_Expanded());
    // Twice in quick succession: the second request is dropped, not queued.
    panel.SetF_Collapsed(false);
    panel.ClickToggle();
    EXPECT_TRUE(panel.F_Collapsed());
    EXPECT_EQ(n.beforeExpand, 0);
    EXPECT_EQ(n.afterCollapse, 0);
    // The after-event comes from a timer of about 50 ms; 5000 is only an upper bound on the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return n.afterCollapse == 1; }, 5000));
    panel.SetF_Expanded(true);
    EXPECT_FALSE(panel.F_Collapsed());
    EXPECT_EQ(n.beforeExpand, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return n.afterExpand == 1; }, 5000));

    // A request from inside a toggle is dropped as well.
    panel.OnBeforeCollapse = [&](QObject*) { panel.SetF_Collapsed(false); };
    panel.SetF_Collapsed(true);
    EXPECT_TRUE(panel.F_Collapsed());

    // The same value changes nothing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return n.afterCollapse == 2; }, 5000));
    const int before = n.beforeExpand + n.afterCollapse;
    panel.SetF_Collapsed(true);
    QTest::qWait(80);
    EXPECT_EQ(n.beforeExpand + n.afterCollapse, before);
}

// With no after handlers there is nothing pending, so the second request is carried out at once.
TEST(SizePanel, WithoutAfterHandlersTogglesFollowEachOther) {
    TLuSizePanel panel;
    panel.SetF_Collapsed(true);
    panel.SetF_Collapsed(false);
    EXPECT_FALSE(panel.F_Collapsed());
}

TEST(SizePanel, SizesHaveTheirFloors) {
    TLuSizePanel panel;
    panel.SetF_ExpandedSize(204);
    panel.SetF_ButtonSize(24);
    // The expanded size changes by the same amount as the title bar: when the button goes from 24
    // to its floor of 16, the size goes from 209 to 201.
    EXPECT_EQ(panel.F_ExpandedSize(), 209); // grows with the title bar
    panel.SetF_ButtonSize(10);
    EXPECT_EQ(panel.F_ButtonSize(), 16);
    EXPECT_EQ(panel.F_ExpandedSize(), 201);
    panel.SetF_AfterTempo(20);
    // The after tempo has a floor of 50 ms.
    EXPECT_EQ(panel.F_AfterTempo(), 50);
    panel.SetF_ExpandedSize(12); // not above the title bar: kept as it was
    EXPECT_EQ(panel.F_ExpandedSize(), 201);

    EXPECT_EQ(panel.height(), 201);
    panel.SetF_Collapsed(true);
    EXPECT_EQ(panel.height(), 16);
    // The button place can change only while the panel is unfolded; with the button on the left,
    // the fold affects the width instead of the height.
    panel.SetF_ButtonPlace(TOrientation::orLeft); // only while unfolded
    EXPECT_EQ(panel.F_ButtonPlace(), TOrientation::orTop);
    panel.SetF_Collapsed(false);
    panel.SetF_ButtonPlace(TOrientation::orLeft);
    EXPECT_EQ(panel.width(), 201);
    panel.SetF_Collapsed(true);
    EXPECT_EQ(panel.width(), 16);
    EXPECT_EQ(panel.GlyphIndex(), 4 + 1 + 2);
}

TEST(SizePanel, TheHintShowsOnlyWhileFolded) {
    TLuSizePanel panel;
    // A hint of only spaces counts as blank and gives no tooltip.
    panel.SetHint(QStringLiteral("   "));
    panel.SetF_Collapsed(true);
    EXPECT_TRUE(panel.toolTip().isEmpty()); // blank
    const QString hint = QStringLiteral("Afficher / Masquer les chapitres du book ( F11 )");
    panel.SetHint(hint);
    EXPECT_EQ(panel.toolTip(), hint);
    panel.SetF_Collapsed(false);
    EXPECT_TRUE(panel.toolTip().isEmpty());
}

TEST(SizePanel, TheHelpButtonNeedsAHandlerAndNoUndoButton) {
    QWidget window;
    auto* panel = new TLuSizePanel(&window);
    // The window is shown first, because isVisible is true only when every ancestor is shown.
    window.show();
    panel->SetF_HelpVisible(true);
    EXPECT_FALSE(panel->HelpButton()->isVisible());
    int helped = 0;
    panel->SetHelpClick([&](QObject* sender) {
        // The handler receives the panel itself as sender.
        EXPECT_EQ(sender, panel);
        ++helped;
    });
    EXPECT_TRUE(panel->HelpButton()->isVisible());
    EXPECT_EQ(panel->HelpButton()->toolTip(),
              QStringLiteral("Afficher le minitexte d'aide associé ( F1 )"));
    QTest::mouseClick(panel->HelpButton(), Qt::LeftButton);
    EXPECT_EQ(helped, 1);
    panel->SetF_UndoBtnVisible(true);
    panel->SetUndoAvailable(true);
    EXPECT_TRUE(panel->UndoButton()->isVisible());
    // While shown, the undo button takes the help button's place.
    EXPECT_FALSE(panel->HelpButton()->isVisible());
    panel->SetF_Collapsed(true); // folded: no undo, so help comes back
    EXPECT_FALSE(panel->UndoButton()->isVisible());
    EXPECT_TRUE(panel->HelpButton()->isVisible());
}

TEST(SizePanel, TitleBarClicksAndTheCaptionStyle) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* panel = new TLuSizePanel(&window);
    auto* other = new QLineEdit(&window);
    auto* inside = new QLineEdit(panel->Content());
    layout->addWidget(panel);
    layout->addWidget(other);
    window.show();
    window.activateWindow();
    // The window must be active before the focus changes below can take effect.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget* bar = panel->findChild<QWidget*>(QStringLiteral("Pan_Button"));
    ASSERT_NE(bar, nullptr);

    EXPECT_TRUE(panel->CaptionIsBold()); // unfolded
    bool allow = false;
    // The handler can refuse a title-bar click by leaving the bool false.
    panel->OnButtonClick = [&](TLuSizePanel*, bool& a) { a = allow; };
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(40, 5));
    EXPECT_FALSE(panel->F_Collapsed()); // refused
    allow = true;
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(40, 5));
    EXPECT_TRUE(panel->F_Collapsed());
    // Folding hides the widgets put inside Content().
    EXPECT_FALSE(inside->isVisible());
    EXPECT_FALSE(panel->CaptionIsBold());
    panel->setFocus();
    // A folded caption is bold only while the panel has focus.
    EXPECT_TRUE(panel->CaptionIsBold()); // folded but focused
    other->setFocus();
    EXPECT_FALSE(panel->CaptionIsBold());

    panel->SetF_BoldOnSelect(false); // as the notebook list panel
    panel->SetF_Collapsed(false);
    EXPECT_FALSE(panel->CaptionIsBold());
    panel->SetF_CaptionFontStyle(fsBold); // as the chapter panel
    panel->SetF_Collapsed(true);
    // With fsBold as the caption style, the caption stays bold even while folded and even with
    // F_BoldOnSelect off.
    EXPECT_TRUE(panel->CaptionIsBold());
}
