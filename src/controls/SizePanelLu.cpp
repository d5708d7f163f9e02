/*
 * Implements the collapsible panel. A box layout holds the title bar, the content widget and the
 * bottom bar, and runs left to right instead of top to bottom when the bar moves to the left.
 * Every property setter stores its value and calls arrange, which works out button visibility,
 * tooltips and bar visibility from the stored state and repaints; applySize fixes the panel's
 * height or width. Folding goes through toggle, which fires the before event at once and the after
 * event from a single-shot timer. While that timer runs, IsToggling is true and further toggles
 * are dropped.
 */
#include "SizePanelLu.h"

#include "Controls_Texts.h"
#include "SizePanelBars.h"

#include <QApplication>
#include <QBoxLayout>
#include <QResizeEvent>
#include <QToolButton>

// Both tool buttons are children of the title bar, which places them in its resizeEvent; they
// start hidden and arrange decides whether one of them shows.
TLuSizePanel::TLuSizePanel(QWidget* parent)
    : TBox(parent), content_(new QWidget(this)), titleBar_(new TLuTitleBar(this)),
      bottomBar_(new TLuBottomBar(this)), undoButton_(new QToolButton(titleBar_)),
      helpButton_(new QToolButton(titleBar_)),
      layout_(new QBoxLayout(QBoxLayout::TopToBottom, this)) {
    content_->setObjectName(QStringLiteral("Pan_Content"));
    undoButton_->setObjectName(QStringLiteral("Btn_Undo"));
    helpButton_->setObjectName(QStringLiteral("Btn_Help"));
    undoButton_->setText(QStringLiteral("↶"));
    helpButton_->setText(QStringLiteral("≡"));
    for (QToolButton* b : {undoButton_, helpButton_}) {
        b->setAutoRaise(true);
        b->setFixedSize(20, 16);
        b->setFocusPolicy(Qt::NoFocus);
        b->setCursor(Qt::ArrowCursor);
        b->hide();
    }
    // A click reaching undo while the panel is folded is ignored, in line with arrange, which
    // hides the button then.
    connect(undoButton_, &QToolButton::clicked, this, [this] {
        if (!collapsed_ && UndoClick) UndoClick(this);
    });
    connect(helpButton_, &QToolButton::clicked, this, [this] {
        if (helpClick_) helpClick_(this);
    });
    bottomBar_->hide();
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->addWidget(titleBar_);
    layout_->addWidget(content_, 1);
    layout_->addWidget(bottomBar_);
    afterTimer_.setSingleShot(true);
    connect(&afterTimer_, &QTimer::timeout, this, &TLuSizePanel::afterTimerFired);
    // Every focus move in the application arrives here, so focusChanged can tell whether the focus
    // entered or left this panel.
    connect(qApp, &QApplication::focusChanged, this, &TLuSizePanel::focusChanged);
    resize(100, 100);
    // Pushes the default split cursor onto both bars before the first layout.
    SetF_ButtonCursor(buttonCursor_);
    applySize();
    arrange();
}

TLuSizePanel::~TLuSizePanel() {
    // A pending after event is cancelled so it cannot fire on a panel being destroyed.
    afterTimer_.stop();
    // Children losing the focus while QWidget's destructor deletes them would otherwise call
    // back into this half-destroyed panel.
    disconnect(qApp, &QApplication::focusChanged, this, &TLuSizePanel::focusChanged);
}

int TLuSizePanel::GlyphIndex() const {
    // Example: big glyphs (4), folded (+1) and the bar on the left (+2) give 7.
    const int set = glyphTip_ == TGlyphTip::TgSmall ? 0 : glyphTip_ == TGlyphTip::TgBig ? 4 : 8;
    return set + (collapsed_ ? 1 : 0) + (place_ == TOrientation::orLeft ? 2 : 0);
}

