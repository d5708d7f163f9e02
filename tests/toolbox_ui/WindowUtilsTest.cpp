#include "WindowUtils.h"
#include "ColorUtils.h"
#include "Glyphs.h"
#include "InputWatch.h"
#include "NumberFormat.h"
#include "SystemInfo.h"
#include "ToolboxVars.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A form at a known place: a panel holding an edit and a button, a bare label, a status bar.
struct TForm {
    QWidget window;
    QWidget* panel;
    QLineEdit* edit;
    QPushButton* button;
    QLabel* bare;
    QStatusBar* status;

    explicit TForm(QPoint at) {
        window.setGeometry(QRect(at, QSize(300, 220)));
        panel = new QWidget(&window);
        panel->setGeometry(10, 10, 200, 100);
        edit = new QLineEdit(panel);
        edit->setGeometry(10, 10, 100, 25);
        button = new QPushButton(QStringLiteral("Ok"), panel);
        button->setGeometry(10, 50, 100, 30);
        bare = new QLabel(QStringLiteral("nu"), &window);
        bare->setGeometry(220, 10, 60, 30);
        status = new QStatusBar(&window);
        status->setGeometry(0, 190, 300, 30);
        window.show();
    }
    QPoint at(QWidget* w) const { return w->mapToGlobal(QPoint(5, 5)); }
};

class Receiver : public QObject {
    Q_OBJECT
public:
    QUrl last;
public slots:
    void open(const QUrl& url) { last = url; }
};

} // namespace

TEST(BlendColor, StepsOfTheWayBetweenTwoColours) {
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    const QColor theme(58, 110, 165);
    struct TCase {
        QColor From, To;
        int Step, Steps;
        QColor Expected;
    };
    const TCase cases[] = {
        {white, black, 4, 8, QColor(127, 127, 127)},
        {white, black, 0, 8, white},
        {white, black, -3, 8, white},
        {white, black, 8, 8, black},
        {white, black, 9, 8, black},
        {white, black, 3, 0, black},
        {white, theme, 2, 8, QColor(205, 218, 232)}, // trunc(2 * (c - 255) / 8 + 255)
        {black, white, 1, 3, QColor(85, 85, 85)},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(BlendColor(c.From, c.To, c.Step, c.Steps), c.Expected)
            << c.Step << "/" << c.Steps;
}

TEST(WindowUtils, HintUnderMouseFollowsControlsOfTheForm) {
    ToolboxVars().Reset();
    ToolboxVars().DefaultHint = QStringLiteral("Plumo par défaut");
    TForm form(QPoint(50, 60));
    TForm other(QPoint(500, 60));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form.window));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other.window));
    SetHintLu(form.button, QStringLiteral("Valider|Valide la saisie et ferme"));
    SetHintLu(form.panel, QStringLiteral("Panneau|Les champs"));
    SetHintLu(other.button, QStringLiteral("Autre"));
    EXPECT_EQ(form.button->toolTip(), QStringLiteral("Valider"));

    struct TCase {
        const char* What;
        QPoint Point;
        QString Expected;
    };
    const TCase cases[] = {
        {"own hint, short part", form.at(form.button), QStringLiteral("Valider")},
        {"parent's hint", form.at(form.edit), QStringLiteral("Panneau")},
        {"no hint up the parents", form.at(form.bare), QString()},
        {"another form", other.at(other.button), QStringLiteral("Plumo par défaut")},
        {"outside every window", QPoint(1200, 700), QStringLiteral("Plumo par défaut")},
        {"point at 0", QPoint(0, 100), QStringLiteral("Plumo par défaut")},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(HintUnderMouse(&form.window, false, c.Point.x(), c.Point.y()), c.Expected)
            << c.What;
}

TEST(WindowUtils, ControlUnderMouseSkipsDisabledControlsUnlessAllowed) {
    TForm form(QPoint(50, 300));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form.window));
    form.button->setEnabled(false);
    const QPoint p = form.at(form.button);
    EXPECT_EQ(ControlUnderMouse(&form.window, true, p.x(), p.y()), form.button);
    EXPECT_EQ(ControlUnderMouse(&form.window, false, p.x(), p.y()), form.panel);
    const QPoint s = form.at(form.status);
    EXPECT_EQ(ControlUnderMouse(&form.window, false, s.x(), s.y()), form.status);
}

