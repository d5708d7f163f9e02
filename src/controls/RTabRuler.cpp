/*
 * Builds the ruler from a scale and three marker widgets and keeps the markers in step with the
 * paragraph at the caret of the associated editor. A drag runs through markerPressed, markerMoved
 * and markerReleased. The press records the marker's half width and the first-to-left distance.
 * The moves clamp positions through the geometry helpers, and the release turns positions into
 * points for OnTabChange. A 50 ms resize timer recomputes the right indent from the unmoved right
 * marker once the resizing stops.
 */
#include "RTabRuler.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextList>

// One of the three draggable markers: the first-line marker points down from the top of
// the scale, the left and right markers point up from its bottom.
class TRulerMarker : public QWidget {
public:
    // Each marker is 8 by 6 pixels and passes its mouse events to the ruler, with x mapped to
    // ruler coordinates.
    TRulerMarker(QWidget* parent, TrRuler* ruler, bool pointsDown, bool opaque)
        : QWidget(parent), ruler_(ruler), pointsDown_(pointsDown), opaque_(opaque) {
        resize(TrRuler::MarkerWidth, 6);
        setCursor(Qt::PointingHandCursor);
    }
    QColor background;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // applyColors sets background to the ruler's colour, so an opaque marker covers the scale
        // beneath it.
        if (opaque_) p.fillRect(rect(), background);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath tri;
        const double w = width(), h = height();
        if (pointsDown_) {
            tri.moveTo(0, 0);
            tri.lineTo(w, 0);
            tri.lineTo(w / 2, h);
        } else {
            tri.moveTo(w / 2, 0);
            tri.lineTo(w, h);
            tri.lineTo(0, h);
        }
        tri.closeSubpath();
        p.fillPath(tri, ruler_->SlidersColor());
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) ruler_->markerPressed(this, rulerX(e));
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (e->buttons() & Qt::LeftButton) ruler_->markerMoved(this, rulerX(e), e->modifiers());
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) ruler_->markerReleased(this, e->modifiers());
    }

private:
    TrRuler* ruler_;
    bool pointsDown_;
    bool opaque_;
    int rulerX(QMouseEvent* e) const { return mapTo(ruler_, e->position().toPoint()).x(); }
};

TrRuler::TrRuler(QWidget* parent) : QWidget(parent), scale_(new TLuRuler(this)) {
    QFont f(QStringLiteral("Small Fonts"));
    f.setPointSize(7);
    f.setStyleHint(QFont::SansSerif);
    setFont(f);
    resize(600, 33);
    setFixedHeight(33);
    scale_->setGeometry(0, 1, width(), 20);
    scale_->SetBorderSides(hsdBottom);
    scale_->OnDblClick = [this](TLuRuler*) { doubleClicked(); };
    // The first-line marker is a child of the scale, which starts at x 0, so its x compares
    // directly with the x of the markers placed on the ruler.
    id_ = new TRulerMarker(scale_, this, true, true);
    id_->setObjectName(QStringLiteral("ID"));
    id_->move(2, 0);
    lm_ = new TRulerMarker(this, this, false, false);
    lm_->setObjectName(QStringLiteral("LM"));
    lm_->move(2, 19);
    rm_ = new TRulerMarker(this, this, false, false);
    rm_->setObjectName(QStringLiteral("RM"));
    rm_->move(575, 20);
    resizeTimer_.setInterval(50);
    connect(&resizeTimer_, &QTimer::timeout, this, &TrRuler::resizeTimerFired);
    applyColors();
}

TrRuler::~TrRuler() {
    resizeTimer_.stop();
}

int TrRuler::FirstMarkerLeft() const {
    return id_->x();
}
int TrRuler::LeftMarkerLeft() const {
    return lm_->x();
}
int TrRuler::RightMarkerLeft() const {
    return rm_->x();
}

void TrRuler::SetAssociate(QTextEdit* editor) {
    editor_ = editor;
    if (editor_) SyncFromParagraph();
}

// ---- appearance -----------------------------------------------------------------------

void TrRuler::applyColors() {
    scale_->SetColor(color_);
    // Without showLineColor_, the scale's border takes the background colour and does not show.
    scale_->SetBorderColor(showLineColor_ ? lineColor_ : color_);
    id_->background = color_;
    for (QWidget* m :
         {static_cast<QWidget*>(id_), static_cast<QWidget*>(lm_), static_cast<QWidget*>(rm_)})
        m->update();
    update();
}

void TrRuler::applyHints() {
    id_->setToolTip(showHints_ ? hints_[0] : QString());
    lm_->setToolTip(showHints_ ? hints_[1] : QString());
    rm_->setToolTip(showHints_ ? hints_[2] : QString());
}

void TrRuler::SetArrowHints(const QString& first, const QString& left, const QString& right) {
    hints_[0] = first;
    hints_[1] = left;
    hints_[2] = right;
    applyHints();
}

void TrRuler::SetSshowSlidesHints(bool show) {
    showHints_ = show;
    applyHints();
}

