/*
 * Holds the calculator's state and changes it one key at a time: the register list (X at index 0,
 * Y at 1), the display text, memory, last X, the pending classic operation and the entry state.
 * Each key method edits the registers and display and sets the entry state, which decides how the
 * next digit treats X. Each key that changes the stack ends with Refresh to restore the stack
 * invariants. Typed text goes through SetTypedText, which commits display and X together only when
 * the value fits. Arithmetic is done by CalcBinary and CalcUnary, and the mode and decimals are
 * written back to settings when enabled.
 */
#include "CalcEngine.h"

#include "CalcArithmetic.h"
#include "CalcNumber.h"
#include "CalcSettings.h"
#include "Desktools_Texts.h"
#include "TextUtils.h"

#include <algorithm>
#include <numbers>

namespace {
constexpr int kStackSize = 4; // X, Y, Z, T
} // namespace

// None has no message and gives an empty string.
QString CalcFaultText(TCalcFault fault) {
    switch (fault) {
    case TCalcFault::InvalidOperation:
        return QString::fromUtf16(DesktoolsTexts::CalcInvalidOp);
    case TCalcFault::Overflow:
        return QString::fromUtf16(DesktoolsTexts::CalcOverflow);
    case TCalcFault::DivisionByZero:
        return QString::fromUtf16(DesktoolsTexts::CalcZeroDivide);
    case TCalcFault::None:
        break;
    }
    return {};
}

// ClearAll runs first so the register list exists before ShowRounded reads X. A stored decimals
// value outside 0..kMaxDecimals is clamped, so 15 becomes 10.
TCalcEngine::TCalcEngine(bool useSettings) {
    ClearAll();
    if (useSettings) {
        decimals_ = std::clamp(ReadCalcDecimals(kDefaultDecimals), 0, kMaxDecimals);
        mode_ = ReadCalcMode(kDefaultMode);
        useSettings_ = true;
    }
    ShowRounded();
}

QString TCalcEngine::RoundedText(double value) const {
    return FormatCalcNumber(static_cast<double>(RoundDecimals(value, decimals_)));
}

QString TCalcEngine::YDisplayText() const {
    // A zero Y is shown as a plain "0" without going through rounding.
    return YValue() != 0 ? RoundedText(YValue()) : QStringLiteral("0");
}

QString TCalcEngine::MemoryDisplayText() const {
    return RoundedText(memory_);
}

// Keeps the stack invariants after every key: at least X, Y, Z, T; Z and T unused in
// classic mode; zeros pushed below T are not kept.
void TCalcEngine::Refresh() {
    // Pads back to four registers, for example after an operation has removed Y from a four-entry
    // list.
    while (registers_.size() < kStackSize)
        registers_.append(0);
    // Classic mode only ever uses X and Y, so Z and T are forced to zero.
    if (mode_ == TCalcMode::Classic) registers_[2] = registers_[3] = 0;
    // Example: pushing onto [5,0,0,0] gives [0,5,0,0,0], whose zero bottom is trimmed back to four
    // entries. A non-zero value pushed below T is kept, so the list can grow past four.
    while (registers_.size() > kStackSize && registers_.last() == 0)
        registers_.removeLast();
}

void TCalcEngine::SetX(double value) {
    registers_[0] = value;
}

void TCalcEngine::ShowRounded() {
    display_ = RoundedText(XValue());
}

// While typing, the current number just continues. In Push state X first moves down to Y; in
// Replace state X is overwritten. The display is emptied so Digit and Point begin fresh text.
void TCalcEngine::StartNewNumber() {
    if (entryState_ == TEntryState::Typing) return;
    if (entryState_ == TEntryState::Push) registers_.insert(0, 0.0);
    display_.clear();
    SetX(0);
}

// Display and X change together only on success. On a fault both keep their old values, which is
// how Digit refuses a digit.
TCalcFault TCalcEngine::SetTypedText(const QString& text) {
    double value = 0;
    const TCalcFault fault = ToCalcDouble(ReadCalcNumber(text), value);
    if (fault != TCalcFault::None) return fault;
    display_ = text;
    SetX(value);
    return TCalcFault::None;
}

TCalcFault TCalcEngine::Digit(int digit) {
    if (digit < 0 || digit > 9) return TCalcFault::None;
    StartNewNumber();
    entryState_ = TEntryState::Typing;
    const QChar d = QChar(u'0' + digit);
    QString text;
    // An empty or "0" display is replaced by the digit, and a lone "-" gets the digit after it.
    // Anything else has the digit appended, so "12" and 3 give "123"; "-" followed by 0 falls
    // through to "-0".
    if (display_.isEmpty() || display_ == u"0")
        text = d;
    else if (display_ == u"-" && digit != 0)
        text = QStringLiteral("-") + d;
    else if (display_ == u".")
        text = QStringLiteral("0.") + d;
    else
        text = display_ + d;
    const TCalcFault fault = SetTypedText(text);
    Refresh();
    return fault;
}

