// The calculator window's life cycle, keys, modes, register panel, copies, help and
// transparency.
#include "Calc_Frm.h"

#include "CalcIcons.h"
#include "CalcKeys.h"
#include "CalcSettings.h"
#include "CalcUi_Texts.h"
#include "Compositor.h"
#include "Dialogs.h"
#include "Glyphs.h"
#include "InputWatch.h"
#include "LuToolBox.h"
#include "ToolWindow.h"
#include "WindowUtils.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

namespace T = CalcUiTexts;

namespace {
// Turns one of the zero-ended char16_t texts of CalcUi_Texts.h into a QString; with no length
// given, fromUtf16 reads up to the zero.
QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}

// The characters that act as keys of the calculator.
bool IsCharacterKey(const QString& text) {
    // Exactly one character from this set counts, and that character is then the engine key name,
    // so typing "7" presses the key Nbt_7 was registered under. Empty text from a bare modifier,
    // or two composed characters, returns false.
    static const QString keys = QStringLiteral("0123456789.+-*/%");
    return text.size() == 1 && keys.contains(text[0]);
}

// Names for the first four rows of the register list, by their index in Registers().
const char* const kRegisterNames[] = {"X", "Y", "Z", "T"};
} // namespace

// Order matters: createLayout builds every widget the later steps touch, and the spin box gets the
// engine's decimals before its signal is connected, so this first value writes nothing to the
// settings.
TFrm_Calc::TFrm_Calc(QWidget* owner) : QWidget(owner, Qt::Window) {
    createLayout();
    // The displays and the registers never take the focus nor the mouse.
    DisableKeepChildren(Pan_Aff);
    DisableKeepChildren(Pan_P);
    Chp_Fix->setValue(Engine.Decimals());
    connect(Chp_Fix, &QSpinBox::valueChanged, this, &TFrm_Calc::Chp_FixChange);
    // applyMode fills the captions and hints the layout leaves empty: Nbt_Enter, Nbt_ClearAll and
    // Dxb_Mode.
    applyMode();
    refreshDisplays();
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setFocusPolicy(Qt::StrongFocus);
    restorePlacement(owner);
}

void TFrm_Calc::restorePlacement(QWidget* owner) {
    // placement_ keeps what was read, so Nbt_ExitClick writes only a changed geometry; if
    // restoreGeometry fails, the owner placement is used.
    placement_ = ReadCalcPlacement();
    if (!placement_.isEmpty() && restoreGeometry(placement_)) {
        setFixedSize(kWidth, height()); // a saved width with the registers open is not kept
        return;
    }
    // First use: over the owner's top right corner.
    PlaceOverOwner(this, owner);
}

// ---- keys ------------------------------------------------------------------------------

void TFrm_Calc::keyPressEvent(QKeyEvent* event) {
    // Keys that FormKeyDown does not use go on to QWidget's own handling.
    if (FormKeyDown(event->key(), event->modifiers(), event->text()))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

bool TFrm_Calc::FormKeyDown(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    // Shift and the keypad flag are dropped, so a keypad digit or a '+' typed with Shift counts as
    // unmodified, and Ctrl+Shift+C still copies; any key with Alt or Meta returns false.
    const Qt::KeyboardModifiers mods = modifiers & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const bool rpn = Engine.CalcMode() == TCalcMode::Rpn;
    // A key typed shows on its button.
    const auto press = [this](const QString& name) {
        flashButton(name);
        PressKey(name);
    };
    if (mods == Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_Delete:
            press(QStringLiteral("clear"));
            return true;
        case Qt::Key_C:
            CopyToClipboard();
            return true;
        case Qt::Key_N:
            Nbt_ToNoteClick();
            return true;
        case Qt::Key_T:
            Dxb_CalcTrans->toggle();
            return true;
        case Qt::Key_X:
            // In classic mode Ctrl+X, like Up, Down and F3 below, is taken (true) and does
            // nothing.
            if (rpn) press(QStringLiteral("x~y"));
            return true;
        default:
            return false;
        }
    }
    if (mods != Qt::NoModifier) return false;
    switch (key) {
    case Qt::Key_Backspace:
        press(QStringLiteral("bs"));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        press(QStringLiteral("enter"));
        return true;
    case Qt::Key_Escape:
        Nbt_ExitClick();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (rpn) press(key == Qt::Key_Up ? QStringLiteral("up") : QStringLiteral("down"));
        return true;
    case Qt::Key_Delete:
        press(QStringLiteral("clx"));
        return true;
    case Qt::Key_F1:
        Dxb_HClick();
        return true;
    case Qt::Key_F3:
        if (rpn) Dxb_ShowStackClick();
        return true;
    default:
        break;
    }
    // Anything else left with plain text goes to the character keys; for example '%' presses "%"
    // and flashes Nbt_Per.
    if (!IsCharacterKey(text)) return false;
    press(text);
    return true;
}

