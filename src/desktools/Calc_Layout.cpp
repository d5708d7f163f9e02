// The calculator window's widgets: the displays, the keys on a fixed grid, the register
// panel and the pop-up menu.
#include "CalcIcons.h"
#include "CalcNumber.h"
#include "CalcUi_Texts.h"
#include "Calc_Frm.h"
#include "WindowUtils.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <numbers>

namespace T = CalcUiTexts;

namespace {
// The same QString conversion as in Calc_Frm.cpp, local to this file.
QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}

// The key grid: 8 columns of 46 pixels 5 apart, so that two keys with their gap make 97.
constexpr int kMargin = 12;
constexpr int kKeyWidth = 46;
constexpr int kKeyHeight = 30;
constexpr int kGap = 5;
constexpr int kGridTop = 134;
// Five rows of keys: 134 + 5×30 + 4×5 + 12 = 316 pixels, the window's fixed height.
constexpr int kHeight = kGridTop + 5 * kKeyHeight + 4 * kGap + kMargin;
constexpr int kInnerWidth = 8 * kKeyWidth + 7 * kGap; // 403

// Displays are read-only, right-aligned and never take the focus, so typed keys always reach the
// window's keyPressEvent.
QLineEdit* NewDisplay(QWidget* parent, const QString& name, const QString& hint) {
    auto* display = new QLineEdit(parent);
    display->setObjectName(name);
    display->setReadOnly(true);
    display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display->setFocusPolicy(Qt::NoFocus);
    SetHintLu(display, hint);
    return display;
}

QToolButton* NewBarButton(QWidget* parent, const QString& name, const QIcon& icon,
                          const QString& hint) {
    // NewSpeedButton builds the button; only its height is set here, and the bar's layout gives
    // the width.
    QToolButton* button = NewSpeedButton(parent, name, icon, hint);
    button->setFixedHeight(26);
    return button;
}
} // namespace

QToolButton* TFrm_Calc::newButton(const QString& name, const QString& caption, const QString& hint,
                                  int row, int column, const QString& key) {
    // Keys are children of Pan_Fd and placed by hand: column c at x = 12 + 51c, row r at y = 134 +
    // 35r. For example, row 4, column 7 takes 369..415 across and 274..304 down, ending 12 pixels
    // above kHeight.
    auto* button = new QToolButton(Pan_Fd);
    button->setObjectName(name);
    button->setText(caption);
    // No key takes the focus, so a click leaves the keyboard with the window.
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(kMargin + column * (kKeyWidth + kGap), kGridTop + row * (kKeyHeight + kGap),
                        kKeyWidth, kKeyHeight);
    if (!hint.isEmpty()) SetHintLu(button, hint);
    // A key name ties the click to PressKey and registers the button for flashButton; a second
    // button with the same key would replace the first in keyButtons_. Without a key, the button
    // does nothing.
    if (!key.isEmpty()) {
        connect(button, &QToolButton::clicked, this, [this, key] { PressKey(key); });
        keyButtons_.insert(key, button);
    }
    return button;
}