bool TLuSizePanel::CaptionIsBold() const {
    // The bold font style always makes the caption bold; otherwise BoldOnSelect makes it bold
    // while the panel is unfolded, and while it is folded only when the focus is inside the panel.
    return (boldOnSelect_ && (!collapsed_ || focused_)) || (captionStyle_ & fsBold);
}

// ---- size and layout ------------------------------------------------------------------

void TLuSizePanel::applySize() {
    // Folded, the panel is as thick as its title bar; unfolded, it is expandedSize_, for example
    // 100 with the default 19-pixel bar.
    const int size = collapsed_ ? buttonSize_ : expandedSize_;
    // The free axis gets its limits reset, because a fixed size set while the bar was on the other
    // side would still pin it.
    if (place_ == TOrientation::orTop) {
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
        setFixedHeight(size);
        titleBar_->setMinimumWidth(0);
        titleBar_->setMaximumWidth(QWIDGETSIZE_MAX);
        titleBar_->setFixedHeight(buttonSize_);
    } else {
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
        setFixedWidth(size);
        titleBar_->setMinimumHeight(0);
        titleBar_->setMaximumHeight(QWIDGETSIZE_MAX);
        titleBar_->setFixedWidth(buttonSize_);
    }
}

void TLuSizePanel::arrange() {
    undoButton_->setVisible(undoVisible_ && undoAvailable_ && !collapsed_);
    // Undo and help sit on the same spot, so help shows only when undo does not; isVisibleTo
    // reflects the setVisible just made, even while the panel itself is off screen.
    helpButton_->setVisible(!undoButton_->isVisibleTo(titleBar_) && helpVisible_ &&
                            bool(helpClick_));
    // Default hints fill only empty slots, so a hint given earlier through the setters is kept.
    if (undoButton_->toolTip().isEmpty()) undoButton_->setToolTip(ControlsTexts::UndoButtonHint);
    if (helpButton_->toolTip().isEmpty()) helpButton_->setToolTip(ControlsTexts::HelpButtonHint);
    if (bottomBar_->OkHint.isEmpty()) bottomBar_->OkHint = ControlsTexts::BottomBarHint;
    // The bottom bar appears only on an unfolded panel with the bar on top and
    // SetF_ClosePanelVisible switched on.
    const bool bottom = !collapsed_ && place_ == TOrientation::orTop && closePanelVisible_;
    bottomBar_->setFixedHeight(buttonSize_);
    bottomBar_->setVisible(bottom);
    content_->setVisible(!collapsed_);
    // The panel's hint only while it is folded.
    const QString tip = collapsed_ && !hint_.trimmed().isEmpty() ? hint_ : QString();
    setToolTip(tip);
    titleBar_->setToolTip(tip);
    titleBar_->setCursor(buttonCursor_);
    // A synthetic resize at the current size makes the title bar re-place its buttons after the
    // side or the visible button changed, with no real resize.
    QResizeEvent placeButtons(titleBar_->size(), titleBar_->size());
    QApplication::sendEvent(titleBar_, &placeButtons);
    titleBar_->update();
    bottomBar_->update();
}

void TLuSizePanel::SetF_ButtonPlace(TOrientation place) {
    // Ignored while folded or when unchanged; otherwise the layout turns and both size and
    // arrangement are redone.
    if (collapsed_ || place == place_) return;
    place_ = place;
    layout_->setDirection(place == TOrientation::orTop ? QBoxLayout::TopToBottom
                                                       : QBoxLayout::LeftToRight);
    applySize();
    arrange();
}

void TLuSizePanel::SetF_ButtonSize(int size) {
    size = std::max(size, 16);
    // Keeps the content area's size: raising the bar from 19 to 25 turns an unfolded size of 100
    // into 106.
    expandedSize_ += size - buttonSize_;
    buttonSize_ = size;
    applySize();
    arrange();
}

void TLuSizePanel::SetF_ExpandedSize(int size) {
    // A size not above the bar's is refused; while folded, the new value waits for the next
    // unfold, since applySize uses buttonSize_ then.
    if (size > buttonSize_) expandedSize_ = size;
    if (!collapsed_) applySize();
}