void TrRuler::SetColor(const QColor& color) {
    color_ = color;
    applyColors();
}
void TrRuler::SetMMColor(const QColor& color) {
    scale_->SetMMColor(color);
}
void TrRuler::SetShowNumbers(bool show) {
    scale_->SetShowNumbers(show);
}
void TrRuler::SetLineColor(const QColor& color) {
    lineColor_ = color;
    applyColors();
}
void TrRuler::SetShowLineColor(bool show) {
    showLineColor_ = show;
    applyColors();
}
void TrRuler::SetUnitLinesColor(const QColor& color) {
    scale_->SetUnitLinesColor(color);
}
void TrRuler::SetSlidersColor(const QColor& color) {
    slidersColor_ = color;
    applyColors();
}
void TrRuler::SetBorderSides(int sides) {
    borderSides_ = sides;
    update();
}
void TrRuler::SetBorderColor(const QColor& color) {
    borderColor_ = color;
    update();
}

void TrRuler::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), color_);
    DrawBorderSides(p, rect(), borderSides_, borderColor_);
}

// ---- the paragraph --------------------------------------------------------------------

void TrRuler::SyncFromParagraph() {
    // syncing_ keeps a nested call from running while the markers are being moved.
    if (!editor_ || syncing_) return;
    syncing_ = true;
    const QTextBlockFormat f = editor_->textCursor().blockFormat();
    const TParagraphIndents in =
        IndentsOfMargins({f.leftMargin(), f.textIndent(), f.rightMargin()});
    FirstIndent = in.First;
    LeftIndent = in.Left;
    RightIndent = in.Right;
    id_->move(::LeftMarkerPos(FirstIndent), id_->y());
    // Left is relative to the first line, so the left marker stands at the sum: First 0 and Left
    // 14 put the first-line marker at 6 and the left marker at 25.
    lm_->move(::LeftMarkerPos(FirstIndent + LeftIndent), lm_->y());
    // The right marker is placed from the editor's width, not the ruler's.
    rm_->move(::RightMarkerPos(editor_->width(), RightIndent), rm_->y());
    syncing_ = false;
}

void TrRuler::setParagraphIndents(int first, int left) {
    if (!editor_) return;
    // The merged format sets only the left margin and the text indent, so the paragraph keeps its
    // right margin. First 0 and left 14 give a left margin of about 18.67 and a text indent of
    // about -18.67, a hanging indent.
    const TBlockMargins m = MarginsOfIndents({first, left, 0});
    QTextBlockFormat f;
    f.setLeftMargin(m.LeftMargin);
    f.setTextIndent(m.TextIndent);
    editor_->textCursor().mergeBlockFormat(f);
}

void TrRuler::SetRightIndentAll(int points) {
    if (!editor_) return;
    // A cursor of its own: the editor's selection is left as it is.
    QTextCursor all(editor_->document());
    // With the whole document selected, the merge sets the right margin of every block.
    all.select(QTextCursor::Document);
    QTextBlockFormat f;
    f.setRightMargin(PointsToDocUnits(points));
    all.mergeBlockFormat(f);
}

void TrRuler::ResetIndents() {
    if (!editor_) return;
    setParagraphIndents(0, 0);
    SyncFromParagraph();
}

bool TrRuler::paragraphIsBulleted() const {
    return editor_ && editor_->textCursor().currentList() != nullptr;
}

void TrRuler::IndentForBullets() {
    if (!editor_) return;
    // A bulleted paragraph gets a hanging indent of 14 points; any other paragraph gets a
    // first-line indent of 14 points.
    if (paragraphIsBulleted())
        setParagraphIndents(0, 14);
    else
        setParagraphIndents(14, 0);
    SyncFromParagraph();
}

void TrRuler::ApplyIndents() {
    if (!editor_) return;
    // One undo step for the paragraph and the whole text.
    QTextCursor step(editor_->document());
    step.beginEditBlock();
    setParagraphIndents(FirstIndent, LeftIndent);
    const QTextBlockFormat f = editor_->textCursor().blockFormat();
    // The right indent is written to the whole text only when it differs from the caret
    // paragraph's, read back through the same rounding that the ruler uses.
    if (IndentsOfMargins({f.leftMargin(), f.textIndent(), f.rightMargin()}).Right != RightIndent)
        SetRightIndentAll(RightIndent);
    step.endEditBlock();
}

void TrRuler::doubleClicked() {
    if (!editor_) return;
    const QTextBlockFormat f = editor_->textCursor().blockFormat();
    const TParagraphIndents in =
        IndentsOfMargins({f.leftMargin(), f.textIndent(), f.rightMargin()});
    // A paragraph with any left-side indent is reset; one without gets the bullet-dependent
    // indent, so repeated double-clicks toggle between the two.
    if (in.First != 0 || in.Left != 0)
        ResetIndents();
    else
        IndentForBullets();
}

void TrRuler::mouseDoubleClickEvent(QMouseEvent*) {
    doubleClicked();
}