void TFrm_Calc::createLayout() {
    setObjectName(QStringLiteral("Frm_Calc"));
    QFont windowFont(QStringLiteral("Arial"));
    windowFont.setPointSize(9);
    setFont(windowFont);
    // Fixed at the narrow width; later, showRegisters and restorePlacement change only the width.
    setFixedSize(kWidth, kHeight);

    Pan_Fd = new QWidget(this);
    Pan_Fd->setObjectName(QStringLiteral("Pan_Fd"));
    // The background spans the wider width from the start, so opening the register panel needs no
    // resize of it.
    Pan_Fd->setGeometry(0, 0, kWidthWithRegisters, kHeight);
    Pan_Fd->setAutoFillBackground(true);
    // The mini help is kept in this hint, and Dxb_HClick reads it back from Pan_Fd.
    SetHintLu(Pan_Fd, Text(T::BackgroundHint));

    // The bar of the window's own commands.
    auto* bar = new QWidget(Pan_Fd);
    bar->setObjectName(QStringLiteral("Pan_Bar"));
    // The bar spans the key grid's width, 403 pixels starting at x 12.
    bar->setGeometry(kMargin, 6, kInnerWidth, 26);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(0, 0, 0, 0);
    barRow->setSpacing(2);
    Nbt_Menu =
        NewBarButton(bar, QStringLiteral("Nbt_Menu"), CalcIcon(TCalcIcon::Menu), Text(T::MenuHint));
    // Nbt_Mode has no hint yet; applyMode gives it the text of Dxb_Mode.
    Nbt_Mode = NewBarButton(bar, QStringLiteral("Nbt_Mode"), QIcon(), QString());
    Nbt_Mode->setText(Text(T::ModeCaption));
    Nbt_ShowStack = NewBarButton(bar, QStringLiteral("Nbt_ShowStack"),
                                 CalcIcon(TCalcIcon::ShowStack), Text(T::ShowStackHint));
    Nbt_RotH = NewBarButton(bar, QStringLiteral("Nbt_RotH"), CalcIcon(TCalcIcon::RollUp),
                            Text(T::RotHHint));
    Nbt_RotB = NewBarButton(bar, QStringLiteral("Nbt_RotB"), CalcIcon(TCalcIcon::RollDown),
                            Text(T::RotBHint));
    Nbt_ToNote = NewBarButton(bar, QStringLiteral("Nbt_ToNote"), QIcon(), Text(T::ToNoteHint));
    Nbt_ToNote->setText(Text(T::ToNoteCaption));
    Nbt_Exit =
        NewBarButton(bar, QStringLiteral("Nbt_Exit"), CalcIcon(TCalcIcon::Exit), Text(T::ExitHint));
    for (QToolButton* b : {Nbt_Menu, Nbt_Mode, Nbt_ShowStack, Nbt_RotH, Nbt_RotB})
        barRow->addWidget(b);
    // The stretch pushes the Copier and exit buttons to the right end of the bar.
    barRow->addStretch(1);
    barRow->addWidget(Nbt_ToNote);
    barRow->addWidget(Nbt_Exit);
    connect(Nbt_Menu, &QToolButton::clicked, this, &TFrm_Calc::Nbt_MenuClick);
    connect(Nbt_Mode, &QToolButton::clicked, this, &TFrm_Calc::Dxb_ModeClick);
    connect(Nbt_ShowStack, &QToolButton::clicked, this, &TFrm_Calc::Dxb_ShowStackClick);
    // The roll buttons press the engine keys directly and are not in keyButtons_, so Up and Down
    // typed on the keyboard don't flash them.
    connect(Nbt_RotH, &QToolButton::clicked, this, [this] { PressKey(QStringLiteral("up")); });
    connect(Nbt_RotB, &QToolButton::clicked, this, [this] { PressKey(QStringLiteral("down")); });
    connect(Nbt_ToNote, &QToolButton::clicked, this, &TFrm_Calc::Nbt_ToNoteClick);
    connect(Nbt_Exit, &QToolButton::clicked, this, &TFrm_Calc::Nbt_ExitClick);

    // The displays.
    Pan_Aff = new QWidget(Pan_Fd);
    Pan_Aff->setObjectName(QStringLiteral("Pan_Aff"));
    // Y sits on top (0..22), X below it (25..61) and the memory at 64..86, all inside the 88-pixel
    // panel.
    Pan_Aff->setGeometry(kMargin, 38, kInnerWidth, 88);
    Chp_Y = NewDisplay(Pan_Aff, QStringLiteral("Chp_Y"), Text(T::YHint));
    Chp_Y->setGeometry(0, 0, kInnerWidth, 22);
    // Y takes the tooltip colours so it stands apart from X.
    QPalette info = Chp_Y->palette();
    info.setColor(QPalette::Base, palette().color(QPalette::ToolTipBase));
    info.setColor(QPalette::Text, palette().color(QPalette::ToolTipText));
    Chp_Y->setPalette(info);
    Chp_1 = NewDisplay(Pan_Aff, QStringLiteral("Chp_1"), Text(T::XHint));
    Chp_1->setGeometry(0, 25, kInnerWidth, 36);
    QFont big = font();
    big.setPointSize(15);
    big.setBold(true);
    Chp_1->setFont(big);
    Chp_M = NewDisplay(Pan_Aff, QStringLiteral("Chp_M"), Text(T::MHint));
    Chp_M->setGeometry(0, 64, 220, 22);

    // Decimals: spin buttons only (the field never keeps the focus).
    Lab_Fix = new QLabel(Text(T::FixLabel), Pan_Fd);
    Lab_Fix->setObjectName(QStringLiteral("Lab_Fix"));
    Lab_Fix->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The label and spin box share the memory display's row (38 + 64 = 102); the label ends at
    // 342, and the spin box takes 355..415 at the grid's right edge.
    Lab_Fix->setGeometry(kMargin + 230, 38 + 64, 100, 22);
    Chp_Fix = new QSpinBox(Pan_Fd);
    Chp_Fix->setObjectName(QStringLiteral("Chp_Fix"));
    Chp_Fix->setRange(0, TCalcEngine::kMaxDecimals);
    Chp_Fix->setFocusPolicy(Qt::NoFocus);
    // The inner line edit is also made read-only and focusless, so only the arrows change the
    // value, and each change goes through valueChanged to Chp_FixChange.
    if (auto* field = Chp_Fix->findChild<QLineEdit*>()) {
        field->setFocusPolicy(Qt::NoFocus);
        field->setReadOnly(true);
    }
    Chp_Fix->setGeometry(kMargin + kInnerWidth - 60, 38 + 64, 60, 22);
    SetHintLu(Chp_Fix, Text(T::FixHint));

    createButtons();

    // The register panel, right of the keys.
    Pan_P = new QWidget(Pan_Fd);
    Pan_P->setObjectName(QStringLiteral("Pan_P"));
    // Placed at x 428, just right of the narrow window: 611 − 428 − 12 = 171 pixels wide and 316 −
    // 6 − 12 = 298 high, so it stays out of sight until the window widens to 611.
    Pan_P->setGeometry(kWidth, 6, kWidthWithRegisters - kWidth - kMargin, kHeight - 6 - kMargin);
    auto* column = new QVBoxLayout(Pan_P);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* title = new QLabel(Text(T::RegistersTitle) + u'\n' + Text(T::RegistersSubtitle), Pan_P);
    title->setObjectName(QStringLiteral("Lab_Registres"));
    title->setAlignment(Qt::AlignCenter);
    QFont bold = font();
    bold.setBold(true);
    title->setFont(bold);
    column->addWidget(title);
    Lbx_1 = new QTreeWidget(Pan_P);
    Lbx_1->setObjectName(QStringLiteral("Lbx_1"));
    Lbx_1->setColumnCount(2);
    Lbx_1->setHeaderHidden(true);
    Lbx_1->setRootIsDecorated(false);
    Lbx_1->setFocusPolicy(Qt::NoFocus);
    Lbx_1->header()->setStretchLastSection(true);
    // Column 0 holds the register names, and the value column stretches over the rest.
    Lbx_1->setColumnWidth(0, 24);
    column->addWidget(Lbx_1, 1);
    // The panel starts hidden, which RegistersShown reads as false.
    Pan_P->hide();

    // The menu is built last, and before the constructor calls applyMode, since applyMode writes
    // Dxb_Mode's text.
    createMenu();
}

