/*
 * A colour field that paints a panel in Color(), a swatch of the selected colour and a tool
 * button, and changes the selected colour through the colour dialog, a screen-pixel capture or a
 * drop from another picker. Each path repaints and calls OnSelectColor only when the colour really
 * changed. While a dialog runs, or a capture is under way, busy_ makes SetSelectedColor,
 * SetColorSilently and further dialogs or captures do nothing. Screen reading and dialog running
 * go through the replaceable statics ScreenPixel and RunDialog.
 */
#include "LuColorPicker.h"

#include "Controls_Texts.h"
#include "CustomColors.h"

#include <QApplication>
#include <QDrag>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QToolButton>

namespace {
// Private drag format carrying the source picker's object name, so pickers can recognise each
// other's drags.
const char* const PickerMime = "application/x-plumo-lucolorpicker";

QColor grabScreenPixel(const QPoint& pos) {
    QScreen* screen = QGuiApplication::screenAt(pos);
    if (!screen) return {};
    // grabWindow with window 0 takes coordinates relative to the screen, so the global point is
    // shifted by the screen's top-left; no screen or a failed grab gives an invalid colour.
    const QPoint local = pos - screen->geometry().topLeft();
    const QImage pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
    if (pixel.isNull()) return {};
    return QColor(pixel.pixel(0, 0));
}

bool execDialog(QColorDialog& dialog) {
    return dialog.exec() == QDialog::Accepted;
}
} // namespace

std::function<QColor(const QPoint&)> TLuColorPicker::ScreenPixel = grabScreenPixel;
std::function<bool(QColorDialog&)> TLuColorPicker::RunDialog = execDialog;

TLuColorPicker::TLuColorPicker(QWidget* parent) : QWidget(parent), button_(new QToolButton(this)) {
    resize(100, 27);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    setMouseTracking(true);
    setToolTip(ControlsTexts::ColorPickerHint);
    button_->setAutoRaise(true);
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setText(QStringLiteral("+"));
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(10);
    f.setBold(true);
    button_->setFont(f);
    // Focus is taken before and after the modal dialog so the picker, not the button, holds it
    // once the dialog closes.
    connect(button_, &QToolButton::clicked, this, [this] {
        setFocus();
        ExecuteDialog();
        setFocus();
    });
    updateButton();
}

QRect TLuColorPicker::SwatchRect() const {
    // At the default 100 by 27 with the 25-pixel button this spans (4,4) to (69,22): right
    // 100-25-5-1, bottom 27-4-1.
    return QRect(QPoint(4, 4), QPoint(width() - button_->width() - 5, height() - 4))
        .adjusted(0, 0, -1, -1);
}

void TLuColorPicker::updateButton() {
    button_->setGeometry(width() - 25, 0, 25, height());
    // A glyph wider than 4 pixels replaces the "+" text; a null or narrower glyph brings the text
    // back.
    if (glyph_.width() > 4) {
        button_->setIcon(glyph_);
        button_->setIconSize(glyph_.size());
        button_->setText(QString());
    } else {
        button_->setIcon(QIcon());
        button_->setText(QStringLiteral("+"));
    }
}

void TLuColorPicker::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    updateButton();
}

void TLuColorPicker::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) update();
}

// ---- colour ---------------------------------------------------------------------------

void TLuColorPicker::SetSelectedColor(const QColor& color) {
    if (busy_) return;
    // An equal colour only repaints and raises no event.
    if (color == selected_) {
        update();
        return;
    }
    selected_ = color;
    update();
    if (OnSelectColor) OnSelectColor(this);
}

void TLuColorPicker::SetColorSilently(const QColor& color) {
    // Assigns even an equal colour and never calls OnSelectColor, but is still ignored while
    // busy_.
    if (busy_) return;
    selected_ = color;
    lastSilent_ = color;
    update();
}

QColor TLuColorPicker::Color() const {
    return hasFocus() && FocusedColorActive ? focusedColor_ : color_;
}

void TLuColorPicker::SetColor(const QColor& color) {
    color_ = color;
    update();
}

void TLuColorPicker::SetFocusedColor(const QColor& color) {
    focusedColor_ = color;
    update();
}

void TLuColorPicker::SetBorderColor(const QColor& color) {
    borderColor_ = color;
    update();
}

void TLuColorPicker::SetGlyph(const QPixmap& glyph) {
    glyph_ = glyph;
    updateButton();
}

void TLuColorPicker::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Color());
    p.setPen(borderColor_);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect swatch = SwatchRect();
    if (hasFocus() && FocusFrame) p.drawRect(swatch.adjusted(-2, -2, 2, 2));
    p.fillRect(swatch, isEnabled() ? selected_ : selected_.lighter(150));
    p.setPen(QColor(128, 128, 128));
    p.drawRect(swatch);
}

// ---- dialog ---------------------------------------------------------------------------

