#pragma once
// The one window class of every message, choice and progress dialog of the program. No
// dialog has a designed form: the Create... functions build the window, its icon, its
// message and its buttons in code, sized from the text and the dialog font.
#include "DialogTypes.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

class TMessageForm : public QDialog {
    Q_OBJECT

public:
    explicit TMessageForm(QWidget* parent = nullptr);
    ~TMessageForm() override;

    // True while Form is a TMessageForm that has not been destroyed (the address is not
    // read, so a stale pointer may be passed).
    static bool IsLive(const void* form);

    // Closes a key dialog with mrOk when it fires (interval 300 ms, stopped until started).
    QTimer* CloseTimer = nullptr;
    // Result of the button clicked in a choice dialog.
    int ChosenResult = 0;
    // Percentage 0 to 100 of a progress window; hidden otherwise.
    QProgressBar* ProgressBar = nullptr;
    // "DLGMESS", "DLGKEY", "DLGKEYTEMPO", "DLGBTN", "DLGGAUGE", "DLGGAUGENOESC",
    // "DLGWORKMESS": what the buttons, keys and the timer do.
    QString Kind;
    // The button that Escape clicks; none: Escape does nothing.
    QPushButton* EscapeButton = nullptr;
    // The control that has the focus when the window shows.
    QWidget* InitialFocus = nullptr;
    // The result Enter gives when no button takes it (and Space, when the window itself has
    // the focus); -1: none.
    int EnterResult = -1;

    // Average character width and height of the form's font.
    int UnitX() const { return cx_; }
    int UnitY() const { return cy_; }
    // Measures the dialog units again (after a change of font).
    void MeasureUnits();

    bool IsKeyDialog() const;
    bool IsModeless() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    int cx_ = 0;
    int cy_ = 0;
    void closeTimerFired();
};

// Windows' MulDiv: Number x Numerator / Denominator rounded half away from zero; -1 when
// Denominator is 0.
int MulDivLu(int number, int numerator, int denominator);
// Size of a text written with word-break in a rectangle MaxWidth wide.
QSize MeasureDlgText(const QFont& font, const QString& text, int maxWidth,
                     Qt::Alignment alignment = Qt::AlignLeft);

// Title and captions as the dialogs show them.
QString DlgKindTitle(int kind);
QStringList MessageButtonCaptions(TMsgDlgButtons buttons);
// Modal result of the button of a message dialog (order 0 to 10).
int MessageButtonResult(int order);
// The button that Escape clicks in a message dialog: Cancel, else No, else OK; -1 when
// Escape does nothing.
int MessageEscapeResult(TMsgDlgButtons buttons, bool escapeCancels);
// The DlgResult of a modal result.
int TranslateModalResult(int modalResult);

// Builders. The window is not shown; its parent is the owner's window.
TMessageForm* CreateMessageDialog(QWidget* owner, const QString& text, int kind,
                                  TMsgDlgButtons buttons, int defaultResult, bool escapeCancels);
// Button p of n returns n - 1 - p; ButtonWidth in dialog units (0 or less: from the widest
// caption).
TMessageForm* CreateChoiceDialog(QWidget* owner, const QString& text, int kind,
                                 const QStringList& captions, int defaultResult, int buttonWidth);
// Text is the full text (the abandon note already added when escapable).
TMessageForm* CreateGaugeForm(QWidget* owner, const QString& text, bool escapable,
                              const QString& caption);
TMessageForm* CreateWorkMessageForm(QWidget* owner, const QString& text, const QString& caption,
                                    bool bold);

// Left and Top both 0: centred over the owner's window (on the screen without owner); one
// of them 0 or negative: centred on the screen; otherwise that screen position. The window
// is then moved as needed to lie on its monitor.
void PlaceDialog(QWidget* dialog, QWidget* owner, int left, int top);
void KeepOnMonitor(QWidget* window);
