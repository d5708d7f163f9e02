/*
 * Checks the calculator engine through its text keys: how numbers are formatted and read back, the
 * RPN register stack, left-to-right chaining in classic mode, unary operations, faults, typing,
 * memory, mode changes and saved settings. Each test builds a fresh TCalcEngine with Calc and
 * feeds it a space-separated key string through Press, which hands each word to ApplyCalcKey. It
 * then inspects the registers, X, the display text, the entry state or the fault of the last key.
 * Case tables keep each key string beside its expected outcome, and the key string is streamed
 * into every failed expectation so the broken case can be identified.
 */
#include "CalcEngine.h"
#include "CalcKeys.h"
#include "CalcNumber.h"
#include "TestHome.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
// Feeds space-separated keys; returns the fault of the last key.
TCalcFault Press(TCalcEngine& e, const char* keys) {
    // Starts at None so that an empty or all-blank key string reports no fault.
    TCalcFault fault = TCalcFault::None;
    // SkipEmptyParts keeps doubled spaces from producing an empty key, which ApplyCalcKey refuses
    // as unknown (see UnknownKeysAreRefused).
    for (const QString& key : QString::fromUtf8(keys).split(u' ', Qt::SkipEmptyParts)) {
        const bool known = ApplyCalcKey(e, key, fault);
        // An unknown key fails the test but does not stop the loop, so the later keys still run.
        EXPECT_TRUE(known) << key.toStdString();
    }
    return fault;
}

// The mode is set after default construction, which starts in Classic (see
// DecimalsAndModeAreKeptInTheSettings), so every test states its mode explicitly.
TCalcEngine Calc(TCalcMode mode) {
    TCalcEngine e;
    e.SetMode(mode);
    return e;
}

// Makes the first piece a QString so that the following + operators with const char* build a
// QString.
QString Keys(const char* keys) {
    return QString::fromUtf8(keys);
}
} // namespace

// The cases pin the rule down: numbers are rounded to 15 significant digits, the plain form is
// used from 1E-5 up to 15 integer digits, and otherwise an exponent with "E" and no plus sign is
// used. For example, 1234567890123456 has 16 digits and becomes 1.23456789012346E15. Likewise
// 0.00001 stays plain while 0.000001 becomes 1E-6, and 0.1 + 0.2 (0.30000000000000004) rounds to
// 0.3.
TEST(CalcNumber, GeneralFormatWithFifteenDigitsAndExponentRule) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1.5, "1.5"},
        {100, "100"},
        {-42, "-42"},
        {2.0 / 3.0, "0.666666666666667"},
        {0.1 + 0.2, "0.3"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.0, "999999999999999"},
        {1234567890123456.0, "1.23456789012346E15"},
        {1e20, "1E20"},
        {0.00001, "0.00001"},
        {0.000001, "1E-6"},
        {-2.5e-7, "-2.5E-7"},
        {9.9999999999999999e14, "1E15"}, // rounding to 15 digits carries into the exponent
    };
    // Compares exact strings, so a trailing zero or a "+" in the exponent would fail.
    for (const auto& c : cases)
        EXPECT_EQ(FormatCalcNumber(c.value), QString::fromLatin1(c.text)) << c.text;
}

// Formatting and then reading must give the same double even at the extremes. This includes the
// largest double, whose 15-digit text 1.79769313486232E308 lies above the maximum. A comma is not
// a decimal separator: "3,5" reads as 35. A lone "-" or "-0." reads as 0.
TEST(CalcNumber, ReadsBackItsOwnExponentsAndOtherTextsTolerantly) {
    // The result is narrowed to double so that it can equal the original double exactly;
    // ReadCalcNumber is compared against a long double literal (12.5L) just below.
    for (double v : {1e20, -2.5e-7, 1.23456789012346e15, 1e-300, 1.7976931348623157e308})
        EXPECT_EQ(static_cast<double>(ReadCalcNumber(FormatCalcNumber(v))), v)
            << FormatCalcNumber(v).toStdString();
    EXPECT_EQ(ReadCalcNumber(u"3,5"), 35);
    EXPECT_EQ(ReadCalcNumber(u"12.5"), 12.5L);
    EXPECT_EQ(ReadCalcNumber(u"-"), 0);
    EXPECT_EQ(ReadCalcNumber(u"-0."), 0);
}

