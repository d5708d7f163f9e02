// The calculator window driven by its keys: sessions in both modes, the copies, the
// register panel, hiding and the settings.
#include "CalcUi_Texts.h"
#include "Calc_Frm.h"
#include "DialogResponder.h"
#include "Settings.h"
#include "TestHome.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Keys as the user types them: characters, and "<Enter>", "<Esc>", "<Up>", "<Down>", "<Del>",
// "<BS>", "<F1>", "<F3>" and with Ctrl "<^C>", "<^N>", "<^T>", "<^X>", "<^Del>".
void Type(QWidget* w, const QString& keys) {
    // Maps each bracketed name to its key and modifiers; names not listed here fail the test
    // through the ASSERT below.
    static const std::map<QString, std::pair<int, Qt::KeyboardModifiers>> named = {
        {"Enter", {Qt::Key_Return, Qt::NoModifier}},
        {"Esc", {Qt::Key_Escape, Qt::NoModifier}},
        {"Up", {Qt::Key_Up, Qt::NoModifier}},
        {"Down", {Qt::Key_Down, Qt::NoModifier}},
        {"Del", {Qt::Key_Delete, Qt::NoModifier}},
        {"F3", {Qt::Key_F3, Qt::NoModifier}},
        {"BS", {Qt::Key_Backspace, Qt::NoModifier}},
        {"^C", {Qt::Key_C, Qt::ControlModifier}},
        {"^N", {Qt::Key_N, Qt::ControlModifier}},
        {"^X", {Qt::Key_X, Qt::ControlModifier}},
        {"^Del", {Qt::Key_Delete, Qt::ControlModifier}},
        {"^T", {Qt::Key_T, Qt::ControlModifier}},
        {"F1", {Qt::Key_F1, Qt::NoModifier}}};
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys[i] == u'<') {
            // The name runs up to the next '>'; i then jumps to it so the loop resumes after the
            // bracket.
            const qsizetype end = keys.indexOf(u'>', i);
            const auto it = named.find(keys.mid(i + 1, end - i - 1));
            // ASSERT in a void helper only returns from Type; the test then goes on with the
            // remaining checks.
            ASSERT_NE(it, named.end()) << keys.toStdString();
            QTest::keyClick(w, Qt::Key(it->second.first), it->second.second);
            i = end;
        } else {
            // Any other character is sent as its Latin-1 key, so digits, operators and '.' type as
            // on the keyboard.
            QTest::keyClick(w, keys[i].toLatin1());
        }
    }
}

// Each test gets its own settings home and a scripted dialog recorder that collects the dialogs
// the window shows, so tests can count and read them.
class CalcWindowTest : public ::testing::Test {
protected:
    TestHome home;
    TScriptedDialogs dialogs;

    // A window in Mode, shown.
    std::unique_ptr<TFrm_Calc> open(TCalcMode mode) {
        auto calc = std::make_unique<TFrm_Calc>();
        // A new window starts in the mode read from the settings, so the mode button is clicked
        // only when that differs from the mode wanted.
        if (calc->Engine.CalcMode() != mode) calc->Nbt_Mode->click();
        calc->show();
        // Dialogs raised while opening are forgotten, so tests count only those their own keys
        // cause.
        dialogs->Clear();
        return calc;
    }
    // Reads the register panel as "name=value" lines; registers below T have an empty name, giving
    // lines like "=1".
    static QStringList registers(TFrm_Calc& calc) {
        QStringList lines;
        for (int i = 0; i < calc.Lbx_1->topLevelItemCount(); ++i)
            lines << calc.Lbx_1->topLevelItem(i)->text(0) + u'=' +
                         calc.Lbx_1->topLevelItem(i)->text(1);
        return lines;
    }
};

