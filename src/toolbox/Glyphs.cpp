/*
 * Draws the toolbox's 16 x 16 glyphs on first request with QPainter and keeps each icon in a
 * function-local cache keyed by glyph number. SetGlyphLu hands the icon to a button or an action.
 * An unknown number gives an empty icon and is never cached.
 */
#include "Glyphs.h"

#include <QAbstractButton>
#include <QAction>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int kSize = 16;
const QColor kInk(40, 40, 40);

QPixmap NewCanvas() {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Three bars growing (ascending) or shrinking (descending) downwards, and an arrow.
QPixmap SortGlyph(bool ascending) {
    QPixmap pixmap = NewCanvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    for (int i = 0; i < 3; ++i) {
        // Ascending widths are 3, 6 and 9 and descending ones 9, 6 and 3. The bars sit at y 2.5, 7
        // and 11.5, each 2 high, starting at x 7.
        const int width = ascending ? 3 + 3 * i : 9 - 3 * i;
        p.drawRect(QRectF(7, 2.5 + 4.5 * i, width, 2));
    }
    QPainterPath arrow;
    // Ascending puts an upward arrow head at the top with its shaft from y 4 to 14. Descending
    // puts a downward head at the bottom with its shaft from y 2 to 12.
    if (ascending) {
        arrow.moveTo(3, 1);
        arrow.lineTo(6, 5);
        arrow.lineTo(0, 5);
    } else {
        arrow.moveTo(3, 15);
        arrow.lineTo(6, 11);
        arrow.lineTo(0, 11);
    }
    arrow.closeSubpath();
    p.drawPath(arrow);
    p.drawRect(QRectF(2.25, ascending ? 4 : 2, 1.5, 10));
    return pixmap;
}

// The Enter key: a line coming down on the right and turning left into an arrow head.
QPixmap EnterGlyph() {
    QPixmap pixmap = NewCanvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Square caps and miter joins keep the line's corner and ends sharp at this size.
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolyline(QPolygonF({QPointF(13, 2), QPointF(13, 10), QPointF(5, 10)}));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // The arrow head points left, its tip at x 1, and meets the horizontal stroke that ends at x
    // 5.
    p.drawPolygon(QPolygonF({QPointF(1, 10), QPointF(6, 5.5), QPointF(6, 14.5)}));
    return pixmap;
}

} // namespace

QIcon ToolboxGlyph(int index) {
    static QHash<int, QIcon> cache;
    if (auto it = cache.constFind(index); it != cache.constEnd()) return *it;
    QIcon icon;
    switch (index) {
    case GlyphSortDescending:
        icon = QIcon(SortGlyph(false));
        break;
    case GlyphSortAscending:
        icon = QIcon(SortGlyph(true));
        break;
    case GlyphEnter:
        icon = QIcon(EnterGlyph());
        break;
    default:
        // Returns before the insert, so unknown numbers never fill the cache.
        return QIcon();
    }
    cache.insert(index, icon);
    return icon;
}

void SetGlyphLu(QObject* component, int index) {
    // qobject_cast gives null for any other type, and for a null component, so nothing happens
    // then.
    if (auto* button = qobject_cast<QAbstractButton*>(component))
        button->setIcon(ToolboxGlyph(index));
    else if (auto* action = qobject_cast<QAction*>(component))
        action->setIcon(ToolboxGlyph(index));
}