// Registers are listed X, Y, Z, T, then any deeper ones. A fifth non-zero value is kept below T,
// but a zero pushed below T is dropped, which is why one case gives five registers and another
// gives four. For example, in "2 enter 3 + 4" the result 5 sits in X until typing 4 pushes it into
// Y.
TEST(CalcEngine, RpnStack) {
    const struct {
        const char* keys;
        QList<double> registers;
    } cases[] = {
        {"1.5 enter 2 +", {3.5, 0, 0, 0}},
        {"7 enter 2 -", {5, 0, 0, 0}},
        {"1 enter 2 enter 3 enter 4 enter 5", {5, 4, 3, 2, 1}},
        {"1 enter 2 enter 3 enter 4 enter 5 +", {9, 3, 2, 1}},
        {"2 enter 3 enter 4 enter 5", {5, 4, 3, 2}}, // the zero pushed below T is dropped
        {"2 enter 3 + 4", {4, 5, 0, 0}},             // a result is pushed by the next number
        {"2 enter 4", {4, 2, 0, 0}},                 // the copy made by Enter is replaced
        {"3 enter 4 + lastx", {4, 7, 0, 0}},
        {"1 enter 2 enter 3 enter 4 up", {3, 2, 1, 4}},
        {"1 enter 2 enter 3 enter 4 down", {1, 4, 3, 2}},
        {"1 enter 2 enter 3 enter 4 enter 5 up", {4, 3, 2, 5, 1}}, // deeper registers stay
        {"2 enter 3 x~y", {2, 3, 0, 0}},
        {"2 enter pi *", {2 * M_PI, 0, 0, 0}},
        {"5 m+ m+ mr", {10, 0, 0, 0}},
        {"3 enter 4 enter 5 clear", {0, 0, 0, 0}},
    };
    // A fresh engine per case keeps the stack, LastX and memory from leaking between cases.
    for (const auto& c : cases) {
        TCalcEngine e = Calc(TCalcMode::Rpn);
        EXPECT_EQ(Press(e, c.keys), TCalcFault::None) << c.keys;
        EXPECT_EQ(e.Registers(), c.registers) << c.keys;
        // XValue must agree with the first register.
        EXPECT_EQ(e.XValue(), c.registers[0]) << c.keys;
    }
}

TEST(CalcEngine, TwoOperandResultsInBothModes) {
    // Each case is run as "y enter x op" in RPN and "y op x =" in classic mode.
    const struct {
        const char* y;
        const char* x;
        const char* op;
        double result;
    } cases[] = {
        {"12", "3", "+", 15},       {"7", "2", "-", 5},
        {"2.5", "4", "*", 10},      {"1", "4", "/", 0.25},
        {"200", "15", "%", 30},     {"3", "5", "moy", 4},
        {"17", "5", "div", 3},      {"17", "5", "mod", 2},
        {"17 chs", "5", "mod", -2}, {"17", "5 chs", "mod", 2},
        {"17 chs", "5", "div", -3}, {"2", "3.9", "y^x", std::pow(2.0, 3.9)},
        {"2", "1 chs", "y^x", 0.5}, {"5", "0", "y^x", 1},
        {"0", "3", "y^x", 0},       {"9", "0.5", "y^x", 3},
    };
    // Both engines are checked in the same iteration, so one table proves that the two modes
    // compute the same results.
    for (const auto& c : cases) {
        TCalcEngine rpn = Calc(TCalcMode::Rpn);
        // For instance {"17 chs", "5", "div"} becomes "17 chs enter 5 div". It gives -3, so div
        // truncates toward zero, and the matching mod gives -2, taking the sign of the dividend.
        const QString rpnKeys = Keys(c.y) + " enter " + c.x + ' ' + c.op;
        EXPECT_EQ(Press(rpn, rpnKeys.toUtf8()), TCalcFault::None) << rpnKeys.toStdString();
        EXPECT_DOUBLE_EQ(rpn.XValue(), c.result) << rpnKeys.toStdString();
        // After an RPN operation the entry state is Push, so the next digit lifts the result into
        // Y instead of overwriting it.
        EXPECT_EQ(rpn.EntryState(), TEntryState::Push);

        TCalcEngine classic = Calc(TCalcMode::Classic);
        const QString classicKeys = Keys(c.y) + ' ' + c.op + ' ' + c.x + " =";
        EXPECT_EQ(Press(classic, classicKeys.toUtf8()), TCalcFault::None)
            << classicKeys.toStdString();
        EXPECT_DOUBLE_EQ(classic.XValue(), c.result) << classicKeys.toStdString();
        // In classic mode "=" empties Y and the pending operation, and Replace makes the next
        // digit start a new number.
        EXPECT_EQ(classic.YValue(), 0);
        EXPECT_EQ(classic.PendingOp(), TCalcOp::None);
        EXPECT_EQ(classic.EntryState(), TEntryState::Replace);
    }
}