void TCalcEngine::Point() {
    // A point in a shown result does not stop a new number "0." from starting.
    if (entryState_ == TEntryState::Typing && display_.contains(u'.')) return;
    StartNewNumber();
    entryState_ = TEntryState::Typing;
    if (display_.isEmpty())
        SetTypedText(QStringLiteral("0."));
    else if (display_ == u"-")
        SetTypedText(QStringLiteral("-0."));
    else
        SetTypedText(display_ + u'.');
    Refresh();
}

void TCalcEngine::ChangeSign() {
    // An empty or zero display becomes a lone "-" so the digits typed next are negative, and a
    // lone "-" toggles back to "0". Otherwise the value is negated and reformatted, so typed
    // "12.50" becomes "-12.5".
    if (display_.isEmpty() || display_ == u"0")
        SetTypedText(QStringLiteral("-"));
    else if (display_ == u"-")
        SetTypedText(QStringLiteral("0"));
    else
        SetTypedText(FormatCalcNumber(static_cast<double>(-1 * ReadCalcNumber(display_))));
    Refresh();
}

void TCalcEngine::Backspace() {
    QString text = display_;
    // This also works on a shown result: "5" or "-" chop to empty and become "0". Setting Typing
    // afterwards lets the next digit append to the shortened text.
    text.chop(1);
    if (text.isEmpty()) text = QStringLiteral("0");
    SetTypedText(text);
    entryState_ = TEntryState::Typing;
    Refresh();
}

void TCalcEngine::ClearX() {
    // Only X is zeroed; Y and a pending operation stay, and the next digit replaces the "0".
    SetTypedText(QStringLiteral("0"));
    entryState_ = TEntryState::Typing;
    Refresh();
}

void TCalcEngine::ClearAll() {
    registers_ = QList<double>(kStackSize, 0.0);
    display_ = QStringLiteral("0");
    memory_ = 0;
    entryState_ = TEntryState::Typing;
    // A reset calculator has no operation waiting for a first term that is gone.
    pendingOp_ = TCalcOp::None;
    Refresh();
}

TCalcFault TCalcEngine::Enter() {
    if (mode_ == TCalcMode::Rpn) {
        // RPN Enter duplicates X into Y, and Replace makes the next typed number overwrite the
        // copy: 2 Enter 3 leaves X=3, Y=2.
        registers_.insert(0, XValue());
        entryState_ = TEntryState::Replace;
        Refresh();
        return TCalcFault::None;
    }
    if (pendingOp_ != TCalcOp::None) {
        double r = 0;
        const TCalcFault fault = CalcBinary(pendingOp_, YValue(), XValue(), r);
        // A failed operation keeps its terms and stays pending, so X can be corrected.
        if (fault != TCalcFault::None) return fault;
        // On success the result replaces X and Y is cleared. Replace makes the next digit begin a
        // new number. With nothing pending, Enter only tidies the stack.
        registers_[1] = 0;
        SetX(r);
        ShowRounded();
        entryState_ = TEntryState::Replace;
    }
    pendingOp_ = TCalcOp::None;
    Refresh();
    return TCalcFault::None;
}

TCalcFault TCalcEngine::Operation(TCalcOp op) {
    if (op == TCalcOp::None) return TCalcFault::None;
    if (mode_ == TCalcMode::Classic) {
        // Classic: any pending operation is finished first, so 2 + 3 + already shows 5. The result
        // is then pushed to Y and X waits at 0 for the second term. For 2 + 3 =, Y=2 and X=3 when
        // Enter computes 5.
        const TCalcFault fault = Enter();
        if (fault != TCalcFault::None) return fault;
        registers_.insert(0, 0.0);
        display_ = QStringLiteral("0");
        entryState_ = TEntryState::Typing;
        pendingOp_ = op;
        Refresh();
        return TCalcFault::None;
    }
    // RPN: Y op X is computed at once and Y is removed, so the registers below move up. With X=3
    // and Y=2, + gives [5,0,0,0], and lastX_ keeps 3 for RecallLastX.
    lastX_ = XValue();
    double r = 0;
    const TCalcFault fault = CalcBinary(op, YValue(), XValue(), r);
    if (fault != TCalcFault::None) {
        // DIV and MOD take Y out before converting to integers.
        if ((op == TCalcOp::IntDiv || op == TCalcOp::Mod) && fault != TCalcFault::DivisionByZero)
            registers_.removeAt(1);
        Refresh();
        return fault;
    }
    registers_.removeAt(1);
    SetX(r);
    ShowRounded();
    entryState_ = TEntryState::Push;
    Refresh();
    return TCalcFault::None;
}

