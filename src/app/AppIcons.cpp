/*
 * Draws the program's pictures in code with QPainter. AppIcon builds each icon on first request
 * and caches it by enum value. The program icon comes from PaintProgramIcon at six sizes; each
 * other value is one 16-pixel glyph on a transparent canvas. SplashPicture paints a notebook cover
 * on white with binding rings, a page holding the quill, and the caption.
 */
#include "AppIcons.h"

#include "App_Texts.h"
#include "ProgramIcon.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// The one dark colour used for the glyphs' strokes and filled heads.
const QColor Ink(40, 40, 40);

QPixmap Canvas(int size) {
    QPixmap pixmap(size, size);
    // A new QPixmap's content is undefined, so the canvas is cleared to transparent before
    // anything is drawn.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPixmap ProgramPixmap(int size) {
    QPixmap pixmap = Canvas(size);
    QPainter p(&pixmap);
    PaintProgramIcon(p, size);
    return pixmap;
}

// A red arrow from From to To with a head of two strokes.
void RedArrow(QPainter& p, const QPointF& from, const QPointF& to) {
    p.setPen(QPen(QColor(200, 40, 40), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    // Each head stroke starts at `to` and points back toward `from`, turned 35 degrees one way and
    // then the other, and is 3.5 px long.
    const QLineF back(to, from);
    for (qreal turn : {35.0, -35.0}) {
        QLineF stroke = back;
        stroke.setLength(3.5);
        stroke.setAngle(back.angle() + turn);
        p.drawLine(stroke);
    }
}

// Round caps and joins keep the short strokes soft at 16 px.
QPen InkPen(qreal width = 1.5) {
    return QPen(Ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPixmap Glyph(TAppIcon which) {
    QPixmap pixmap = Canvas(16);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(InkPen());
    switch (which) {
    case TAppIcon::RowFooter: // lines of a list and a count below
        // Three rows at y 2.5, 5.5 and 8.5, then a filled box for the count below them.
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(2, 2.5 + 3 * i), QPointF(14, 2.5 + 3 * i));
        p.setPen(InkPen(1));
        p.setBrush(QColor(255, 236, 150));
        // Half-pixel coordinates put 1 px pens on pixel centres, so the edges stay one pixel wide
        // under antialiasing.
        p.drawRect(QRectF(2.5, 10.5, 11, 4));
        break;
    case TAppIcon::Collapse:
    case TAppIcon::Expand: {
        p.setPen(InkPen(1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 2.5, 11, 11));
        p.setPen(InkPen(1.6));
        p.drawLine(QPointF(5, 8), QPointF(11, 8));
        // Expand adds the vertical bar, turning the minus into a plus.
        if (which == TAppIcon::Expand) p.drawLine(QPointF(8, 5), QPointF(8, 11));
        break;
    }
    case TAppIcon::Save:
    case TAppIcon::Export: {
        p.setPen(InkPen(1));
        p.setBrush(QColor(70, 110, 180));
        p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 1.5, 8, 5));
        p.setBrush(QColor(220, 220, 220));
        p.drawRect(QRectF(4, 9.5, 8, 5));
        // Export adds an arrow leaving the disk toward the upper right.
        if (which == TAppIcon::Export) RedArrow(p, QPointF(9, 12), QPointF(15, 6));
        break;
    }
    case TAppIcon::Undo:
    case TAppIcon::Redo: {
        // save and restore confine the mirroring to this case, so no later drawing is flipped.
        p.save();
        if (which == TAppIcon::Redo) {
            // Redo is Undo mirrored about the vertical axis: x becomes 16 - x.
            p.translate(16, 0);
            p.scale(-1, 1);
        }
        p.setPen(InkPen(1.8));
        QPainterPath arc;
        arc.moveTo(4, 6);
        arc.cubicTo(QPointF(10, 6), QPointF(14, 8), QPointF(12, 13));
        p.drawPath(arc);
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        // The arrow head points left at (1, 6), where the arc begins at (4, 6).
        p.drawPolygon(QPolygonF({QPointF(1, 6), QPointF(6, 2), QPointF(6, 10)}));
        p.restore();
        break;
    }
    case TAppIcon::Minimize:
        p.drawRect(QRectF(2.5, 2.5, 11, 11));
        p.setPen(InkPen(2));
        p.drawLine(QPointF(5, 11), QPointF(11, 11));
        break;
    case TAppIcon::Exit:
        p.setPen(InkPen(1.2));
        p.setBrush(QColor(150, 100, 60));
        p.drawRect(QRectF(3.5, 1.5, 8, 13));
        RedArrow(p, QPointF(8, 8), QPointF(15, 8));
        break;
    // AppIcon never sends Program here, so this case only keeps the switch complete and would
    // return a blank canvas.
    case TAppIcon::Program:
        break;
    }
    return pixmap;
}

} // namespace

QIcon AppIcon(TAppIcon which) {
    static QHash<int, QIcon> cache;
    const int key = int(which);
    // Each value is drawn once; later calls return the stored icon.
    if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;
    QIcon icon;
    if (which == TAppIcon::Program) {
        // Several sizes let QIcon pick the nearest one for the window, the tray or a list.
        for (int size : {16, 24, 32, 48, 64, 128})
            icon.addPixmap(ProgramPixmap(size));
    } else {
        icon.addPixmap(Glyph(which));
    }
    cache.insert(key, icon);
    return icon;
}

QPixmap SplashPicture() {
    QPixmap pixmap(123, 163);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    // The outline is drawn without smoothing so that no pale fringe stays around the shape.
    const QRect book(4, 4, 115, 155);
    QPainterPath outline;
    outline.addRoundedRect(book, 14, 14);
    QLinearGradient g(book.topLeft(), book.bottomRight());
    g.setColorAt(0, ProgramColors::CoverLight);
    g.setColorAt(1, ProgramColors::Cover);
    p.fillPath(outline, g);
    // Antialiasing is switched on only after the cover fill, as the comment above requires.
    p.setRenderHint(QPainter::Antialiasing);
    // Rings of the binding.
    p.setPen(QPen(QColor(210, 210, 215), 3));
    // Rings start at y = 20, 36, 52, ... 148, nine in all, down the left edge of the cover.
    for (int y = 20; y < 150; y += 16)
        p.drawEllipse(QRect(8, y, 10, 6));
    // The page under the quill and the quill.
    p.setPen(Qt::NoPen);
    p.setBrush(ProgramColors::Paper);
    // An 86 px square page at (22, 22), with the quill drawn inside it.
    p.drawRoundedRect(QRectF(22, 22, 86, 86), 6, 6);
    PaintQuill(p, QRectF(30, 26, 72, 78));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(24);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(252, 250, 240));
    // The caption is centred in the band under the page, from y 114 to 148.
    p.drawText(QRect(14, 114, 100, 34), Qt::AlignCenter, QString::fromUtf16(AppTexts::MainCaption));
    return pixmap;
}