// An operator key first completes the waiting one, so "12 + 3 * 2 =" computes (12 + 3) * 2 = 30,
// not 18.
TEST(CalcEngine, ClassicChainsLeftToRight) {
    const struct {
        const char* keys;
        double x;
        const char* display;
    } cases[] = {
        {"12 + 3 * 2 =", 30, "30"},
        {"12 + 3 * 2", 2, "2"},     // first term 15 waits in Y
        {"12 * clear 5 =", 5, "5"}, // Clear forgets the waiting operation
        {"3 m+ clx 12 + mr", 15, "15"},
        {"12 + 3 = =", 15, "15"}, // "=" with nothing waiting changes nothing
        {"pi", M_PI, "3.1416"},
    };
    for (const auto& c : cases) {
        TCalcEngine e = Calc(TCalcMode::Classic);
        EXPECT_EQ(Press(e, c.keys), TCalcFault::None) << c.keys;
        EXPECT_EQ(e.XValue(), c.x) << c.keys;
        EXPECT_EQ(e.DisplayText(), QString::fromLatin1(c.display)) << c.keys;
        // Classic mode only ever uses X and Y; Z and T must stay 0.
        EXPECT_EQ(e.Registers().mid(2), (QList<double>{0, 0})) << c.keys;
    }
    // After "12 + 3 *" the completed 15 waits in Y, Multiply is pending and X shows 0 until a
    // number is typed.
    TCalcEngine e = Calc(TCalcMode::Classic);
    Press(e, "12 + 3 *");
    EXPECT_EQ(e.Registers(), (QList<double>{0, 15, 0, 0}));
    EXPECT_EQ(e.PendingOp(), TCalcOp::Multiply);
    EXPECT_EQ(e.DisplayText(), QStringLiteral("0"));
}

// The cases show that x! truncates its argument (3.7 gives 3! = 6). A negative argument gives 1.
// 170! is the largest that fits, while 171! and above give 0 without a fault. A result such as 1/2
// under fix=2 shows "0.5", without a padding zero.
TEST(CalcEngine, UnaryOperations) {
    const struct {
        const char* keys;
        double x;
        const char* display;
    } cases[] = {
        {"5 x!", 120, "120"},
        {"3.7 x!", 6, "6"},
        {"4 chs x!", 1, "1"},
        {"0 x!", 1, "1"},
        {"170 x!", 7.257415615307999e306, "7.257415615308E306"},
        {"171 x!", 0, "0"},
        {"200 x!", 0, "0"},
        {"4 1/x", 0.25, "0.25"},
        {"3 x^2", 9, "9"},
        {"3 x^3", 27, "27"},
        {"16 sqrt", 4, "4"},
        {"fix=0 1234.5678 int", 1234, "1234"},
        {"fix=2 2.75 chs frc", -0.75, "-0.75"},
        {"fix=0 2.345678 rnd", 2.35, "2.35"}, // shown whole, not to the decimals
        {"fix=2 2 1/x", 0.5, "0.5"},
        {"sqrt", 0, "0"}, // a zero X is left alone
    };
    for (const auto& c : cases) {
        TCalcEngine e = Calc(TCalcMode::Rpn);
        EXPECT_EQ(Press(e, c.keys), TCalcFault::None) << c.keys;
        EXPECT_DOUBLE_EQ(e.XValue(), c.x) << c.keys;
        EXPECT_EQ(e.DisplayText(), QString::fromLatin1(c.display)) << c.keys;
    }
    // sqrt records its operand 16 in LastX and leaves Push. With X cleared to zero, sqrt leaves
    // LastX at 16 and the state at Typing, so nothing was applied.
    TCalcEngine e = Calc(TCalcMode::Rpn);
    Press(e, "16 sqrt");
    EXPECT_EQ(e.LastX(), 16);
    EXPECT_EQ(e.EntryState(), TEntryState::Push);
    Press(e, "clx sqrt");
    EXPECT_EQ(e.LastX(), 16);
    EXPECT_EQ(e.EntryState(), TEntryState::Typing);

    // 1/x of a value too small to invert gives 0 instead of a failure.
    TCalcEngine tiny = Calc(TCalcMode::Classic);
    // Types "0." followed by 322 zeros and a 5, that is 5E-323, as one number. Its reciprocal,
    // about 2E322, lies beyond the double range.
    Press(tiny, ("0." + QByteArray(322, '0') + "5").constData());
    ASSERT_GT(tiny.XValue(), 0);
    EXPECT_EQ(Press(tiny, "1/x"), TCalcFault::None);
    EXPECT_EQ(tiny.XValue(), 0);
    EXPECT_EQ(tiny.DisplayText(), QStringLiteral("0"));
    EXPECT_EQ(tiny.EntryState(), TEntryState::Replace);
}