TEST_F(CalcWindowTest, SessionsInBothModesShowTheirResults) {
    struct Case {
        TCalcMode mode;
        const char* keys;
        const char* x;
        const char* y;
    };
    // Chp_1 shows X and Chp_Y shows Y. A fault replaces the X text with its message while Y keeps
    // 7. In RPN, % computes 5 * 2 / 100 = 0.1. In classic mode Return acts as "=", and Del clears
    // only X, so "9-4<Del>1" computes 9 - 1 = 8.
    const Case cases[] = {
        {TCalcMode::Rpn, "12<Enter>3+", "15", "0"},
        {TCalcMode::Rpn, "1<Enter>2<Enter>3", "3", "2"},
        {TCalcMode::Rpn, "7<Enter>0/", "Division par z\xe9ro", "7"},
        {TCalcMode::Rpn, "2<Enter>3/", "0.6667", "0"},
        {TCalcMode::Rpn, "5<Enter>2%", "0.1", "0"},
        {TCalcMode::Rpn, "1<Enter>2<Up>", "1", "0"},
        {TCalcMode::Rpn, "1<Enter>2<^X>", "1", "2"},
        {TCalcMode::Rpn, "7..5<BS>", "7.", "0"},
        {TCalcMode::Classic, "12+3<Enter>", "15", "0"},
        {TCalcMode::Classic, "12+3*2<Enter>", "30", "0"},
        {TCalcMode::Classic, "12+3", "3", "12"},
        {TCalcMode::Classic, "9-4<Del>1<Enter>", "8", "0"},
        {TCalcMode::Classic, "45<^Del>", "0", "0"},
    };
    for (const Case& c : cases) {
        auto calc = open(c.mode);
        Type(calc.get(), QString::fromLatin1(c.keys));
        // Both sides are turned into std::string so that a mismatch prints readable text.
        EXPECT_EQ(calc->Chp_1->text().toStdString(), QString::fromLatin1(c.x).toStdString())
            << c.keys;
        EXPECT_EQ(calc->Chp_Y->text().toStdString(), c.y) << c.keys;
    }
}

// The fault is shown in the display, not in a dialog. X keeps -4, so the next key, x², works from
// it and its result replaces the message.
TEST_F(CalcWindowTest, FaultShowsInTheDisplayAndTheNextKeyMendsIt) {
    auto calc = open(TCalcMode::Rpn);
    Type(calc.get(), QStringLiteral("4"));
    calc->Nbt_Pm->click();
    calc->Nbt_Sqrt->click();
    EXPECT_EQ(calc->Chp_1->text(), CalcFaultText(TCalcFault::InvalidOperation));
    EXPECT_EQ(calc->Engine.XValue(), -4);
    EXPECT_TRUE(dialogs->Shown().isEmpty());
    // X is still -4: squaring it shows 16.
    calc->Nbt_X2->click();
    EXPECT_EQ(calc->Chp_1->text(), QStringLiteral("16"));
}