TEST(WindowUtils, ControlAtPosDeepFindsTheInnermostControl) {
    TForm form(QPoint(400, 300));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form.window));
    const QPoint inButton = form.button->mapTo(&form.window, QPoint(3, 3));
    EXPECT_EQ(ControlAtPosDeep(&form.window, false, inButton.x(), inButton.y()), form.button);
    EXPECT_EQ(ControlAtPosDeep(&form.window, false, 150, 20), form.panel); // panel, no child
    EXPECT_EQ(ControlAtPosDeep(&form.window, false, 295, 150), nullptr);

    form.panel->setEnabled(false);
    EXPECT_EQ(ControlAtPosDeep(&form.window, false, inButton.x(), inButton.y()), nullptr);
    EXPECT_EQ(ControlAtPosDeep(&form.window, true, inButton.x(), inButton.y()), form.button);
    form.window.hide();
    EXPECT_EQ(ControlAtPosDeep(&form.window, true, inButton.x(), inButton.y()), nullptr);
}

TEST(WindowUtils, HelpContextWalksUpTheParents) {
    ToolboxVars().Reset();
    QWidget window;
    auto* panel = new QWidget(&window);
    auto* edit = new QLineEdit(panel);
    SetHelpContext(&window, 1200);
    QWidget* control = edit;
    EXPECT_EQ(HelpContextOf(control, 5), 1200);
    EXPECT_EQ(control, &window); // the caller's reference moved along
    SetHelpContext(&window, 0);
    control = edit;
    EXPECT_EQ(HelpContextOf(control, 0), 1000); // DefaultHelpContext
    control = nullptr;
    EXPECT_EQ(HelpContextOf(control, 77), 77);
    SetHelpContext(edit, 9);
    control = edit;
    EXPECT_EQ(HelpContextOf(control, 77), 9);
    EXPECT_EQ(control, edit);
}

TEST(WindowUtils, FocusLaterGivesUpOnAHiddenControlAfterTwentyOneWaits) {
    QWidget window;
    auto* visible = new QLineEdit(&window);
    auto* hidden = new QLineEdit(&window);
    hidden->hide();
    auto* other = new QLineEdit(&window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    QApplication::processEvents();

    QElapsedTimer clock;
    clock.start();
    FocusLater(hidden, 10);
    EXPECT_GE(clock.elapsed(), 210);
    EXPECT_FALSE(hidden->hasFocus());

    clock.restart();
    FocusLater(visible, 10);
    QApplication::processEvents();
    EXPECT_LT(clock.elapsed(), 150);
    EXPECT_TRUE(visible->hasFocus());
}

TEST(WindowUtils, LockAndUnlockRedraw) {
    QWidget window;
    auto* child = new QLabel(QStringLiteral("x"), &window);
    window.show();
    LockRedraw(&window);
    EXPECT_FALSE(window.updatesEnabled());
    EXPECT_FALSE(child->updatesEnabled());
    UnlockRedraw(&window, true);
    EXPECT_TRUE(window.updatesEnabled());
    EXPECT_TRUE(child->updatesEnabled());
    EXPECT_TRUE(window.isVisible());
}

TEST(WindowUtils, KeysHeldDownAreSeenUntilReleased) {
    QWidget window;
    window.show();
    EXPECT_FALSE(KeyIsDown(Qt::Key_Escape));
    QTest::keyPress(&window, Qt::Key_Escape);
    EXPECT_TRUE(KeyIsDown(Qt::Key_Escape));
    EXPECT_FALSE(KeyIsDown(Qt::Key_A));
    QTest::keyRelease(&window, Qt::Key_Escape);
    EXPECT_FALSE(KeyIsDown(Qt::Key_Escape));
    QTest::keyPress(&window, Qt::Key_Control);
    EXPECT_TRUE(CtrlIsDown());
    QTest::keyRelease(&window, Qt::Key_Control);
    EXPECT_FALSE(CtrlIsDown());
}

TEST(WindowUtils, SetTopMostChangesOnlyTheStacking) {
    QWidget window;
    window.setGeometry(100, 100, 200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    SetTopMost(&window, true);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry(), QRect(100, 100, 200, 100));
    SetTopMost(&window, false);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window.isVisible());
}