void TLuSizePanel::SetF_AfterTempo(int milliseconds) {
    afterTempo_ = std::max(milliseconds, 50);
}

// ---- plain properties -----------------------------------------------------------------

void TLuSizePanel::SetF_GlyphVisible(bool visible) {
    glyphVisible_ = visible;
    arrange();
}
void TLuSizePanel::SetF_GlyphTip(TGlyphTip tip) {
    glyphTip_ = tip;
    arrange();
}
void TLuSizePanel::SetF_Caption(const QString& caption) {
    caption_ = caption;
    arrange();
}
void TLuSizePanel::SetF_CaptionVisible(bool visible) {
    captionVisible_ = visible;
    arrange();
}
void TLuSizePanel::SetF_CaptionFontStyle(int styles) {
    captionStyle_ = styles;
    arrange();
}
void TLuSizePanel::SetF_CaptionFontColor(const QColor& color) {
    captionColor_ = color;
    arrange();
}
void TLuSizePanel::SetF_CaptionFontSize(int points) {
    captionSize_ = points;
    arrange();
}
void TLuSizePanel::SetF_BoldOnSelect(bool bold) {
    boldOnSelect_ = bold;
    arrange();
}
void TLuSizePanel::SetF_ButtonColor1(const QColor& color) {
    buttonColor1_ = color;
    // An explicit colour also turns the plain parent colour off, so the gradient is drawn.
    buttonParentColor_ = false;
    arrange();
}
void TLuSizePanel::SetF_ButtonColor2(const QColor& color) {
    buttonColor2_ = color;
    buttonParentColor_ = false;
    arrange();
}
void TLuSizePanel::SetF_ButtonParentColor(bool plain) {
    buttonParentColor_ = plain;
    arrange();
}
void TLuSizePanel::SetF_ButtonBorder(const QColor& color) {
    buttonBorder_ = color;
    // Giving a border colour switches the border back on.
    buttonNoBorder_ = false;
    arrange();
}
void TLuSizePanel::SetF_ButtonNoBorder(bool none) {
    buttonNoBorder_ = none;
    arrange();
}
void TLuSizePanel::SetF_AutoCloseOnExit(bool on) {
    autoCloseOnExit_ = on;
    // The two auto-close modes exclude each other: switching one on turns the other off, while
    // switching one off leaves the other alone.
    if (on) autoCloseByOther_ = false;
}
void TLuSizePanel::SetF_AutoCloseByOtherOne(bool on) {
    autoCloseByOther_ = on;
    if (on) autoCloseOnExit_ = false;
}
void TLuSizePanel::SetF_ButtonCursor(Qt::CursorShape cursor) {
    buttonCursor_ = cursor;
    // Only the two bars get this cursor; the content keeps its own.
    titleBar_->setCursor(cursor);
    bottomBar_->setCursor(cursor);
}
void TLuSizePanel::SetF_CaptionIndent(int pixels) {
    captionIndent_ = pixels;
    arrange();
}
void TLuSizePanel::SetF_UndoBtnVisible(bool visible) {
    undoVisible_ = visible;
    arrange();
}
void TLuSizePanel::SetUndoAvailable(bool available) {
    undoAvailable_ = available;
    arrange();
}
void TLuSizePanel::SetF_UndoHint(const QString& hint) {
    undoButton_->setToolTip(hint);
    arrange();
}
void TLuSizePanel::SetF_HelpVisible(bool visible) {
    helpVisible_ = visible;
    arrange();
}
void TLuSizePanel::SetF_HelpHint(const QString& hint) {
    helpButton_->setToolTip(hint);
    arrange();
}
void TLuSizePanel::SetHelpClick(TNotifyEvent handler) {
    helpClick_ = std::move(handler);
    arrange();
}
void TLuSizePanel::SetF_ClosePanelVisible(bool visible) {
    closePanelVisible_ = visible;
    arrange();
}
void TLuSizePanel::SetF_CloseOkVisible(bool visible) {
    bottomBar_->OkVisible = visible;
    arrange();
}
void TLuSizePanel::SetF_CloseOkHint(const QString& hint) {
    bottomBar_->OkHint = hint;
    arrange();
}
void TLuSizePanel::SetF_CloseCancelHint(const QString& hint) {
    bottomBar_->CancelHint = hint;
    arrange();
}
void TLuSizePanel::SetF_BottomCaption(const QString& caption) {
    bottomBar_->Caption = caption;
    arrange();
}
void TLuSizePanel::SetHint(const QString& hint) {
    hint_ = hint;
    arrange();
}

