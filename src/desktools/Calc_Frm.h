#pragma once
// TFrm_Calc, the desk calculator's window: shows the state of TCalcEngine and maps its
// buttons, keys and pop-up menu onto the engine's operations. Always on top, fixed width
// (428 pixels, 611 with the register panel); closing, Escape and minimising only hide it,
// so the calculator keeps X, the registers and the memory between uses.
//   Calc_Frm.cpp     life cycle, keys, modes, registers, copies, help and transparency
//   Calc_Layout.cpp  the widgets and the buttons
#include "CalcEngine.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QSpinBox;
class QToolButton;
class QTreeWidget;

// What became of a copy into the note.
enum class TCalcToNote {
    Inserted, // the text is in the note
    NoNote,   // no note on screen
    ReadOnly, // the note on screen takes no typing (or the main window is busy)
};

class TFrm_Calc : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 428;
    static constexpr int kWidthWithRegisters = 611;

    // Owner: the main window; the calculator is destroyed with it. FormCreate.
    explicit TFrm_Calc(QWidget* owner = nullptr);

    // The calculator; its mode and decimals come from the settings file.
    TCalcEngine Engine{true};

    // Inserts the text of X into the note being edited (Copier, Ctrl+N); unset: no note.
    std::function<TCalcToNote(const QString& text)> InsertIntoNote;
    // Shows a long help text near the screen point At and returns the window that shows it
    // (F1, the menu's mini help); unset: no help.
    std::function<QWidget*(const QString& text, const QPoint& at)> ShowHelp;

    // --- components ---------------------------------------------------------------------
    QWidget* Pan_Fd = nullptr;  // background; its hint holds the mini help
    QWidget* Pan_Aff = nullptr; // the displays
    QLineEdit* Chp_Y = nullptr;
    QLineEdit* Chp_1 = nullptr;
    QLineEdit* Chp_M = nullptr;
    QLabel* Lab_Fix = nullptr;
    QSpinBox* Chp_Fix = nullptr;
    QWidget* Pan_P = nullptr; // the register panel
    QTreeWidget* Lbx_1 = nullptr;

    QToolButton *Nbt_0 = nullptr, *Nbt_1 = nullptr, *Nbt_2 = nullptr, *Nbt_3 = nullptr,
                *Nbt_4 = nullptr, *Nbt_5 = nullptr, *Nbt_6 = nullptr, *Nbt_7 = nullptr,
                *Nbt_8 = nullptr, *Nbt_9 = nullptr, *Nbt_Point = nullptr;
    QToolButton *Nbt_Plus = nullptr, *Nbt_Moins = nullptr, *Nbt_Mult = nullptr, *Nbt_Div = nullptr,
                *Nbt_Per = nullptr, *Nbt_Enter = nullptr;
    QToolButton *Nbt_Pm = nullptr, *Nbt_Clx = nullptr, *Nbt_ClearAll = nullptr, *Nbt_BS = nullptr;
    QToolButton *Nbt_Int = nullptr, *Nbt_Frc = nullptr, *Nbt_Rnd = nullptr;
    QToolButton *Nbt_Mplus = nullptr, *Nbt_MMoins = nullptr, *Nbt_MR = nullptr, *Nbt_MC = nullptr;
    QToolButton *Nbt_Xy = nullptr, *Nbt_1X = nullptr, *Nbt_X2 = nullptr, *Nbt_X3 = nullptr,
                *Nbt_Sqrt = nullptr, *Nbt_Fact = nullptr, *JvSpeedButton3 = nullptr,
                *Nbt_Moy = nullptr, *Nbt_MOD = nullptr, *Nbt_DivE = nullptr;
    QToolButton *Nbt_RotH = nullptr, *Nbt_RotB = nullptr, *Nbt_ShowStack = nullptr,
                *Nbt_LastX = nullptr, *Nbt_Pi = nullptr;
    QToolButton *Nbt_Mode = nullptr, *Nbt_ToNote = nullptr, *Nbt_Exit = nullptr,
                *Nbt_Menu = nullptr;

    QMenu* Pop_Calc = nullptr;
    QAction* Dxb_Mode = nullptr;
    QAction* Dxb_ShowStack = nullptr;
    QAction* Dxb_H = nullptr;
    QAction* Dxb_CalcTrans = nullptr;
    QAction* Dxb_Close = nullptr;

    // --- handlers -----------------------------------------------------------------------
    // Window-wide keys, before any control; true when the key was used.
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers, const QString& text);
    // One engine key (a name of CalcKeys.h), then the displays.
    void PressKey(const QString& key);
    void Dxb_ModeClick();
    void Dxb_ShowStackClick();
    void Dxb_HClick();
    void Dxb_CalcTransClick();
    void Nbt_ToNoteClick();
    // Escape, the close box, minimising, Nbt_Exit and Dxb_Close: the window hides and its
    // place is saved.
    void Nbt_ExitClick();
    void Nbt_MenuClick();
    void CopyToClipboard();
    void Chp_FixChange(int value);

    // The register panel is shown.
    bool RegistersShown() const;
    // The transparent look is on.
    bool Transparent() const { return transparent_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool registersRemembered_ = false; // the panel was open when RPN mode was left
    bool transparent_ = false;
    QPointer<QWidget> help_;
    QByteArray placement_;                    // the geometry last saved
    QHash<QString, QToolButton*> keyButtons_; // the key of each engine button

    void createLayout();
    void createButtons();
    void createMenu();
    QToolButton* newButton(const QString& name, const QString& caption, const QString& hint,
                           int row, int column, const QString& key = QString());
    void applyMode();
    void showRegisters(bool on);
    void refreshDisplays();
    void showFault(TCalcFault fault);
    void applyTransparency();
    void restorePlacement(QWidget* owner);
    // The button of a key typed on the keyboard looks pressed for a moment.
    void flashButton(const QString& key);
};