void TFrm_Calc::createButtons() {
    // digitNames and digits are indexed by the digit, so entry d is Nbt_d.
    const QString digitNames[] = {QStringLiteral("Nbt_0"), QStringLiteral("Nbt_1"),
                                  QStringLiteral("Nbt_2"), QStringLiteral("Nbt_3"),
                                  QStringLiteral("Nbt_4"), QStringLiteral("Nbt_5"),
                                  QStringLiteral("Nbt_6"), QStringLiteral("Nbt_7"),
                                  QStringLiteral("Nbt_8"), QStringLiteral("Nbt_9")};
    QToolButton** digits[] = {&Nbt_0, &Nbt_1, &Nbt_2, &Nbt_3, &Nbt_4,
                              &Nbt_5, &Nbt_6, &Nbt_7, &Nbt_8, &Nbt_9};
    QFont digitFont = font();
    digitFont.setPointSize(11);
    digitFont.setBold(true);
    for (int d = 0; d <= 9; ++d) {
        // 7 8 9 / 4 5 6 / 1 2 3 in columns 3 to 5; 0 below 1.
        const int row = d == 0 ? 4 : 3 - (d - 1) / 3;
        const int col = d == 0 ? 3 : 3 + (d - 1) % 3;
        *digits[d] =
            newButton(digitNames[d], QString::number(d), QString(), row, col, QString::number(d));
        (*digits[d])->setFont(digitFont);
    }
    Nbt_Point = newButton(QStringLiteral("Nbt_Point"), QStringLiteral("."), QString(), 4, 4,
                          QStringLiteral("."));
    Nbt_Point->setFont(digitFont);

    // Row 0: memory and clearing.
    Nbt_MC = newButton(QStringLiteral("Nbt_MC"), QStringLiteral("MC"), Text(T::MCHint), 0, 0,
                       QStringLiteral("mc"));
    Nbt_MR = newButton(QStringLiteral("Nbt_MR"), QStringLiteral("MR"), Text(T::MRHint), 0, 1,
                       QStringLiteral("mr"));
    Nbt_Mplus = newButton(QStringLiteral("Nbt_Mplus"), QStringLiteral("M+"), Text(T::MPlusHint), 0,
                          2, QStringLiteral("m+"));
    Nbt_MMoins = newButton(QStringLiteral("Nbt_MMoins"), QStringLiteral("M-"), Text(T::MMinusHint),
                           0, 3, QStringLiteral("m-"));
    Nbt_Clx = newButton(QStringLiteral("Nbt_Clx"), QStringLiteral("Clx"), Text(T::ClxHint), 0, 4,
                        QStringLiteral("clx"));
    // The caption is left empty: applyMode sets an icon in RPN mode and the Clear caption in
    // classic mode.
    Nbt_ClearAll = newButton(QStringLiteral("Nbt_ClearAll"), QString(), Text(T::ClearAllHint), 0, 5,
                             QStringLiteral("clear"));
    Nbt_Xy = newButton(QStringLiteral("Nbt_Xy"), QStringLiteral("x~y"), Text(T::XyHint), 0, 6,
                       QStringLiteral("x~y"));
    Nbt_BS =
        newButton(QStringLiteral("Nbt_BS"), QString(), Text(T::BsHint), 0, 7, QStringLiteral("bs"));
    Nbt_BS->setIcon(CalcIcon(TCalcIcon::Backspace));

    // Left block: rounding, powers and roots, constants.
    Nbt_Int = newButton(QStringLiteral("Nbt_Int"), QStringLiteral("Int"), Text(T::IntHint), 1, 0,
                        QStringLiteral("int"));
    Nbt_Frc = newButton(QStringLiteral("Nbt_Frc"), QStringLiteral("Frc"), Text(T::FrcHint), 1, 1,
                        QStringLiteral("frc"));
    Nbt_Rnd = newButton(QStringLiteral("Nbt_Rnd"), QStringLiteral("Rnd"), Text(T::RndHint), 1, 2,
                        QStringLiteral("rnd"));
    Nbt_1X = newButton(QStringLiteral("Nbt_1X"), QStringLiteral("1/x"), Text(T::InvHint), 2, 0,
                       QStringLiteral("1/x"));
    Nbt_X2 = newButton(QStringLiteral("Nbt_X2"), QStringLiteral("x^2"), Text(T::X2Hint), 2, 1,
                       QStringLiteral("x^2"));
    Nbt_X3 = newButton(QStringLiteral("Nbt_X3"), QStringLiteral("x^3"), Text(T::X3Hint), 2, 2,
                       QStringLiteral("x^3"));
    Nbt_Sqrt = newButton(QStringLiteral("Nbt_Sqrt"), QString(), Text(T::SqrtHint), 3, 0,
                         QStringLiteral("sqrt"));
    Nbt_Sqrt->setIcon(CalcIcon(TCalcIcon::SquareRoot));
    Nbt_Fact = newButton(QStringLiteral("Nbt_Fact"), QStringLiteral("x!"), Text(T::FactHint), 3, 1,
                         QStringLiteral("x!"));
    Nbt_Moy = newButton(QStringLiteral("Nbt_Moy"), QStringLiteral("Moy"), Text(T::MoyHint), 3, 2,
                        QStringLiteral("moy"));
    // The hint shows pi as FormatCalcNumber formats it, fixed when the button is made.
    Nbt_Pi =
        newButton(QStringLiteral("Nbt_Pi"), QStringLiteral("Pi"),
                  Text(T::PiHintStart) + FormatCalcNumber(std::numbers::pi) + Text(T::PiHintEnd), 4,
                  0, QStringLiteral("pi"));
    Nbt_Pm = newButton(QStringLiteral("Nbt_Pm"), QStringLiteral("+/-"), Text(T::PmHint), 4, 1,
                       QStringLiteral("chs"));
    Nbt_LastX = newButton(QStringLiteral("Nbt_LastX"), QStringLiteral("Last X"), Text(T::LastXHint),
                          4, 2, QStringLiteral("lastx"));

    // Right block: the operators.
    Nbt_Div = newButton(QStringLiteral("Nbt_Div"), QStringLiteral("/"), Text(T::DivHint), 1, 6,
                        QStringLiteral("/"));
    Nbt_Mult = newButton(QStringLiteral("Nbt_Mult"), QString(), Text(T::MultHint), 2, 6,
                         QStringLiteral("*"));
    Nbt_Mult->setIcon(CalcIcon(TCalcIcon::Multiply));
    Nbt_Moins = newButton(QStringLiteral("Nbt_Moins"), QString(), Text(T::MinusHint), 3, 6,
                          QStringLiteral("-"));
    Nbt_Moins->setIcon(CalcIcon(TCalcIcon::Minus));
    Nbt_Plus = newButton(QStringLiteral("Nbt_Plus"), QString(), Text(T::PlusHint), 4, 6,
                         QStringLiteral("+"));
    Nbt_Plus->setIcon(CalcIcon(TCalcIcon::Plus));
    Nbt_Div->setFont(digitFont);
    // Enter has neither a caption nor a hint here; applyMode sets both according to the mode.
    Nbt_Enter =
        newButton(QStringLiteral("Nbt_Enter"), QString(), QString(), 4, 5, QStringLiteral("enter"));
    Nbt_Per = newButton(QStringLiteral("Nbt_Per"), QStringLiteral("%"), Text(T::PerHint), 1, 7,
                        QStringLiteral("%"));
    JvSpeedButton3 = newButton(QStringLiteral("JvSpeedButton3"), QStringLiteral("y^x"),
                               Text(T::PowHint), 2, 7, QStringLiteral("y^x"));
    Nbt_MOD = newButton(QStringLiteral("Nbt_MOD"), QStringLiteral("MOD"), Text(T::ModHint), 3, 7,
                        QStringLiteral("mod"));
    Nbt_DivE = newButton(QStringLiteral("Nbt_DivE"), QStringLiteral("DIV"), Text(T::DivEHint), 4, 7,
                         QStringLiteral("div"));
}

