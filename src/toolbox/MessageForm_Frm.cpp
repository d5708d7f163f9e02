#include "MessageForm_Frm.h"

#include "InputWatch.h"
#include "ProgramFolders.h"
#include "ToolboxUi_Texts.h"
#include "ToolboxVars.h"
#include "WindowUtils.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QTimer>
#include <cmath>

namespace {

namespace T = ToolboxUiTexts;

QSet<const void*>& LiveForms() {
    static QSet<const void*> forms;
    return forms;
}

constexpr const char* kResultProperty = "ModalResult";
constexpr const char* kTagProperty = "Tag";

struct TButtonDef {
    const char* Name;
    const char16_t* Caption;
    int Result;
};

const TButtonDef kButtons[MsgDlgButtonCount] = {
    {"Yes", T::BtnYes, mrYes},
    {"No", T::BtnNo, mrNo},
    {"OK", T::BtnOk, mrOk},
    {"Cancel", T::BtnCancel, mrCancel},
    {"Abort", T::BtnAbort, mrAbort},
    {"Retry", T::BtnRetry, mrRetry},
    {"Ignore", T::BtnIgnore, mrIgnore},
    {"All", T::BtnAll, mrAll},
    {"NoToAll", T::BtnNoToAll, mrNoToAll},
    {"YesToAll", T::BtnYesToAll, mrYesToAll},
    {"Help", T::BtnHelp, mrNone},
};

// Margins, spacings and button sizes of one dialog, in pixels.
struct TDlgLayout {
    int HMargin = 0;
    int VMargin = 0;
    int HSpacing = 0;
    int VSpacing = 0;
    int ButtonWidth = 0;
    int ButtonHeight = 0;
    int ButtonSpacing = 0;
};

TDlgLayout MessageLayout(const TMessageForm* f, int buttonUnits = 55) {
    const int cx = f->UnitX();
    const int cy = f->UnitY();
    TDlgLayout l;
    l.HMargin = MulDivLu(8, cx, 4);
    l.VMargin = MulDivLu(8, cy, 10);
    l.HSpacing = MulDivLu(10, cx, 4);
    l.VSpacing = MulDivLu(10, cy, 10);
    l.ButtonWidth = MulDivLu(buttonUnits, cx, 4) + 4;
    l.ButtonHeight = MulDivLu(14, cy, 8);
    l.ButtonSpacing = MulDivLu(4, cx, 4);
    return l;
}

int HalfScreenWidth(QWidget* owner) {
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() / 2 : 640;
}

TMessageForm* NewForm(QWidget* owner) {
    auto* f = new TMessageForm(owner ? owner->window() : nullptr);
    return f;
}

QLabel* AddMessageLabel(TMessageForm* f, const QString& text, const QFont& font,
                        Qt::Alignment alignment, const QRect& geometry) {
    auto* label = new QLabel(f);
    label->setObjectName(QStringLiteral("Message"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setText(text);
    label->setGeometry(geometry);
    return label;
}

void AddIcon(TMessageForm* f, int kind, int left, int top) {
    QStyle::StandardPixmap pixmap;
    switch (kind) {
    case dkWarning:
        pixmap = QStyle::SP_MessageBoxWarning;
        break;
    case dkError:
        pixmap = QStyle::SP_MessageBoxCritical;
        break;
    case dkInformation:
        pixmap = QStyle::SP_MessageBoxInformation;
        break;
    case dkConfirmation:
        pixmap = QStyle::SP_MessageBoxQuestion;
        break;
    default:
        return;
    }
    auto* image = new QLabel(f);
    image->setObjectName(QStringLiteral("Image"));
    image->setPixmap(f->style()->standardIcon(pixmap, nullptr, f).pixmap(32, 32));
    image->setGeometry(left, top, 32, 32);
}

bool KindHasIcon(int kind) {
    return kind >= dkWarning && kind <= dkConfirmation;
}

// Where the buttons of a message or choice dialog go, and the window's client size.
struct TButtonRow {
    int Left = 0; // first button
    int Top = 0;
    int ClientWidth = 0;
    int ClientHeight = 0;
};

// Measures the text, places the kind's icon and the message label, and lays out a row of
// Count buttons centred under them.
TButtonRow AddIconAndText(TMessageForm* f, QWidget* owner, const QString& text, int kind,
                          const TDlgLayout& l, int count) {
    const TToolboxVars& vars = ToolboxVars();
    const Qt::Alignment alignment = vars.DlgTextAlignment;
    const QSize textSize = MeasureDlgText(vars.DialogFont, text, HalfScreenWidth(owner), alignment);
    const bool hasIcon = KindHasIcon(kind);
    int iconTextWidth = textSize.width();
    int iconTextHeight = textSize.height();
    if (hasIcon) {
        iconTextWidth += l.HSpacing + 32;
        iconTextHeight = std::max(iconTextHeight, 32);
    }
    const int groupWidth = count ? count * l.ButtonWidth + (count - 1) * l.ButtonSpacing : 0;
    TButtonRow row;
    row.ClientWidth = std::max(iconTextWidth, groupWidth) + 2 * l.HMargin;
    row.ClientHeight = iconTextHeight + l.ButtonHeight + l.VSpacing + 2 * l.VMargin;
    row.Left = (row.ClientWidth - groupWidth) / 2;
    row.Top = iconTextHeight + l.VSpacing + l.VMargin;

    if (hasIcon) AddIcon(f, kind, l.HMargin, l.VMargin);
    AddMessageLabel(f, text, vars.DialogFont, alignment,
                    QRect(iconTextWidth - textSize.width() + l.HMargin, l.VMargin, textSize.width(),
                          textSize.height()));
    return row;
}

QPushButton* AddButton(TMessageForm* f, const QString& name, const QString& caption,
                       const QRect& geometry) {
    auto* button = new QPushButton(caption, f);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

// A message-dialog button closes the window with its modal result; Help shows the help
// topic of the dialog instead.
void ConnectModalResult(TMessageForm* f, QPushButton* button, int result) {
    button->setProperty(kResultProperty, result);
    QObject::connect(button, &QPushButton::clicked, f, [f, result] {
        if (result == mrNone)
            ShowHelpContext(HelpContextProperty(f));
        else
            f->done(result);
    });
}

// Common window set-up: dialog border, title, client size, on top of other windows.
void FinishForm(TMessageForm* f, const QString& title, int clientWidth, int clientHeight,
                bool closeBox) {
    Qt::WindowFlags flags =
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint;
    if (closeBox) flags |= Qt::WindowCloseButtonHint;
    f->setWindowFlags(flags);
    f->setWindowTitle(title);
    f->setFixedSize(clientWidth, clientHeight);
    // Every dialog puts the alignment back for the next one.
    ToolboxVars().DlgTextAlignment = Qt::AlignHCenter;
}

} // namespace

TMessageForm::TMessageForm(QWidget* parent) : QDialog(parent) {
    LiveForms().insert(this);
    EnsureInputWatch();
    setAttribute(Qt::WA_DeleteOnClose, false);
    TToolboxVars& vars = ToolboxVars();
    setFont(vars.UseDialogFont ? vars.DialogFont : QApplication::font("QMessageBox"));
    MeasureUnits();

    CloseTimer = new QTimer(this);
    CloseTimer->setObjectName(QStringLiteral("Tmr_Close"));
    CloseTimer->setInterval(300);
    CloseTimer->setTimerType(Qt::PreciseTimer); // a coarse timer may fire 5 % early
    CloseTimer->setSingleShot(false);
    connect(CloseTimer, &QTimer::timeout, this, &TMessageForm::closeTimerFired);

    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setProperty(kTagProperty, 99);
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    ProgressBar->setFixedHeight(ProgressBar->sizeHint().height() - 2);
    QPalette palette = ProgressBar->palette();
    palette.setColor(QPalette::Highlight, QColor(58, 56, 48));
    ProgressBar->setPalette(palette);
    ProgressBar->hide();
}

TMessageForm::~TMessageForm() {
    LiveForms().remove(this);
}

bool TMessageForm::IsLive(const void* form) {
    return form && LiveForms().contains(form);
}

void TMessageForm::MeasureUnits() {
    const QFontMetrics fm(font());
    static const QString letters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    cx_ = fm.horizontalAdvance(letters) / 52;
    cy_ = fm.height();
}

bool TMessageForm::IsKeyDialog() const {
    return Kind == QStringView(KindKey) || Kind == QStringView(KindKeyTimed);
}

bool TMessageForm::IsModeless() const {
    return Kind == QStringView(KindGauge) || Kind == QStringView(KindGaugeNoEscape) ||
           Kind == QStringView(KindWorkMessage);
}

void TMessageForm::closeTimerFired() {
    if (!IsKeyDialog()) return;
    CloseTimer->stop();
    done(mrOk);
}

void TMessageForm::keyPressEvent(QKeyEvent* event) {
    if (IsKeyDialog()) {
        done(mrOk);
        return;
    }
    const int key = event->key();
    if (EnterResult >= 0 && !IsModeless() &&
        (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        done(EnterResult);
        return;
    }
    if (key == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Escape acts only through the Escape button; it never closes a modeless window.
        if (EscapeButton && !IsModeless()) EscapeButton->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TMessageForm::eventFilter(QObject* watched, QEvent* event) {
    // The form sees the keys before its controls do.
    if (event->type() == QEvent::KeyPress && IsKeyDialog()) {
        done(mrOk);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TMessageForm::closeEvent(QCloseEvent* event) {
    // A progress window or a work message has no close box: only its caller closes it.
    if (IsModeless()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TMessageForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (InitialFocus) InitialFocus->setFocus(Qt::ActiveWindowFocusReason);
}

void TMessageForm::childEvent(QChildEvent* event) {
    if (event->added() && event->child()->isWidgetType()) event->child()->installEventFilter(this);
    QDialog::childEvent(event);
}

int MulDivLu(int number, int numerator, int denominator) {
    if (denominator == 0) return -1;
    const long double exact = static_cast<long double>(number) * numerator / denominator;
    return static_cast<int>(std::llround(exact));
}

QSize MeasureDlgText(const QFont& font, const QString& text, int maxWidth,
                     Qt::Alignment alignment) {
    const QFontMetrics fm(font);
    const QRect r =
        fm.boundingRect(QRect(0, 0, maxWidth, 0), int(Qt::TextWordWrap | alignment), text);
    return {r.width(), r.height()};
}

QString DlgKindTitle(int kind) {
    switch (kind) {
    case dkWarning:
        return QString::fromUtf16(T::TitleWarning);
    case dkError:
        return QString::fromUtf16(T::TitleError);
    case dkInformation:
        return QString::fromUtf16(T::TitleInformation);
    case dkConfirmation:
        return QString::fromUtf16(T::TitleConfirmation);
    default:
        return QGuiApplication::applicationDisplayName();
    }
}

QStringList MessageButtonCaptions(TMsgDlgButtons buttons) {
    QStringList captions;
    for (int i = 0; i < MsgDlgButtonCount; ++i)
        if (buttons & (1u << i)) captions << QString::fromUtf16(kButtons[i].Caption);
    return captions;
}

int MessageButtonResult(int order) {
    return order >= 0 && order < MsgDlgButtonCount ? kButtons[order].Result : mrNone;
}

int MessageEscapeResult(TMsgDlgButtons buttons, bool escapeCancels) {
    if (!escapeCancels) return -1;
    if (buttons & mbCancel) return mrCancel;
    if (buttons & mbNo) return mrNo;
    if (buttons & mbOK) return mrOk;
    return -1;
}

int TranslateModalResult(int modalResult) {
    switch (modalResult) {
    case mrOk:
        return drOk;
    case mrAbort:
        return drAbort;
    case mrRetry:
        return drRetry;
    case mrIgnore:
        return drIgnore;
    case mrYes:
        return drYes;
    case mrNo:
        return drNo;
    case mrAll:
        return drAll;
    case mrNoToAll:
        return drNoToAll;
    case mrYesToAll:
        return drYesToAll;
    default:
        return drCancel;
    }
}

TMessageForm* CreateMessageDialog(QWidget* owner, const QString& text, int kind,
                                  TMsgDlgButtons buttons, int defaultResult, bool escapeCancels) {
    TMessageForm* f = NewForm(owner);
    f->Kind = QString::fromUtf16(KindMessage);
    const TDlgLayout l = MessageLayout(f);
    int count = 0;
    for (int i = 0; i < MsgDlgButtonCount; ++i)
        if (buttons & (1u << i)) ++count;
    const TButtonRow row = AddIconAndText(f, owner, text, kind, l, count);

    // Enter and Space answer DefaultResult from the first frame, with the focus on a control
    // the user sees: the button carrying that result when there is one.
    const int escapeResult = MessageEscapeResult(buttons, escapeCancels);
    int x = row.Left;
    const int y = row.Top;
    QList<QPushButton*> shown;
    for (int i = 0; i < MsgDlgButtonCount; ++i) {
        if (!(buttons & (1u << i))) continue;
        const TButtonDef& def = kButtons[i];
        QPushButton* button =
            AddButton(f, QString::fromLatin1(def.Name), QString::fromUtf16(def.Caption),
                      QRect(x, y, l.ButtonWidth, l.ButtonHeight));
        ConnectModalResult(f, button, def.Result);
        if (def.Result == defaultResult && def.Result != mrNone) {
            button->setDefault(true);
            f->InitialFocus = button;
        }
        if (def.Result == escapeResult) f->EscapeButton = button;
        shown.append(button);
        x += l.ButtonWidth + l.ButtonSpacing;
    }
    if (!f->InitialFocus) {
        // No button gives the default: Enter gives it wherever the focus is (a button keeps
        // Space for itself), and without buttons the window itself takes the keys.
        f->EnterResult = defaultResult;
        for (QPushButton* button : shown)
            button->setAutoDefault(false);
        if (shown.isEmpty()) f->setFocusPolicy(Qt::StrongFocus);
        f->InitialFocus = shown.isEmpty() ? static_cast<QWidget*>(f) : shown.first();
    }

    FinishForm(f, DlgKindTitle(kind), row.ClientWidth, row.ClientHeight, true);
    return f;
}

TMessageForm* CreateChoiceDialog(QWidget* owner, const QString& text, int kind,
                                 const QStringList& captions, int defaultResult, int buttonWidth) {
    TMessageForm* f = NewForm(owner);
    f->Kind = QString::fromUtf16(KindChoice);
    int units = buttonWidth;
    if (units <= 0) {
        const QFontMetrics fm(f->font());
        int widest = 0;
        for (const QString& caption : captions)
            widest = std::max(widest, fm.horizontalAdvance(caption));
        units = widest - 10;
    }
    const TDlgLayout l = MessageLayout(f, units);
    const int count = int(captions.size());
    const TButtonRow row = AddIconAndText(f, owner, text, kind, l, count);

    int x = row.Left;
    const int y = row.Top;
    for (int p = 0; p < count; ++p) {
        const int result = count - 1 - p;
        QPushButton* button = AddButton(f, QStringLiteral("Btn%1").arg(p), captions[p],
                                        QRect(x, y, l.ButtonWidth, l.ButtonHeight));
        button->setProperty(kTagProperty, result);
        QObject::connect(button, &QPushButton::clicked, f, [f, result] {
            f->ChosenResult = result;
            f->done(mrOk);
        });
        if (result == defaultResult) f->EscapeButton = button;
        if (p == 0) f->InitialFocus = button;
        x += l.ButtonWidth + l.ButtonSpacing;
    }
    // Enter answers like Escape: the safe choice has the focus.
    if (f->EscapeButton) f->InitialFocus = f->EscapeButton;

    FinishForm(f, DlgKindTitle(kind), row.ClientWidth, row.ClientHeight, true);
    return f;
}

TMessageForm* CreateGaugeForm(QWidget* owner, const QString& text, bool escapable,
                              const QString& caption) {
    TMessageForm* f = NewForm(owner);
    f->Kind = QString::fromUtf16(escapable ? KindGauge : KindGaugeNoEscape);
    const int cx = f->UnitX();
    const int cy = f->UnitY();
    const int hMargin = MulDivLu(8, cx, 4);
    const int vMargin = MulDivLu(8, cy, 12);
    const int vSpacing = MulDivLu(10, cy, 8);
    const int buttonWidth = MulDivLu(55, cx, 4) + 4;
    const int buttonHeight = MulDivLu(14, cy, 8);
    const TToolboxVars& vars = ToolboxVars();
    const Qt::Alignment alignment = vars.DlgTextAlignment;

    const QSize textSize = MeasureDlgText(vars.DialogFont, text, HalfScreenWidth(owner), alignment);
    const int clientWidth = std::max(textSize.width(), escapable ? buttonWidth : 0) + 2 * hMargin;
    const int clientHeight = escapable ? buttonHeight + textSize.height() + vSpacing + 2 * vMargin
                                       : vSpacing + textSize.height() + vMargin + 4;

    AddMessageLabel(f, text, vars.DialogFont, alignment,
                    QRect(hMargin, vMargin, textSize.width(), textSize.height()));
    if (escapable) {
        QPushButton* button =
            AddButton(f, QStringLiteral("Btn1"), QString::fromUtf16(T::GaugeAbortButton),
                      QRect((clientWidth - buttonWidth) / 2, textSize.height() + vSpacing + vMargin,
                            buttonWidth, buttonHeight));
        QObject::connect(button, &QPushButton::clicked, f,
                         [] { ToolboxVars().AbortRequested = true; });
        f->InitialFocus = button;
    }

    QProgressBar* bar = f->ProgressBar;
    const int barTop = escapable ? clientHeight - buttonHeight - 2 * vMargin - vSpacing + 4
                                 : clientHeight - bar->height() - 6;
    bar->setGeometry(hMargin, barTop, clientWidth - 2 * hMargin, bar->height());
    bar->show();
    bar->raise();

    QString title = caption;
    if (title.trimmed().isEmpty())
        title = escapable ? QString::fromUtf16(T::GaugeEscapeTitle) : ProgramName();
    FinishForm(f, title, clientWidth, clientHeight, false);
    return f;
}

TMessageForm* CreateWorkMessageForm(QWidget* owner, const QString& text, const QString& caption,
                                    bool bold) {
    TMessageForm* f = NewForm(owner);
    f->Kind = QString::fromUtf16(KindWorkMessage);
    if (bold) {
        QFont font = f->font();
        font.setBold(true);
        f->setFont(font);
        f->MeasureUnits();
    }
    const int cx = f->UnitX();
    const int cy = f->UnitY();
    const int hMargin = MulDivLu(8, cx, 4);
    const int vMargin = MulDivLu(8, cy, 8);
    const int vSpacing = MulDivLu(10, cy, 8);
    const Qt::Alignment alignment = ToolboxVars().DlgTextAlignment;

    const QSize textSize = MeasureDlgText(f->font(), text, HalfScreenWidth(owner), alignment);
    const int clientWidth = textSize.width() + 2 * hMargin;
    const int clientHeight = vSpacing + textSize.height() + vMargin + 5;
    AddMessageLabel(f, text, f->font(), alignment,
                    QRect(hMargin, vMargin, textSize.width(), textSize.height()));

    QString title = caption;
    if (title.trimmed().isEmpty()) title = QGuiApplication::applicationDisplayName();
    FinishForm(f, title, clientWidth, clientHeight, false);
    return f;
}

void PlaceDialog(QWidget* dialog, QWidget* owner, int left, int top) {
    if (!dialog) return;
    // A dialog sized by its layout has its size only once the layout has run.
    if (QLayout* layout = dialog->layout()) layout->activate();
    dialog->winId(); // the platform window knows its frame from here on
    const QSize size = dialog->frameGeometry().size();
    QWidget* ownerWindow = owner ? owner->window() : nullptr;
    if (left == 0 && top == 0 && ownerWindow && ownerWindow->isVisible()) {
        const QRect r = ownerWindow->frameGeometry();
        dialog->move(r.left() + (r.width() - size.width()) / 2,
                     r.top() + (r.height() - size.height()) / 2);
    } else if (left <= 0 || top <= 0) {
        QScreen* screen = ownerWindow ? ownerWindow->screen() : QGuiApplication::primaryScreen();
        const QRect r = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        dialog->move(r.left() + (r.width() - size.width()) / 2,
                     r.top() + (r.height() - size.height()) / 2);
    } else {
        dialog->move(left, top);
    }
    KeepOnMonitor(dialog);
}

void KeepOnMonitor(QWidget* window) {
    if (!window) return;
    QRect r = window->frameGeometry();
    QScreen* screen = QGuiApplication::screenAt(r.center());
    if (!screen) screen = QGuiApplication::screenAt(r.topLeft());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    if (r.right() > area.right()) r.moveRight(area.right());
    if (r.bottom() > area.bottom()) r.moveBottom(area.bottom());
    if (r.left() < area.left()) r.moveLeft(area.left());
    if (r.top() < area.top()) r.moveTop(area.top());
    if (r.topLeft() != window->frameGeometry().topLeft()) window->move(r.topLeft());
}
