#include "ProgramIcon.h"

#include <QLinearGradient>
#include <QPainterPath>

using namespace ProgramColors;

void PaintQuill(QPainter& p, const QRectF& box) {
    const qreal w = box.width(), h = box.height();
    const QPointF tip(box.left() + 0.08 * w, box.bottom() - 0.04 * h);
    const QPointF top(box.right() - 0.04 * w, box.top() + 0.02 * h);
    QPainterPath vane;
    vane.moveTo(tip);
    vane.cubicTo(QPointF(box.left() + 0.30 * w, box.top() + 0.55 * h),
                 QPointF(box.left() + 0.55 * w, box.top() + 0.08 * h), top);
    vane.cubicTo(QPointF(box.right() - 0.10 * w, box.top() + 0.45 * h),
                 QPointF(box.left() + 0.55 * w, box.top() + 0.80 * h), tip);
    p.setPen(QPen(QuillShade, qMax<qreal>(1.0, w / 40)));
    p.setBrush(Quill);
    p.drawPath(vane);
    p.setPen(QPen(QuillShade.darker(130), qMax<qreal>(1.0, w / 28), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(tip, QPointF(box.left() + 0.70 * w, box.top() + 0.30 * h));
}

void PaintProgramIcon(QPainter& p, qreal s) {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF book(0.12 * s, 0.06 * s, 0.70 * s, 0.88 * s);
    QLinearGradient g(book.topLeft(), book.bottomRight());
    g.setColorAt(0, CoverLight);
    g.setColorAt(1, Cover);
    p.setPen(QPen(Cover.darker(140), qMax<qreal>(1.0, s / 32)));
    p.setBrush(g);
    p.drawRoundedRect(book, s / 16, s / 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Paper);
    p.drawRect(
        QRectF(book.right() - 0.08 * s, book.top() + 0.06 * s, 0.06 * s, book.height() - 0.12 * s));
    PaintQuill(p, QRectF(0.22 * s, 0.02 * s, 0.76 * s, 0.80 * s));
}