void TFrm_Calc::createMenu() {
    Pop_Calc = new QMenu(this);
    Pop_Calc->setObjectName(QStringLiteral("Pop_Calc"));
    // item adds an entry whose triggered signal calls the given member function; Dxb_CalcTrans is
    // built separately because it needs toggled.
    const auto item = [this](const QString& name, const QString& caption,
                             void (TFrm_Calc::*handler)()) {
        QAction* action = Pop_Calc->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    Dxb_Mode = item(QStringLiteral("Dxb_Mode"), QString(), &TFrm_Calc::Dxb_ModeClick);
    Dxb_ShowStack = item(QStringLiteral("Dxb_ShowStack"), Text(T::ShowStackItem),
                         &TFrm_Calc::Dxb_ShowStackClick);
    Dxb_ShowStack->setIcon(CalcIcon(TCalcIcon::ShowStack));
    Pop_Calc->addSeparator();
    Dxb_H = item(QStringLiteral("Dxb_H"), Text(T::HelpItem), &TFrm_Calc::Dxb_HClick);
    Pop_Calc->addSeparator();
    Dxb_CalcTrans = Pop_Calc->addAction(Text(T::TransItem));
    Dxb_CalcTrans->setObjectName(QStringLiteral("Dxb_CalcTrans"));
    Dxb_CalcTrans->setCheckable(true);
    // toggled, not triggered: FormKeyDown's Ctrl+T calls toggle(), which emits only toggled, so
    // both the menu and the key reach Dxb_CalcTransClick.
    connect(Dxb_CalcTrans, &QAction::toggled, this, &TFrm_Calc::Dxb_CalcTransClick);
    Pop_Calc->addSeparator();
    // Closing from the menu goes through the same hide-and-save path as Escape.
    Dxb_Close = item(QStringLiteral("Dxb_Close"), Text(T::CloseItem), &TFrm_Calc::Nbt_ExitClick);
    Dxb_Close->setIcon(CalcIcon(TCalcIcon::Exit));
}