// A faulting key must leave X, Y and the text shown in X as they were. The fault is only reported
// through the returned value.
TEST(CalcEngine, FaultsLeaveXAndItsDisplay) {
    // e20 is 1E20 and e200 is 1E200; squaring or cubing e200 goes past the largest double, giving
    // Overflow.
    const QByteArray e20 = "1" + QByteArray(20, '0');
    const QByteArray e200 = "1" + QByteArray(200, '0');
    const struct {
        TCalcMode mode;
        QByteArray setup;
        const char* key;
        TCalcFault fault;
        bool yTakenOut;
    } cases[] = {
        {TCalcMode::Rpn, "7 enter 0", "/", TCalcFault::DivisionByZero, false},
        {TCalcMode::Rpn, "17 enter 0", "mod", TCalcFault::DivisionByZero, false},
        {TCalcMode::Rpn, "17 enter 0.5", "div", TCalcFault::DivisionByZero, false},
        {TCalcMode::Classic, "12 / 0", "=", TCalcFault::DivisionByZero, false},
        {TCalcMode::Classic, "12 mod 0.5", "+", TCalcFault::DivisionByZero, false},
        {TCalcMode::Rpn, "4 chs", "sqrt", TCalcFault::InvalidOperation, false},
        {TCalcMode::Rpn, e200, "x^2", TCalcFault::Overflow, false},
        {TCalcMode::Rpn, e200, "x^3", TCalcFault::Overflow, false},
        {TCalcMode::Rpn, "0 enter 1 chs", "y^x", TCalcFault::InvalidOperation, false},
        {TCalcMode::Rpn, "8 chs enter 0.5", "y^x", TCalcFault::InvalidOperation, false},
        {TCalcMode::Rpn, "10 enter 400", "y^x", TCalcFault::Overflow, false},
        {TCalcMode::Classic, e200 + " * " + e200, "=", TCalcFault::Overflow, false},
        // DIV and MOD take Y out before the integer conversion fails.
        {TCalcMode::Rpn, e20 + " enter 3", "div", TCalcFault::InvalidOperation, true},
        {TCalcMode::Rpn, "3 enter " + e20, "mod", TCalcFault::InvalidOperation, true},
    };
    for (const auto& c : cases) {
        TCalcEngine e = Calc(c.mode);
        Press(e, c.setup.constData());
        QList<double> registers = e.Registers();
        const QString display = e.DisplayText();
        // When Y was already taken out, the old Z has moved into Y, so the expected list drops its
        // second entry before X and the new Y are compared.
        if (c.yTakenOut) registers.removeAt(1);
        // Setup strings are cut to 40 characters so that the 201-digit numbers do not flood the
        // failure messages.
        EXPECT_EQ(Press(e, c.key), c.fault) << c.setup.left(40).constData() << ' ' << c.key;
        EXPECT_EQ(e.Registers().mid(0, 2), registers.mid(0, 2)) << c.setup.left(40).constData();
        EXPECT_EQ(e.DisplayText(), display) << c.setup.left(40).constData();
    }
    // Even a failed unary operation stores its operand in LastX: -4 here.
    TCalcEngine e = Calc(TCalcMode::Rpn);
    EXPECT_EQ(Press(e, "4 chs sqrt"), TCalcFault::InvalidOperation);
    EXPECT_EQ(e.LastX(), -4);
    // The fault texts are the French messages that the window shows in place of X.
    EXPECT_EQ(CalcFaultText(TCalcFault::InvalidOperation),
              QStringLiteral("Opération en virgule flottante incorrecte"));
    EXPECT_EQ(CalcFaultText(TCalcFault::Overflow),
              QStringLiteral("Débordement en virgule flottante"));
    EXPECT_EQ(CalcFaultText(TCalcFault::DivisionByZero), QStringLiteral("Division par zéro"));

    // A failed "=" keeps the operation waiting: correcting X completes it.
    TCalcEngine classic = Calc(TCalcMode::Classic);
    // After the failed "=", Divide is still pending, so "bs" removes the typed 0 and "4 ="
    // completes 12 / 4 = 3.
    Press(classic, "12 / 0 =");
    EXPECT_EQ(classic.PendingOp(), TCalcOp::Divide);
    EXPECT_EQ(Press(classic, "bs 4 ="), TCalcFault::None);
    EXPECT_EQ(classic.XValue(), 3);
}