TEST(WindowUtils, AppIsMinimizedFollowsTheMainWindow) {
    QWidget main;
    main.show();
    SetMainWindowLu(&main);
    EXPECT_FALSE(AppIsMinimized());
    main.showMinimized();
    EXPECT_TRUE(AppIsMinimized());
    SetMainWindowLu(nullptr);
}

TEST(Glyphs, ButtonsAndActionsTakeToolboxGlyphs) {
    QPushButton button;
    QAction action(nullptr);
    QLabel label;
    SetGlyphLu(&button, GlyphSortAscending);
    SetGlyphLu(&action, GlyphEnter);
    SetGlyphLu(&label, GlyphSortDescending); // left alone
    EXPECT_FALSE(button.icon().isNull());
    EXPECT_FALSE(action.icon().isNull());
    const QImage up = ToolboxGlyph(GlyphSortAscending).pixmap(16, 16).toImage();
    const QImage down = ToolboxGlyph(GlyphSortDescending).pixmap(16, 16).toImage();
    EXPECT_NE(up, down);
    EXPECT_TRUE(ToolboxGlyph(3).isNull());
}

TEST(SystemInfo, MailLinkKeepsSubjectAndBodyIntact) {
    Receiver receiver;
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &receiver, "open");
    EXPECT_TRUE(SendMailTo(QStringLiteral("lu@example.org"), QStringLiteral("Plumo & co ?"),
                           QStringLiteral("Bonjour, voilà 100% = fini")));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    EXPECT_EQ(receiver.last.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(receiver.last.path(), QStringLiteral("lu@example.org"));
    const QUrlQuery query(receiver.last);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Plumo & co ?"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
              QStringLiteral("Bonjour, voilà 100% = fini"));
}

TEST(SystemInfo, CentimetresToPixelsAndSystemName) {
    QScreen* screen = QGuiApplication::primaryScreen();
    EXPECT_EQ(CmToPixels(1, 2.537), qRound(screen->logicalDotsPerInchX()));
    EXPECT_EQ(CmToPixels(0, 2.537 * 2), qRound(screen->logicalDotsPerInchY() * 2));
    EXPECT_EQ(CmToPixels(0, 0), 0);
    EXPECT_FALSE(WindowsVersionName().isEmpty());
}

TEST(NumberFormat, PointAndSpaceWhateverTheLocale) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    struct TCase {
        double Value;
        int Decimals;
        const char* Expected;
    };
    const TCase cases[] = {{1234567.5, 2, "1 234 567.50"},
                           {-1234.5, 1, "-1 234.5"},
                           {999, 0, "999"},
                           {-0.004, 2, "0.00"},
                           {0.125, 2, "0.13"},
                           {1000, 3, "1 000.000"}};
    for (const TCase& c : cases)
        EXPECT_EQ(FormatFloatLu(c.Value, c.Decimals), QString::fromUtf8(c.Expected)) << c.Value;
    EXPECT_EQ(FormatFloatLu(1234.5, 1, false), QStringLiteral("1234.5"));
    EXPECT_EQ(FormatIntLu(-1234567), QStringLiteral("-1 234 567"));
    EXPECT_EQ(FormatCurrencyLu(1234.5), QStringLiteral("1 234.50 €"));
    EXPECT_EQ(FormatCurrencyLu(-1234.5), QStringLiteral("-1 234.50 €"));
    EXPECT_EQ(NumberLocale().toString(2.5), QStringLiteral("2.5"));
    QLocale::setDefault(saved);
}

#include "WindowUtilsTest.moc"
