#pragma once
// The desk calculator: its state and one operation per key, in reverse-Polish (RPN) or
// classic mode. GUI-free: the calculator window maps buttons and keys onto these calls and
// refreshes its displays from the state afterwards.
#include <QList>
#include <QString>

enum class TCalcMode { Rpn = 0, Classic = 1 };

// Two-operand operations; None is the classic mode's "no operation waits".
enum class TCalcOp { None, Add, Subtract, Multiply, Divide, Percent, Power, Mean, IntDiv, Mod };

enum class TCalcUnary { Inverse, Square, Cube, SquareRoot, Factorial, Int, Frc, Rnd };

// How the next typed number treats X.
enum class TEntryState {
    Typing = 0,  // keys append to the display text
    Replace = 1, // the next number replaces X
    Push = 2,    // the next number first pushes X to Y
};

// A failed calculation leaves X and its display as they were; the caller shows the text.
enum class TCalcFault { None, InvalidOperation, Overflow, DivisionByZero };
QString CalcFaultText(TCalcFault fault);

class TCalcEngine {
public:
    static constexpr int kMaxDecimals = 10;
    static constexpr int kDefaultDecimals = 4;
    static constexpr TCalcMode kDefaultMode = TCalcMode::Classic;

    // With UseSettings the mode and the decimals are read from the settings file and
    // every change of them is written back.
    explicit TCalcEngine(bool useSettings = false);
    // False when the last change of the mode or the decimals could not be written back; the window
    // tells the user.
    bool SettingsWritten() const { return settingsWritten_; }

    // State.
    TCalcMode CalcMode() const { return mode_; }
    const QList<double>& Registers() const { return registers_; }
    double XValue() const { return registers_[0]; }
    double YValue() const { return registers_[1]; }
    double Memory() const { return memory_; }
    long double LastX() const { return lastX_; }
    bool LastXEnabled() const { return lastX_ != 0; }
    int Decimals() const { return decimals_; }
    TCalcOp PendingOp() const { return pendingOp_; }
    TEntryState EntryState() const { return entryState_; }

    // Display texts of X, Y and the memory.
    QString DisplayText() const { return display_; }
    QString YDisplayText() const;
    QString MemoryDisplayText() const;
    // A value rounded to the decimals shown, in the general format.
    QString RoundedText(double value) const;

    // Keys.
    // A digit that would make the typed number too big for a 64-bit number is refused.
    TCalcFault Digit(int digit);
    void Point();
    void ChangeSign();
    void Backspace();
    void ClearX();
    void ClearAll();
    TCalcFault Enter();
    TCalcFault Operation(TCalcOp op);
    TCalcFault Unary(TCalcUnary op);
    TCalcFault MemoryAdd();
    TCalcFault MemorySubtract();
    void MemoryClear();
    TCalcFault MemoryRecall();
    TCalcFault Pi();
    void RecallLastX();
    void ExchangeXY();
    void RollUp();
    void RollDown();
    void SetDecimals(int decimals);
    void SetMode(TCalcMode mode);
    void ToggleMode();

private:
    TCalcMode mode_ = kDefaultMode;
    QList<double> registers_;
    QString display_;
    double memory_ = 0;
    long double lastX_ = 0;
    int decimals_ = kDefaultDecimals;
    TCalcOp pendingOp_ = TCalcOp::None;
    TEntryState entryState_ = TEntryState::Typing;
    bool useSettings_ = false;
    bool settingsWritten_ = true;

    void Refresh();
    void SetX(double value);
    void ShowRounded();
    void StartNewNumber();
    TCalcFault SetTypedText(const QString& text);
    TCalcFault RecallValue(double value);
};