TCalcFault TCalcEngine::Unary(TCalcUnary op) {
    // x! of 0 is 1; every other operation leaves a zero X alone.
    if (XValue() == 0 && op != TCalcUnary::Factorial) return TCalcFault::None;
    lastX_ = XValue();
    double r = 0;
    const TCalcFault fault = CalcUnary(op, XValue(), r);
    if (fault != TCalcFault::None) {
        Refresh();
        return fault;
    }
    SetX(r);
    // INT and RND results are shown in the general format rather than rounded to the chosen
    // decimals.
    if (op == TCalcUnary::Int || op == TCalcUnary::Rnd)
        display_ = FormatCalcNumber(r);
    else
        ShowRounded();
    // In RPN the next number pushes the result; in classic it replaces it.
    entryState_ = mode_ == TCalcMode::Classic ? TEntryState::Replace : TEntryState::Push;
    Refresh();
    return TCalcFault::None;
}

TCalcFault TCalcEngine::MemoryAdd() {
    // The sum is formed in long double, so a result beyond the 64-bit range reaches ToCalcDouble
    // and is reported as Overflow.
    return ToCalcDouble(static_cast<long double>(memory_) + XValue(), memory_);
}

TCalcFault TCalcEngine::MemorySubtract() {
    return ToCalcDouble(static_cast<long double>(memory_) - XValue(), memory_);
}

void TCalcEngine::MemoryClear() {
    memory_ = 0;
}

TCalcFault TCalcEngine::RecallValue(double value) {
    TCalcFault fault = TCalcFault::None;
    // RPN: the value acts like a newly typed number, pushing X in Push state or replacing it in
    // Replace state. While typing, it overwrites the number being typed.
    if (mode_ == TCalcMode::Rpn) {
        StartNewNumber();
        SetX(value);
        ShowRounded();
        entryState_ = TEntryState::Push;
    } else {
        // Classic: the value becomes the second term and any pending operation completes at once;
        // without one, Y is cleared.
        SetX(value);
        ShowRounded();
        if (pendingOp_ != TCalcOp::None)
            fault = Enter();
        else
            registers_[1] = 0;
        entryState_ = TEntryState::Replace;
    }
    Refresh();
    return fault;
}

TCalcFault TCalcEngine::MemoryRecall() {
    return RecallValue(memory_);
}

TCalcFault TCalcEngine::Pi() {
    return RecallValue(std::numbers::pi);
}

void TCalcEngine::RecallLastX() {
    if (mode_ != TCalcMode::Rpn) return;
    StartNewNumber();
    SetX(static_cast<double>(lastX_));
    ShowRounded();
    entryState_ = TEntryState::Push;
    Refresh();
}

void TCalcEngine::ExchangeXY() {
    if (mode_ != TCalcMode::Rpn) return;
    registers_.swapItemsAt(0, 1);
    ShowRounded();
    entryState_ = TEntryState::Push;
    Refresh();
}

void TCalcEngine::RollUp() {
    if (mode_ != TCalcMode::Rpn) return;
    // X is taken off the top and inserted at T's position, so [x,y,z,t] becomes [y,z,t,x].
    registers_.insert(kStackSize - 1, registers_.takeFirst());
    ShowRounded();
    entryState_ = TEntryState::Push;
    Refresh();
}

void TCalcEngine::RollDown() {
    if (mode_ != TCalcMode::Rpn) return;
    // T comes to the top, so [x,y,z,t] becomes [t,x,y,z].
    registers_.insert(0, registers_.takeAt(kStackSize - 1));
    ShowRounded();
    entryState_ = TEntryState::Push;
    Refresh();
}

void TCalcEngine::SetDecimals(int decimals) {
    decimals_ = std::clamp(decimals, 0, kMaxDecimals);
    ShowRounded();
    // settingsWritten_ reflects only the latest write.
    if (useSettings_) settingsWritten_ = StoreCalcDecimals(decimals_);
}

void TCalcEngine::SetMode(TCalcMode mode) {
    // Only X and memory survive a mode change; the stack, pending operation and last X are
    // cleared. A non-zero X counts as a result, so the next digit starts a new number. A zero X
    // keeps the Typing state set by ClearAll.
    mode_ = mode;
    pendingOp_ = TCalcOp::None;
    const double x = XValue();
    const double memory = memory_;
    ClearAll();
    memory_ = memory;
    lastX_ = 0;
    SetX(x);
    ShowRounded();
    if (x != 0)
        entryState_ = mode_ == TCalcMode::Classic ? TEntryState::Replace : TEntryState::Push;
    Refresh();
    if (useSettings_) settingsWritten_ = StoreCalcMode(mode_);
}

void TCalcEngine::ToggleMode() {
    SetMode(mode_ == TCalcMode::Rpn ? TCalcMode::Classic : TCalcMode::Rpn);
}