void TLuColorPicker::ExecuteDialog() {
    if (busy_) return;
    busy_ = true;
    const QString file = CustomColorsFile();
    QList<quint32> custom;
    ReadCustomColors(file, custom); // a missing file leaves the slots empty
    // Empty slots show as white; the loop after the dialog turns a slot that was empty and is
    // still white back into empty, so cancelling never fills empty slots.
    for (int i = 0; i < CustomColorCount; ++i)
        QColorDialog::setCustomColor(i, custom[i] == EmptyCustomColor ? QColor(255, 255, 255)
                                                                      : ColorOfStored(custom[i]));
    bool changed = false;
    {
        QColorDialog dialog(selected_, this);
        dialog.setOptions(DialogOptions);
        // A colour counts only if the dialog was accepted, its colour is valid and differs from
        // the current one.
        if (RunDialog(dialog) && dialog.selectedColor().isValid() &&
            dialog.selectedColor() != selected_) {
            selected_ = dialog.selectedColor();
            changed = true;
            update();
        }
    }
    // Whatever the outcome, the custom colours go back to the file.
    for (int i = 0; i < CustomColorCount; ++i) {
        const QColor c = QColorDialog::customColor(i);
        const bool untouchedEmpty = custom[i] == EmptyCustomColor && c == QColor(255, 255, 255);
        custom[i] = untouchedEmpty ? EmptyCustomColor : StoredOfColor(c);
    }
    if (!WriteCustomColors(file, custom)) {
        qWarning("Plumo: custom colours not written to %s", qPrintable(file));
        if (OnCustomColorsNotWritten) OnCustomColorsNotWritten(file);
    }
    // busy_ is cleared before OnSelectColor so the handler may set the colour or open the dialog
    // again.
    busy_ = false;
    if (!changed) return;
    QCoreApplication::processEvents();
    if (QWidget* w = window()) w->raise();
    if (OnSelectColor) OnSelectColor(this);
}

// ---- screen capture -------------------------------------------------------------------

void TLuColorPicker::CaptureColor() {
    if (busy_) return;
    const QPoint pos = QCursor::pos();
    bool accept = true;
    // BeforeCapture may set accept to false to cancel before anything changes.
    if (BeforeCapture) BeforeCapture(this, pos, pos.x(), pos.y(), accept);
    if (!accept) return;
    busy_ = true;
    const QColor before = selected_;
    // An invalid pixel leaves the colour as it was, so no OnSelectColor and no custom-colour entry
    // follow, though AfterCapture still runs.
    const QColor pixel = ScreenPixel ? ScreenPixel(pos) : QColor();
    if (pixel.isValid()) selected_ = pixel.toRgb();
    update();
    lastCapture_ = pos;
    if (BeepOnCapture) QApplication::beep();
    QCoreApplication::processEvents();
    const bool changed = selected_ != before;
    // busy_ is still set here, so SetSelectedColor from inside OnSelectColor is ignored.
    if (changed && OnSelectColor) OnSelectColor(this);
    busy_ = false;
    if (AfterCapture) AfterCapture(this, selected_);
    if (AddCaptureToCustom && changed)
        AddCustomColorFirst(CustomColorsFile(), StoredOfColor(selected_));
}

// ---- keyboard, focus, mouse -----------------------------------------------------------

void TLuColorPicker::keyPressEvent(QKeyEvent* event) {
    // Masking KeypadModifier out lets the keypad Enter count as a plain Enter.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && plain && TabOnEnter) {
        event->accept();
        focusNextChild();
        return;
    }
    if (event->key() == Qt::Key_Space) {
        event->accept();
        CaptureColor();
        return;
    }
    if (CaptureScreenColor != TCaptureMode::cmNone &&
        event->key() == Qt::Key_F2 + (int(CaptureScreenColor) - int(TCaptureMode::cmVKF2))) {
        event->accept();
        CaptureColor();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The focused colour is drawn while the focus is here, so leaving always gives the panel its
// own colour back.
void TLuColorPicker::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void TLuColorPicker::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void TLuColorPicker::mousePressEvent(QMouseEvent* event) {
    pressPos_ = event->position().toPoint();
    setCursor(Qt::ArrowCursor);
    if (focusPolicy() != Qt::NoFocus && !hasFocus()) setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(event);
}

void TLuColorPicker::mouseDoubleClickEvent(QMouseEvent*) {
    ExecuteDialog();
}

void TLuColorPicker::mouseMoveEvent(QMouseEvent* event) {
    if (toolTip().isEmpty()) setToolTip(ControlsTexts::ColorPickerHint);
    // A drag starts once only the left button is held and the pointer has moved 10 pixels in
    // Manhattan distance from the press, e.g. 6 right and 4 down.
    if (event->buttons() == Qt::LeftButton &&
        (event->position().toPoint() - pressPos_).manhattanLength() >= 10)
        startDrag();
}

void TLuColorPicker::startDrag() {
    auto* mime = new QMimeData;
    mime->setData(PickerMime, objectName().toUtf8());
    mime->setColorData(selected_);
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->exec(Qt::CopyAction);
}

void TLuColorPicker::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData* mime = event->mimeData();
    // Two pickers with equal object names, both unnamed included, refuse each other's drags.
    if (AutoDragFromLuCP && mime->hasFormat(PickerMime) && event->source() != this &&
        QString::fromUtf8(mime->data(PickerMime)) != objectName())
        event->acceptProposedAction();
    else
        event->ignore();
}

void TLuColorPicker::dropEvent(QDropEvent* event) {
    const QColor dropped = qvariant_cast<QColor>(event->mimeData()->colorData());
    event->acceptProposedAction();
    // The drop is accepted even when its colour is invalid or unchanged; only a new valid colour
    // is taken and reported.
    if (!dropped.isValid() || dropped == selected_) return;
    selected_ = dropped;
    update();
    if (OnSelectColor) OnSelectColor(this);
}