// While X is 0, Ctrl+C leaves the clipboard as it was and Ctrl+N never calls InsertIntoNote. Once
// X is 2.5, each Ctrl+N passes "2.5" to the hook, and the window reacts to its answer. NoNote
// brings up one timed message, ReadOnly brings up nothing, and Inserted hides the calculator.
TEST_F(CalcWindowTest, CopiesNeedANonZeroX) {
    auto calc = open(TCalcMode::Classic);
    QStringList inserted;
    TCalcToNote answer = TCalcToNote::Inserted;
    calc->InsertIntoNote = [&](const QString& text) {
        inserted << text;
        return answer;
    };
    QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
    Type(calc.get(), QStringLiteral("<^C><^N>"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("avant"));
    EXPECT_TRUE(inserted.isEmpty());
    EXPECT_TRUE(calc->isVisible());

    Type(calc.get(), QStringLiteral("2.5<^C>"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("2.5"));

    // No note: the timed message, the calculator stays.
    answer = TCalcToNote::NoNote;
    Type(calc.get(), QStringLiteral("<^N>"));
    ASSERT_EQ(dialogs->Shown().size(), 1);
    EXPECT_EQ(dialogs->Last().Kind, QStringLiteral("DLGKEYTEMPO"));
    EXPECT_EQ(dialogs->Last().Text, QString::fromUtf16(CalcUiTexts::NoNoteShown));
    EXPECT_TRUE(calc->isVisible());
    // A read-only note: nothing at all.
    answer = TCalcToNote::ReadOnly;
    Type(calc.get(), QStringLiteral("<^N>"));
    EXPECT_EQ(dialogs->Shown().size(), 1);
    EXPECT_TRUE(calc->isVisible());
    // Inserted: the calculator hides.
    answer = TCalcToNote::Inserted;
    Type(calc.get(), QStringLiteral("<^N>"));
    EXPECT_EQ(inserted, QStringList({"2.5", "2.5", "2.5"}));
    EXPECT_FALSE(calc->isVisible());
}

// In classic mode, Up, Down, Ctrl+X and F3 leave the registers alone. The panel stays closed at
// width kWidth, and the stack buttons and the panel action are hidden.
TEST_F(CalcWindowTest, ClassicModeIgnoresTheStackKeys) {
    auto calc = open(TCalcMode::Classic);
    Type(calc.get(), QStringLiteral("7+8"));
    const QStringList before = registers(*calc);
    Type(calc.get(), QStringLiteral("<Up><Down><^X><F3>"));
    EXPECT_EQ(registers(*calc), before);
    EXPECT_EQ(calc->Chp_1->text(), QStringLiteral("8"));
    EXPECT_FALSE(calc->RegistersShown());
    EXPECT_EQ(calc->width(), TFrm_Calc::kWidth);
    for (QToolButton* b :
         {calc->Nbt_LastX, calc->Nbt_RotH, calc->Nbt_RotB, calc->Nbt_Xy, calc->Nbt_ShowStack})
        EXPECT_FALSE(b->isVisible()) << b->objectName().toStdString();
    EXPECT_FALSE(calc->Dxb_ShowStack->isVisible());
}

// RPN shows the Enter caption and a blank ClearAll as wide as Clx, with no fix label. Classic
// shows Enter as an icon with a hint, a ClearAll captioned "Clear" 97 pixels wide, and the fix
// label. The mode button's tooltip follows the mode action's text.
TEST_F(CalcWindowTest, ModesSetTheirCaptionsAndHints) {
    auto calc = open(TCalcMode::Rpn);
    EXPECT_EQ(calc->windowTitle(), QString::fromUtf16(CalcUiTexts::TitleRpn));
    EXPECT_EQ(calc->Nbt_Enter->text(), QString::fromUtf16(CalcUiTexts::EnterCaption));
    EXPECT_TRUE(calc->Nbt_ClearAll->text().isEmpty());
    EXPECT_EQ(calc->Nbt_ClearAll->width(), calc->Nbt_Clx->width());
    EXPECT_FALSE(calc->Lab_Fix->isVisible());
    EXPECT_EQ(calc->Dxb_Mode->text(), QString::fromUtf16(CalcUiTexts::ModeToClassic));
    EXPECT_EQ(calc->Nbt_Mode->toolTip(), calc->Dxb_Mode->text());

    calc->Dxb_Mode->trigger();
    EXPECT_EQ(calc->windowTitle(), QString::fromUtf16(CalcUiTexts::TitleClassic));
    EXPECT_TRUE(calc->Nbt_Enter->text().isEmpty());
    EXPECT_FALSE(calc->Nbt_Enter->icon().isNull());
    EXPECT_EQ(calc->Nbt_Enter->toolTip(), QString::fromUtf16(CalcUiTexts::EnterHintClassic));
    EXPECT_EQ(calc->Nbt_ClearAll->text(), QStringLiteral("Clear"));
    EXPECT_EQ(calc->Nbt_ClearAll->width(), 97);
    EXPECT_TRUE(calc->Lab_Fix->isVisible());
    EXPECT_EQ(calc->Dxb_Mode->text(), QString::fromUtf16(CalcUiTexts::ModeToRpn));
}

// F3 opens the panel and widens the window. Going to classic mode closes it, and coming back
// reopens it only if it was open in RPN mode.
TEST_F(CalcWindowTest, RegisterPanelTogglesTheWidthAndOutlivesClassicMode) {
    auto calc = open(TCalcMode::Rpn);
    EXPECT_EQ(calc->width(), TFrm_Calc::kWidth);
    Type(calc.get(), QStringLiteral("1<Enter>2<Enter>3<Enter>4<Enter>5<F3>"));
    EXPECT_TRUE(calc->Pan_P->isVisible());
    EXPECT_EQ(calc->width(), TFrm_Calc::kWidthWithRegisters);
    EXPECT_EQ(registers(*calc), QStringList({"X=5", "Y=4", "Z=3", "T=2", "=1"}));

    calc->Nbt_Mode->click();
    EXPECT_FALSE(calc->RegistersShown());
    EXPECT_EQ(calc->width(), TFrm_Calc::kWidth);
    calc->Nbt_Mode->click();
    EXPECT_TRUE(calc->RegistersShown());
    EXPECT_EQ(calc->width(), TFrm_Calc::kWidthWithRegisters);

    Type(calc.get(), QStringLiteral("<F3>"));
    EXPECT_EQ(calc->width(), TFrm_Calc::kWidth);
    // Closed in RPN mode, it stays closed across a change of mode.
    calc->Nbt_Mode->click();
    calc->Nbt_Mode->click();
    EXPECT_FALSE(calc->RegistersShown());
}

// Esc only hides: after showing again, X, Y and memory are intact, so "*" gives 6 * 7 = 42. The
// close action and minimizing hide as well. The hide after minimizing is awaited with qWaitFor
// instead of being checked at once.
TEST_F(CalcWindowTest, HidingKeepsXRegistersAndMemory) {
    auto calc = open(TCalcMode::Rpn);
    Type(calc.get(), QStringLiteral("6<Enter>7"));
    calc->Nbt_Mplus->click();
    Type(calc.get(), QStringLiteral("<Esc>"));
    EXPECT_FALSE(calc->isVisible());
    calc->show();
    EXPECT_EQ(calc->Chp_1->text(), QStringLiteral("7"));
    EXPECT_EQ(calc->Chp_Y->text(), QStringLiteral("6"));
    EXPECT_EQ(calc->Chp_M->text(), QStringLiteral("7"));
    Type(calc.get(), QStringLiteral("*"));
    EXPECT_EQ(calc->Chp_1->text(), QStringLiteral("42"));

    calc->Dxb_Close->trigger();
    EXPECT_FALSE(calc->isVisible());
    calc->show();
    calc->showMinimized();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !calc->isVisible(); }));
    calc->show();
    EXPECT_EQ(calc->Chp_1->text(), QStringLiteral("42"));
}