void TFrm_Calc::PressKey(const QString& key) {
    // The engine reports an error through fault. The displays are refreshed first because
    // refreshDisplays rewrites Chp_1 and clears its colour, and showFault then writes the error
    // over it.
    TCalcFault fault = TCalcFault::None;
    ApplyCalcKey(Engine, key, fault);
    refreshDisplays();
    showFault(fault);
}

void TFrm_Calc::flashButton(const QString& key) {
    // Skipped: keys with no registered button, such as "up" and "down", whose bar buttons are not
    // in keyButtons_, and buttons hidden in the current mode. The timer belongs to the button, so
    // it goes away with the button.
    QToolButton* button = keyButtons_.value(key);
    if (!button || !button->isVisible()) return;
    button->setDown(true);
    QTimer::singleShot(120, button, [button] { button->setDown(false); });
}

// ---- displays ------------------------------------------------------------------------------

void TFrm_Calc::refreshDisplays() {
    Chp_1->setText(Engine.DisplayText());
    // Clears the red colour left by an error shown after the previous key.
    Chp_1->setStyleSheet(QString());
    Chp_Y->setText(Engine.YDisplayText());
    Chp_M->setText(Engine.MemoryDisplayText());
    Nbt_LastX->setEnabled(Engine.LastXEnabled());
    const QList<double>& registers = Engine.Registers();
    // The list is rebuilt from scratch on each refresh; rows past the fourth get a value but no
    // name.
    Lbx_1->clear();
    for (qsizetype i = 0; i < registers.size(); ++i) {
        auto* line = new QTreeWidgetItem(Lbx_1);
        if (i < 4) line->setText(0, QString::fromLatin1(kRegisterNames[i]));
        line->setText(1, Engine.RoundedText(registers[i]));
        line->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
}

// The engine's failure stays in the display until the next key; X keeps its value.
void TFrm_Calc::showFault(TCalcFault fault) {
    if (fault == TCalcFault::None) return;
    Chp_1->setText(CalcFaultText(fault));
    Chp_1->setStyleSheet(QStringLiteral("color: rgb(200, 40, 40);"));
}

// ---- modes and registers -------------------------------------------------------------------

void TFrm_Calc::applyMode() {
    const bool rpn = Engine.CalcMode() == TCalcMode::Rpn;
    setWindowTitle(Text(rpn ? T::TitleRpn : T::TitleClassic));
    Dxb_Mode->setText(Text(rpn ? T::ModeToClassic : T::ModeToRpn));
    SetHintLu(Nbt_Mode, Dxb_Mode->text());
    Dxb_ShowStack->setVisible(rpn);
    if (rpn) {
        Nbt_Enter->setIcon(QIcon());
        Nbt_Enter->setText(Text(T::EnterCaption));
        Nbt_ClearAll->setText(QString());
        Nbt_ClearAll->setIcon(CalcIcon(TCalcIcon::ClearAll));
        // In RPN mode the clear key is one key wide, like Clx. In classic mode it is 97 pixels
        // (two keys and their gap), so it also covers column 6, where Nbt_Xy sits hidden.
        Nbt_ClearAll->resize(Nbt_Clx->width(), Nbt_ClearAll->height());
    } else {
        Nbt_Enter->setText(QString());
        SetGlyphLu(Nbt_Enter, GlyphEnter);
        Nbt_ClearAll->setIcon(QIcon());
        Nbt_ClearAll->setText(Text(T::ClearCaption));
        Nbt_ClearAll->resize(97, Nbt_ClearAll->height());
    }
    SetHintLu(Nbt_Enter, Text(rpn ? T::EnterHintRpn : T::EnterHintClassic));
    // These act on the register stack, so they show only in RPN mode; Lab_Fix shows only in
    // classic mode.
    for (QToolButton* b : {Nbt_LastX, Nbt_RotH, Nbt_RotB, Nbt_Xy, Nbt_ShowStack})
        b->setVisible(rpn);
    Lab_Fix->setVisible(!rpn);
    // Leaving RPN mode remembers whether the panel was open and then closes it; coming back
    // reopens it as it was. In classic mode at construction this records false, because
    // createLayout hides the panel.
    if (rpn) {
        showRegisters(registersRemembered_);
    } else {
        registersRemembered_ = RegistersShown();
        showRegisters(false);
    }
}

void TFrm_Calc::Dxb_ModeClick() {
    Engine.ToggleMode();
    // The engine stores the new mode itself; its result goes to CheckSettingsWritten before the
    // window follows the new mode.
    CheckSettingsWritten(this, Engine.SettingsWritten());
    applyMode();
    refreshDisplays();
}

bool TFrm_Calc::RegistersShown() const {
    return !Pan_P->isHidden();
}

void TFrm_Calc::showRegisters(bool on) {
    Pan_P->setVisible(on);
    // Only the window's width changes; Pan_Fd is always kWidthWithRegisters wide, so the
    // background already lies under the panel.
    setFixedWidth(on ? kWidthWithRegisters : kWidth);
}

void TFrm_Calc::Dxb_ShowStackClick() {
    // The menu entry and the bar button are hidden in classic mode, and F3 checks the mode too;
    // this guard stops any other caller from opening the panel in classic mode.
    if (Engine.CalcMode() != TCalcMode::Rpn) return;
    showRegisters(!RegistersShown());
}

void TFrm_Calc::Chp_FixChange(int value) {
    // Equal values are skipped, so nothing is written when the spin box is set to what the engine
    // already holds.
    if (value == Engine.Decimals()) return;
    Engine.SetDecimals(value);
    CheckSettingsWritten(this, Engine.SettingsWritten());
    refreshDisplays();
}

// ---- copies --------------------------------------------------------------------------------

void TFrm_Calc::CopyToClipboard() {
    // Copies the displayed text, rounded to the chosen decimals, not the raw value; when X is 0
    // the clipboard is left as it was.
    if (Engine.XValue() == 0) return;
    QGuiApplication::clipboard()->setText(Engine.DisplayText());
}

void TFrm_Calc::Nbt_ToNoteClick() {
    if (Engine.XValue() == 0) return;
    // An unset InsertIntoNote counts as no note. ReadOnly shows nothing, NoNote shows the message
    // with 3 as its time, and Inserted hides the calculator the way Escape does, saving its place.
    const TCalcToNote done =
        InsertIntoNote ? InsertIntoNote(Engine.DisplayText()) : TCalcToNote::NoNote;
    if (done == TCalcToNote::NoNote) ShowMessageTimed(this, Text(T::NoNoteShown), 3);
    if (done == TCalcToNote::Inserted) Nbt_ExitClick();
}

// ---- menu, help, window --------------------------------------------------------------------

void TFrm_Calc::Nbt_MenuClick() {
    // Opens the menu just below the menu button, at its left edge.
    Pop_Calc->popup(Nbt_Menu->mapToGlobal(QPoint(0, Nbt_Menu->height())));
}

void TFrm_Calc::contextMenuEvent(QContextMenuEvent* event) {
    Pop_Calc->popup(event->globalPos());
    event->accept();
}

void TFrm_Calc::Dxb_HClick() {
    if (!ShowHelp) return;
    // The help is placed a quarter of the window's width and height in from its top left corner.
    // The returned window is kept in a QPointer, so hideEvent hides it only while it still exists.
    help_ = ShowHelp(LongHint(HintOf(Pan_Fd)), mapToGlobal(QPoint(width() / 4, height() / 4)));
}

void TFrm_Calc::showEvent(QShowEvent* event) {
    // The background takes the theme colour (the colour that transparency lets through), the
    // menu the main window's menu background.
    if (const TLuToolBox* toolBox = TLuToolBox::Instance()) {
        // Redone on each show, so a theme colour changed while the calculator was hidden is picked
        // up; without a tool box instance the palettes stay as they are.
        QPalette background = Pan_Fd->palette();
        background.setColor(QPalette::Window, toolBox->ThemeColor);
        Pan_Fd->setPalette(background);
        if (!toolBox->ThemeGradient.isNull()) {
            QPalette menu = Pop_Calc->palette();
            menu.setBrush(QPalette::Window, QBrush(toolBox->ThemeGradient));
            Pop_Calc->setPalette(menu);
        }
    }
    SetTopMost(this, true);
    QWidget::showEvent(event);
}

void TFrm_Calc::Nbt_ExitClick() {
    // The geometry is taken before hiding and written only when it differs from the last saved
    // one. placement_ moves on only when CheckSettingsWritten returns true, so a write that did
    // not take is tried again at the next close.
    const QByteArray geometry = saveGeometry();
    hide();
    if (geometry == placement_) return;
    if (CheckSettingsWritten(this, StoreCalcPlacement(geometry))) placement_ = geometry;
}

void TFrm_Calc::closeEvent(QCloseEvent* event) {
    // Closing becomes a hide that saves the place; the engine, and with it X, the registers and
    // the memory, stays as it is.
    Nbt_ExitClick();
    event->accept();
}

void TFrm_Calc::hideEvent(QHideEvent* event) {
    // The help window goes away with the calculator.
    if (help_) help_->hide();
    QWidget::hideEvent(event);
}

// Minimising hides the calculator instead.
void TFrm_Calc::changeEvent(QEvent* event) {
    // Nbt_ExitClick is handed over, so minimising hides the window and saves its place, as Escape
    // does.
    HideWhenMinimised(this, event, [this] { Nbt_ExitClick(); });
    QWidget::changeEvent(event);
}

void TFrm_Calc::Dxb_CalcTransClick() {
    // The action's checked state is the only source: Ctrl+T toggles the action, and that toggle
    // calls this handler.
    transparent_ = Dxb_CalcTrans->isChecked();
    applyTransparency();
}

// With a compositor the background goes and only the keys and displays stay (the frame
// too, so the window moves by its background); without one the whole window fades.
void TFrm_Calc::applyTransparency() {
    const bool translucent = transparent_ && CompositorRunning();
    // The native window is remade only when the attribute must change. The position and visibility
    // are kept first because destroy() drops the native window, and then restored.
    if (translucent != testAttribute(Qt::WA_TranslucentBackground)) {
        const bool visible = isVisible();
        const QPoint at = pos();
        // The window's surface takes an alpha channel only when it is made anew.
        hide();
        destroy();
        setAttribute(Qt::WA_TranslucentBackground, translucent);
        setWindowFlag(Qt::FramelessWindowHint, translucent);
        Pan_Fd->setAutoFillBackground(!translucent);
        // The flat buttons of the bar get their frame back, to stay visible.
        for (QToolButton* b :
             {Nbt_Menu, Nbt_Mode, Nbt_ShowStack, Nbt_RotH, Nbt_RotB, Nbt_ToNote, Nbt_Exit})
            b->setAutoRaise(!translucent);
        move(at);
        if (visible) show();
    }
    // With no compositor, translucent stays false, so the native window is left alone and only the
    // opacity changes: transparent_ true then gives 0.6.
    setWindowOpacity(transparent_ && !translucent ? 0.6 : 1.0);
}

void TFrm_Calc::mousePressEvent(QMouseEvent* event) {
    // Only a frameless, translucent window is moved by a left press that reaches the window
    // itself. windowHandle() is checked because it is null while no native window exists.
    if (event->button() == Qt::LeftButton && (windowFlags() & Qt::FramelessWindowHint) &&
        windowHandle()) {
        windowHandle()->startSystemMove();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}