// The cases show the typing rules: a second decimal point is ignored and a leading point gets a 0.
// Change of sign before any digit shows "-0." while X is 0. Backspace on the last digit leaves
// "0", and leading zeros are dropped.
TEST(CalcEngine, TypingAndDisplay) {
    const struct {
        const char* keys;
        const char* display;
        double x;
    } cases[] = {
        {"1..5", "1.5", 1.5},
        {". 5", "0.5", 0.5},
        {"chs 5", "-5", -5},
        {"chs .", "-0.", 0},
        {"chs chs", "0", 0},
        {"7 bs", "0", 0},
        {"12 bs", "1", 1},
        {"0 0 7", "7", 7},
        {"fix=2 2 enter 3 /", "0.67", 2.0 / 3.0},
        {"fix=2 2 enter 3 / chs", "-0.67", -0.67}, // the hidden decimals are lost
        {"fix=2 2 enter 3 / .5", "0.5", 0.5},      // a shown point does not block a new number
        {"fix=2 2 enter 3 / fix=5", "0.66667", 2.0 / 3.0},
    };
    for (const auto& c : cases) {
        TCalcEngine e = Calc(TCalcMode::Rpn);
        Press(e, c.keys);
        EXPECT_EQ(e.DisplayText(), QString::fromLatin1(c.display)) << c.keys;
        EXPECT_DOUBLE_EQ(e.XValue(), c.x) << c.keys;
    }
    // Typing ".5" after a result lifts the full 2/3 into Y, and Y's own display is rounded
    // separately to the 2 decimals.
    TCalcEngine e = Calc(TCalcMode::Rpn);
    Press(e, "fix=2 2 enter 3 / .5");
    EXPECT_EQ(e.YValue(), 2.0 / 3.0);
    EXPECT_EQ(e.YDisplayText(), QStringLiteral("0.67"));
}

TEST(CalcEngine, BigValueKeepsItsValueThroughTheStack) {
    // The largest value, shown rounded up, still reads back within range.
    TCalcEngine max = Calc(TCalcMode::Rpn);
    // e308 is a 1 followed by 308 zeros, that is 1E308. typedMax is 17976931348623157 followed by
    // 292 zeros, so 309 digits in all, the largest double.
    const QByteArray e308 = "1" + QByteArray(308, '0');
    const QByteArray typedMax = "17976931348623157" + QByteArray(292, '0');
    // Enter copies the value, x~y swaps the two copies, and chs negates the one in X. X must come
    // out as exactly -max, even though its display is rounded above the range.
    EXPECT_EQ(Press(max, (typedMax + " enter x~y chs").constData()), TCalcFault::None);
    EXPECT_EQ(max.DisplayText(), QStringLiteral("-1.79769313486232E308"));
    EXPECT_EQ(max.XValue(), -std::numeric_limits<double>::max());
    // A typed number beyond the range refuses the digit that overflows.
    EXPECT_EQ(Press(max, (e308 + "0").constData()), TCalcFault::Overflow);
    EXPECT_EQ(max.DisplayText(), QString::fromLatin1(e308));

    // 1E20 comes back into X as a stored value with an exponent display, and chs and two swaps
    // must keep it exactly at -1E20.
    TCalcEngine e = Calc(TCalcMode::Rpn);
    const QByteArray keys = "1" + QByteArray(20, '0') + " enter 5 x~y";
    Press(e, keys.constData());
    EXPECT_EQ(e.XValue(), 1e20);
    EXPECT_EQ(e.DisplayText(), QStringLiteral("1E20"));
    Press(e, "chs");
    EXPECT_EQ(e.XValue(), -1e20);
    EXPECT_EQ(e.DisplayText(), QStringLiteral("-1E20"));
    Press(e, "x~y x~y");
    EXPECT_EQ(e.XValue(), -1e20);
}