// ---- dragging -------------------------------------------------------------------------

void TrRuler::markerPressed(TRulerMarker* marker, int x) {
    halfMarker_ = marker->width() / 2;
    // Recorded at the press, so a Control drag keeps the distance the markers had when the drag
    // began.
    firstToLeft_ = id_->x() - lm_->x();
    dragging_ = true;
    markerMoved(marker, x, Qt::NoModifier);
}

void TrRuler::markerMoved(TRulerMarker* marker, int x, Qt::KeyboardModifiers modifiers) {
    if (!dragging_) return;
    const int sw = scale_->width();
    int pos = x - halfMarker_;
    if (marker == rm_) {
        // The right marker stays inside the scale and at least one marker width to the right of
        // both left markers.
        pos = ClampRightMarker(pos, id_->x(), lm_->x(), MarkerWidth, sw);
        rm_->move(pos, rm_->y());
        return;
    }
    pos = ClampLeftMarker(pos, rm_->x(), MarkerWidth, sw);
    marker->move(pos, marker->y());
    TRulerMarker* other = marker == lm_ ? id_ : lm_;
    // A left marker moves alone unless a modifier is held: with Shift the other left marker
    // follows to the same place.
    if (modifiers & Qt::ShiftModifier) {
        other->move(pos, other->y());
    } else if (modifiers & Qt::ControlModifier) {
        // The other left marker keeps its distance.
        const int distance = marker == lm_ ? firstToLeft_ : -firstToLeft_;
        // Dragging the left marker puts the first-line marker at pos + firstToLeft_; dragging the
        // first-line marker puts the left marker at pos - firstToLeft_, each clamped like the
        // dragged one.
        other->move(ClampLeftMarker(pos + distance, rm_->x(), MarkerWidth, sw), other->y());
    }
}

void TrRuler::markerReleased(TRulerMarker* marker, Qt::KeyboardModifiers modifiers) {
    if (!dragging_) return;
    dragging_ = false;
    if (marker == rm_) {
        // Measured against the ruler's own width.
        RightIndent = RightIndentOfMarker(width(), rm_->x());
        if (OnTabChange) OnTabChange(this, QStringLiteral("RM"), RightIndent);
        return;
    }
    // With Shift, the left marker ends on the first-line marker, whichever of the two was dragged.
    if (modifiers & Qt::ShiftModifier) lm_->move(id_->x(), lm_->y());
    FirstIndent = PointsOfLeftMarker(id_->x());
    // The first-line marker at 6 and the left marker at 25 give FirstIndent 0 and LeftIndent
    // round(14.25) = 14.
    LeftIndent = PointsOfLeftMarker(lm_->x()) - FirstIndent;
    if (!OnTabChange) return;
    if (marker == id_)
        OnTabChange(this, QStringLiteral("ID"), FirstIndent);
    else
        OnTabChange(this, QStringLiteral("LM"), LeftIndent);
}

// ---- resizing -------------------------------------------------------------------------

void TrRuler::placeRightMarker(int width) {
    rm_->move(::RightMarkerPos(width, RightIndent), rm_->y());
}

void TrRuler::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    scale_->setGeometry(0, 1, width(), 20);
    resizeTimer_.stop();
    // The window's first layout is no resizing by the user: the markers follow the text.
    if (!isVisible()) {
        if (editor_) SyncFromParagraph();
        return;
    }
    // If the caret paragraph has no right margin, the right marker simply keeps its distance from
    // the right edge, at once.
    const bool hasRight = editor_ && editor_->textCursor().blockFormat().rightMargin() != 0;
    if (!hasRight) {
        placeRightMarker(width());
        return;
    }
    // The text keeps its width: its right indent follows the window, once the resizing
    // stops, and the editor is not redrawn in between.
    if (!editorFrozen_) {
        // editorFrozen_ makes the viewport's updates get switched off once per burst;
        // resizeTimerFired turns them back on.
        editor_->viewport()->setUpdatesEnabled(false);
        editorFrozen_ = true;
    }
    resizeTimer_.start();
}

void TrRuler::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (editor_) SyncFromParagraph();
}

void TrRuler::resizeTimerFired() {
    resizeTimer_.stop();
    // The right marker did not move while the width changed, so its distance to the new edge
    // becomes the indent. On a 600-pixel ruler a marker at 575 gives round(20.25) - 12 = 8 points,
    // and 40 more pixels of width add 30 points. A marker within 14 pixels of the scale's end
    // gives 0.
    RightIndent = rm_->x() < scale_->width() - 14 ? RightIndentOfMarker(width(), rm_->x()) : 0;
    if (editor_) SetRightIndentAll(RightIndent);
    // The marker is placed again from the rounded indent, which snaps it to that indent's exact
    // position.
    placeRightMarker(width());
    if (editorFrozen_ && editor_) {
        editor_->viewport()->setUpdatesEnabled(true);
        editor_->viewport()->update();
    }
    editorFrozen_ = false;
}