// Ctrl+T toggles the transparency action, lowering the opacity below 1 and then restoring it to 1,
// while the window stays visible.
TEST_F(CalcWindowTest, CtrlTFadesTheWindowWithoutACompositor) {
    auto calc = open(TCalcMode::Classic);
    Type(calc.get(), QStringLiteral("<^T>"));
    EXPECT_TRUE(calc->Dxb_CalcTrans->isChecked());
    EXPECT_LT(calc->windowOpacity(), 1.0);
    EXPECT_TRUE(calc->isVisible());
    Type(calc.get(), QStringLiteral("<^T>"));
    EXPECT_FALSE(calc->Dxb_CalcTrans->isChecked());
    EXPECT_EQ(calc->windowOpacity(), 1.0);
}

// The help hook is replaced so the text can be captured. The window it returns is hidden when Esc
// hides the calculator.
TEST_F(CalcWindowTest, F1ShowsTheMiniHelpUntilTheWindowHides) {
    auto calc = open(TCalcMode::Classic);
    QWidget helpWindow;
    QString shown;
    calc->ShowHelp = [&](const QString& text, const QPoint&) {
        shown = text;
        helpWindow.show();
        return &helpWindow;
    };
    Type(calc.get(), QStringLiteral("<F1>"));
    EXPECT_TRUE(shown.startsWith(QStringLiteral("[B]Calculatrice classique ou RPN[]")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("barre des tâches")));
    EXPECT_TRUE(helpWindow.isVisible());
    Type(calc.get(), QStringLiteral("<Esc>"));
    EXPECT_FALSE(helpWindow.isVisible());
}

// The block destroys the first window after Esc. The settings then hold mode 0 for RPN and 2
// decimals, which a new window reads back together with its title and its position. The panel that
// F3 opened is not restored, so the width is kWidth.
TEST_F(CalcWindowTest, ModeAndDecimalsAreKeptInTheSettings) {
    {
        auto calc = open(TCalcMode::Rpn);
        calc->Chp_Fix->setValue(2);
        Type(calc.get(), QStringLiteral("2<Enter>3/"));
        EXPECT_EQ(calc->Chp_1->text(), QStringLiteral("0.67"));
        calc->move(123, 77);
        Type(calc.get(), QStringLiteral("<F3><Esc>"));
    }
    EXPECT_EQ(IniReadInt(QStringLiteral("Calc"), QStringLiteral("Mode"), -1), 0);
    EXPECT_EQ(IniReadInt(QStringLiteral("Calc"), QStringLiteral("Fix"), -1), 2);
    TFrm_Calc again;
    EXPECT_EQ(again.Engine.CalcMode(), TCalcMode::Rpn);
    EXPECT_EQ(again.Chp_Fix->value(), 2);
    EXPECT_EQ(again.windowTitle(), QString::fromUtf16(CalcUiTexts::TitleRpn));
    // In its place, without the register panel.
    // (the offscreen platform's frame moves a restored window by a few pixels)
    EXPECT_LE((again.pos() - QPoint(123, 77)).manhattanLength(), 8)
        << again.x() << ',' << again.y();
    EXPECT_EQ(again.width(), TFrm_Calc::kWidth);
    EXPECT_TRUE(dialogs->Shown().isEmpty());
}

// The settings file points into a missing directory. The mode change and the decimals change each
// report one dialog naming that path, and the engine still takes the new decimals.
TEST_F(CalcWindowTest, SettingsThatCannotBeWrittenAreReported) {
    SetIniFileName(home.root() + QStringLiteral("/absent/Plumo.Ini"));
    TFrm_Calc calc;
    calc.Nbt_Mode->click();
    calc.Chp_Fix->setValue(6);
    SetIniFileName(QString());
    ASSERT_EQ(dialogs->Shown().size(), 2);
    for (const TShownDialog& d : dialogs->Shown())
        EXPECT_TRUE(d.Text.contains(QStringLiteral("absent"))) << d.Text.toStdString();
    // The calculator goes on in the new mode.
    EXPECT_EQ(calc.Engine.Decimals(), 6);
}

} // namespace