TEST(CalcEngine, MemoryAndModeChange) {
    TCalcEngine e = Calc(TCalcMode::Rpn);
    // Trace: 5 m+ m+ makes memory 10; enter copies 5 into Y; 4 m- makes memory 6; typing goes on
    // from 4 to 41; + gives 5 + 41 = 46.
    Press(e, "5 m+ m+ enter 4 m- 1 +");
    EXPECT_EQ(e.Memory(), 6);
    EXPECT_EQ(e.MemoryDisplayText(), QStringLiteral("6"));
    EXPECT_EQ(e.XValue(), 46); // M+ and M- keep the typing going: 5, then 41
    EXPECT_NE(e.LastX(), 0);

    // Switching to Classic keeps X and memory, empties the other registers, zeroes and disables
    // LastX, and sets Replace.
    Press(e, "mode");
    EXPECT_EQ(e.CalcMode(), TCalcMode::Classic);
    EXPECT_EQ(e.Registers(), (QList<double>{46, 0, 0, 0}));
    EXPECT_EQ(e.Memory(), 6);
    EXPECT_EQ(e.LastX(), 0);
    EXPECT_FALSE(e.LastXEnabled());
    EXPECT_EQ(e.EntryState(), TEntryState::Replace);
    Press(e, "lastx x~y up down"); // RPN-only keys do nothing in classic mode
    EXPECT_EQ(e.Registers(), (QList<double>{46, 0, 0, 0}));
    // The pending + is dropped by the switch back to RPN, leaving only 4 in X in the Push state.
    Press(e, "+ 4 mode");
    EXPECT_EQ(e.CalcMode(), TCalcMode::Rpn);
    EXPECT_EQ(e.PendingOp(), TCalcOp::None);
    EXPECT_EQ(e.Registers(), (QList<double>{4, 0, 0, 0}));
    EXPECT_EQ(e.EntryState(), TEntryState::Push);
    // mc empties memory; clear leaves the engine in the Typing state.
    Press(e, "mc clear");
    EXPECT_EQ(e.Memory(), 0);
    EXPECT_EQ(e.EntryState(), TEntryState::Typing);

    // Memory holds 1E308. A second m+ would make 2E308, so it reports Overflow and memory keeps
    // its value.
    TCalcEngine big = Calc(TCalcMode::Rpn);
    EXPECT_EQ(Press(big, ("1" + QByteArray(308, '0') + " m+").constData()), TCalcFault::None);
    const double m = big.Memory();
    EXPECT_EQ(Press(big, "m+"), TCalcFault::Overflow);
    EXPECT_EQ(big.Memory(), m);
}

// An engine built with true starts from the stored settings, with defaults of 4 decimals and
// Classic. SetDecimals(42) is clamped to 10. The last values, 10 and Rpn, are what the next engine
// built with true finds. An engine built without the flag keeps the defaults.
TEST(CalcEngine, DecimalsAndModeAreKeptInTheSettings) {
    TestHome home;
    {
        TCalcEngine fresh(true);
        EXPECT_EQ(fresh.Decimals(), 4);
        EXPECT_EQ(fresh.CalcMode(), TCalcMode::Classic);
        fresh.SetDecimals(2);
        fresh.ToggleMode();
        fresh.SetDecimals(42);
        EXPECT_EQ(fresh.Decimals(), 10);
    }
    TCalcEngine again(true);
    EXPECT_EQ(again.Decimals(), 10);
    EXPECT_EQ(again.CalcMode(), TCalcMode::Rpn);
    TCalcEngine unsaved;
    EXPECT_EQ(unsaved.Decimals(), 4);
    EXPECT_EQ(unsaved.CalcMode(), TCalcMode::Classic);
}

// The empty key, an unknown name, a non-numeric fix value and a malformed number are all refused,
// and the registers stay zero.
TEST(CalcKeys, UnknownKeysAreRefused) {
    TCalcEngine e;
    TCalcFault fault = TCalcFault::None;
    for (const char* key : {"", "sin", "fix=x", "1a"})
        EXPECT_FALSE(ApplyCalcKey(e, QString::fromLatin1(key), fault)) << key;
    EXPECT_EQ(e.Registers(), (QList<double>{0, 0, 0, 0}));
}
