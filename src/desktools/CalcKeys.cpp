/*
 * Turns named keys into engine calls so scripts and checks can drive the calculator by text. A
 * number token is typed one character at a time through Digit and Point, and "fix=N" sets the
 * decimals. Every other name is lower-cased and looked up in a static table of actions. All
 * actions share one signature that returns a fault, so void engine keys are wrapped to report
 * None.
 */
#include "CalcKeys.h"

#include <functional>
#include <map>

namespace {
using KeyAction = std::function<TCalcFault(TCalcEngine&)>;

// Op, Un and Plain adapt engine methods to that signature; Plain runs a void key and always
// reports no fault.
KeyAction Op(TCalcOp op) {
    return [op](TCalcEngine& e) { return e.Operation(op); };
}
KeyAction Un(TCalcUnary op) {
    return [op](TCalcEngine& e) { return e.Unary(op); };
}
KeyAction Plain(void (TCalcEngine::*key)()) {
    return [key](TCalcEngine& e) {
        (e.*key)();
        return TCalcFault::None;
    };
}

const std::map<QString, KeyAction>& KeyTable() {
    // Methods that take no argument and return a fault, such as Enter, convert directly to the
    // function type. The table is built once, on first use.
    static const std::map<QString, KeyAction> table = {
        {QStringLiteral("enter"), &TCalcEngine::Enter},
        {QStringLiteral("="), &TCalcEngine::Enter},
        {QStringLiteral("+"), Op(TCalcOp::Add)},
        {QStringLiteral("-"), Op(TCalcOp::Subtract)},
        {QStringLiteral("*"), Op(TCalcOp::Multiply)},
        {QStringLiteral("/"), Op(TCalcOp::Divide)},
        {QStringLiteral("%"), Op(TCalcOp::Percent)},
        {QStringLiteral("y^x"), Op(TCalcOp::Power)},
        {QStringLiteral("moy"), Op(TCalcOp::Mean)},
        {QStringLiteral("div"), Op(TCalcOp::IntDiv)},
        {QStringLiteral("mod"), Op(TCalcOp::Mod)},
        {QStringLiteral("chs"), Plain(&TCalcEngine::ChangeSign)},
        {QStringLiteral("+/-"), Plain(&TCalcEngine::ChangeSign)},
        {QStringLiteral("bs"), Plain(&TCalcEngine::Backspace)},
        {QStringLiteral("clx"), Plain(&TCalcEngine::ClearX)},
        {QStringLiteral("clear"), Plain(&TCalcEngine::ClearAll)},
        {QStringLiteral("1/x"), Un(TCalcUnary::Inverse)},
        {QStringLiteral("x^2"), Un(TCalcUnary::Square)},
        {QStringLiteral("x^3"), Un(TCalcUnary::Cube)},
        {QStringLiteral("sqrt"), Un(TCalcUnary::SquareRoot)},
        {QStringLiteral("x!"), Un(TCalcUnary::Factorial)},
        {QStringLiteral("int"), Un(TCalcUnary::Int)},
        {QStringLiteral("frc"), Un(TCalcUnary::Frc)},
        {QStringLiteral("rnd"), Un(TCalcUnary::Rnd)},
        {QStringLiteral("m+"), &TCalcEngine::MemoryAdd},
        {QStringLiteral("m-"), &TCalcEngine::MemorySubtract},
        {QStringLiteral("mr"), &TCalcEngine::MemoryRecall},
        {QStringLiteral("mc"), Plain(&TCalcEngine::MemoryClear)},
        {QStringLiteral("pi"), &TCalcEngine::Pi},
        {QStringLiteral("lastx"), Plain(&TCalcEngine::RecallLastX)},
        {QStringLiteral("x~y"), Plain(&TCalcEngine::ExchangeXY)},
        {QStringLiteral("up"), Plain(&TCalcEngine::RollUp)},
        {QStringLiteral("down"), Plain(&TCalcEngine::RollDown)},
        {QStringLiteral("mode"), Plain(&TCalcEngine::ToggleMode)},
        {QStringLiteral("rpn"),
         [](TCalcEngine& e) {
             e.SetMode(TCalcMode::Rpn);
             return TCalcFault::None;
         }},
        {QStringLiteral("classic"),
         [](TCalcEngine& e) {
             e.SetMode(TCalcMode::Classic);
             return TCalcFault::None;
         }},
    };
    return table;
}

// Only digits and points count. "-5" is not a number token, and since it is not in the table
// either, it is reported as unknown.
bool IsNumberToken(QStringView key) {
    if (key.isEmpty()) return false;
    for (QChar c : key)
        if (!c.isDigit() && c != u'.') return false;
    return true;
}
} // namespace

bool ApplyCalcKey(TCalcEngine& engine, QStringView key, TCalcFault& fault) {
    fault = TCalcFault::None;
    if (IsNumberToken(key)) {
        // Each character is applied even after a refused digit, and fault keeps the last failure.
        // "12.5" runs Digit(1), Digit(2), Point, Digit(5).
        for (QChar c : key) {
            if (c == u'.')
                engine.Point();
            else if (const TCalcFault f = engine.Digit(c.digitValue()); f != TCalcFault::None)
                fault = f;
        }
        return true;
    }
    // Names match case-insensitively, so "ENTER" works like "enter".
    const QString name = key.toString().toLower();
    if (name.startsWith(u"fix=")) {
        bool ok = false;
        // A non-numeric N makes the key unknown. An out-of-range number is clamped by SetDecimals,
        // so "fix=12" gives 10.
        const int decimals = name.mid(4).toInt(&ok);
        if (!ok) return false;
        engine.SetDecimals(decimals);
        return true;
    }
    const auto it = KeyTable().find(name);
    if (it == KeyTable().end()) return false;
    fault = it->second(engine);
    return true;
}