// ---- folding --------------------------------------------------------------------------

void TLuSizePanel::SetF_Collapsed(bool collapsed) {
    // A change made in code sees no OnButtonClick veto and closes no other panel, and like any
    // toggle it is dropped while a change or its after event is pending.
    if (collapsed != collapsed_) toggle(false);
}

void TLuSizePanel::ClickToggle() {
    if (IsToggling()) return;
    bool allow = true;
    // The handler may clear allow to refuse the click.
    if (OnButtonClick) OnButtonClick(this, allow);
    if (allow) toggle(true);
}

void TLuSizePanel::toggle(bool userClick) {
    // A request during a change, or before its "after" event, is dropped.
    if (toggling_ || afterTimer_.isActive()) return;
    toggling_ = true;
    // Opening this panel by hand with auto-close on folds the first other unfolded panel in the
    // same window that also auto-closes. The break stops after that one, and this panel then takes
    // the focus.
    if (userClick && collapsed_ && (autoCloseOnExit_ || autoCloseByOther_)) {
        for (TLuSizePanel* other : window()->findChildren<TLuSizePanel*>()) {
            if (other == this || other->collapsed_ ||
                !(other->autoCloseOnExit_ || other->autoCloseByOther_))
                continue;
            other->toggle(false);
            break;
        }
        setFocus();
    }
    // folding is true when the panel is now unfolded; the before event fires while the old size is
    // still in place.
    const bool folding = !collapsed_;
    if (folding) {
        if (OnBeforeCollapse) OnBeforeCollapse(this);
    } else if (OnBeforeExpand) {
        OnBeforeExpand(this);
    }
    collapsed_ = folding;
    applySize();
    // Raised when unfolding so the grown panel is drawn above overlapping siblings.
    if (!collapsed_) raise();
    arrange();
    // An after event is scheduled only when its handler is set, so with no handler the next toggle
    // is accepted at once.
    if (folding && OnAfterCollapse) {
        afterTag_ = QStringLiteral("collapse");
        afterTimer_.start(afterTempo_);
    } else if (!folding && OnAfterExpand) {
        afterTag_ = QStringLiteral("expand");
        afterTimer_.start(afterTempo_);
    }
    toggling_ = false;
}

void TLuSizePanel::afterTimerFired() {
    // The tag is copied and cleared before the handler runs. Pending events, such as the relayout
    // from the change, are processed first so the handler sees the new geometry.
    const QString tag = afterTag_;
    afterTag_.clear();
    QCoreApplication::processEvents();
    if (tag == QLatin1String("collapse") && OnAfterCollapse) OnAfterCollapse(&afterTimer_);
    if (tag == QLatin1String("expand") && OnAfterExpand) OnAfterExpand(&afterTimer_);
}

// ---- focus and state ------------------------------------------------------------------

void TLuSizePanel::focusChanged(QWidget*, QWidget* now) {
    // A null widget, as when the application loses the focus, counts as leaving the panel; only a
    // real change repaints the title bar for the bold caption.
    const bool focused = now && (now == this || isAncestorOf(now));
    if (focused == focused_) return;
    focused_ = focused;
    titleBar_->update();
}

void TLuSizePanel::changeEvent(QEvent* event) {
    TBox::changeEvent(event);
    // The enabled state sets the caption ink and the font sets text metrics, so both redo the
    // arrangement.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange) arrange();
}
