/*
 * Draws each calculator and tool icon as a 16-by-16 pixmap with antialiased strokes from a small
 * shared palette. Draw paints one icon onto a transparent pixmap by switching on the enum, using
 * helpers for the compound pictures. CalcIcon wraps the result in a QIcon and caches it in a
 * function-local hash keyed by the enum's integer value, so each picture is drawn at most once per
 * run. Coordinates are pixels; the .5 offsets put thin lines on pixel centres so they stay sharp.
 */
#include "CalcIcons.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int kSize = 16;
const QColor kInk(40, 40, 40);
const QColor kRed(200, 40, 40);
const QColor kBlue(33, 82, 145);
const QColor kPaper(252, 250, 240);

// Round caps and joins soften line ends at this small size.
QPen Stroke(const QColor& colour, qreal width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A triangle arrow head at Tip pointing Up or down.
QPolygonF Head(QPointF tip, bool up) {
    // Y grows downward, so an upward head has its base 4 pixels below the tip: a tip at (12,1.5)
    // gives base corners (8,5.5) and (16,5.5).
    const qreal dy = up ? 4 : -4;
    return QPolygonF({tip, QPointF(tip.x() - 4, tip.y() + dy), QPointF(tip.x() + 4, tip.y() + dy)});
}

void DrawCalculator(QPainter& p) {
    p.setPen(Stroke(kBlue.darker(140), 1));
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(2.5, 0.5, 11, 15), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    p.drawRect(QRectF(4, 2, 8, 3.5));
    // A 3-by-3 key grid with a 3-pixel pitch puts key (row, col) at (4+3col, 7+3row). The last,
    // orange key covers 10..12 by 13..15, inside a body ending at 15.5.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            p.setBrush(row == 2 && col == 2 ? QColor(230, 120, 40) : kPaper);
            p.drawRect(QRectF(4 + 3 * col, 7 + 3 * row, 2, 2));
        }
}

const QColor kYellow(250, 232, 110);

// A clipboard: board, clip and a few lines of text.
void DrawClipboard(QPainter& p) {
    p.setPen(Stroke(QColor(120, 80, 40), 1));
    p.setBrush(QColor(196, 140, 80));
    p.drawRoundedRect(QRectF(2.5, 1.5, 11, 14), 1.5, 1.5);
    p.setBrush(kPaper);
    p.setPen(Stroke(kInk, 0.8));
    p.drawRect(QRectF(4, 4, 8, 10));
    p.setBrush(QColor(150, 150, 150));
    p.drawRoundedRect(QRectF(5.5, 0.5, 5, 3), 1, 1);
    p.setPen(Stroke(kBlue, 1));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(5.5, 7 + 2.5 * i), QPointF(10.5, 7 + 2.5 * i));
}

// A yellow sticky note with its corner turned over; Small draws it in the lower right.
void DrawPostit(QPainter& p, bool small) {
    const QRectF r = small ? QRectF(6.5, 6.5, 9, 9) : QRectF(1.5, 1.5, 13, 13);
    const qreal fold = small ? 3 : 4;
    // The outline cuts off the bottom-right corner diagonally by fold pixels. The darker triangle
    // drawn next sits on the inner side of that cut as the turned flap.
    QPainterPath note;
    note.moveTo(r.topLeft());
    note.lineTo(r.topRight());
    note.lineTo(r.right(), r.bottom() - fold);
    note.lineTo(r.right() - fold, r.bottom());
    note.lineTo(r.bottomLeft());
    note.closeSubpath();
    p.setPen(Stroke(QColor(170, 140, 30), 1));
    p.setBrush(kYellow);
    p.drawPath(note);
    p.setBrush(kYellow.darker(125));
    p.drawPolygon(QPolygonF({QPointF(r.right(), r.bottom() - fold),
                             QPointF(r.right() - fold, r.bottom() - fold),
                             QPointF(r.right() - fold, r.bottom())}));
    // The small version has no text lines.
    if (small) return;
    p.setPen(Stroke(kInk, 0.8));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(4, 5 + 2.5 * i), QPointF(11, 5 + 2.5 * i));
}

// A page of the note with an arrow into the post-it.
void DrawToPostit(QPainter& p) {
    p.setPen(Stroke(kInk, 0.8));
    p.setBrush(kPaper);
    p.drawRect(QRectF(0.5, 0.5, 8, 10));
    // The small note sits in the lower right from 6.5 and overlaps the page. The red arrow runs
    // from the page's text area to the note, its head ending at (10,11).
    DrawPostit(p, true);
    p.setPen(Stroke(kRed, 1.4));
    p.drawLine(QPointF(3, 4), QPointF(9, 10));
    p.setBrush(kRed);
    p.drawPolygon(QPolygonF({QPointF(10, 11), QPointF(9.5, 7.5), QPointF(6.5, 10.5)}));
}

void DrawStack(QPainter& p) {
    p.setPen(Stroke(kInk, 1));
    for (int i = 0; i < 4; ++i) {
        // Four register bars 3.5 pixels apart, with the bottom one shaded darker.
        p.setBrush(i == 3 ? kPaper.darker(115) : kPaper);
        p.drawRect(QRectF(2.5, 1.5 + 3.5 * i, 11, 2.5));
    }
}

void DrawExit(QPainter& p) {
    p.setPen(Stroke(kRed, 2.2));
    p.drawLine(QPointF(4, 4), QPointF(12, 12));
    p.drawLine(QPointF(12, 4), QPointF(4, 12));
}

void DrawBackspace(QPainter& p) {
    QPainterPath key;
    key.moveTo(1, 8);
    key.lineTo(5.5, 3);
    key.lineTo(15, 3);
    key.lineTo(15, 13);
    key.lineTo(5.5, 13);
    key.closeSubpath();
    p.setPen(Stroke(kInk, 1.3));
    p.setBrush(kPaper);
    p.drawPath(key);
    p.setPen(Stroke(kRed, 1.6));
    p.drawLine(QPointF(8, 5.5), QPointF(12.5, 10.5));
    p.drawLine(QPointF(12.5, 5.5), QPointF(8, 10.5));
}

void DrawClearAll(QPainter& p) {
    DrawStack(p);
    p.setPen(Stroke(kRed, 2));
    // A red diagonal strike across the stack picture.
    p.drawLine(QPointF(1, 15), QPointF(15, 1));
}

void DrawRoll(QPainter& p, bool up) {
    p.setPen(Stroke(kInk, 1));
    p.setBrush(kPaper);
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(1.5, 2.5 + 4 * i, 7, 2.5));
    p.setPen(Stroke(kBlue, 1.8));
    // The up arrow runs from y 14 to 5 with its tip at 1.5; the down arrow runs from 2 to 11 with
    // its tip at 14.5. Each head is 4 pixels tall, so it meets its shaft.
    p.drawLine(QPointF(12, up ? 14 : 2), QPointF(12, up ? 5 : 11));
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawPolygon(Head(QPointF(12, up ? 1.5 : 14.5), up));
}

void DrawMenu(QPainter& p) {
    p.setPen(Stroke(kInk, 1.8));
    for (qreal y : {4.0, 8.0, 12.0})
        p.drawLine(QPointF(3, y), QPointF(13, y));
}

void DrawSquareRoot(QPainter& p) {
    p.setPen(Stroke(kInk, 1.6));
    p.drawPolyline(
        QPolygonF({QPointF(1, 9), QPointF(3.5, 8), QPointF(6, 14), QPointF(9, 2), QPointF(15, 2)}));
}

QPixmap Draw(TCalcIcon which) {
    QPixmap pixmap(kSize, kSize);
    // The transparent fill keeps everything outside the drawn shapes see-through.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (which) {
    case TCalcIcon::Calculator:
        DrawCalculator(p);
        break;
    case TCalcIcon::Plus:
        p.setPen(Stroke(kInk, 2.2));
        p.drawLine(QPointF(8, 2.5), QPointF(8, 13.5));
        p.drawLine(QPointF(2.5, 8), QPointF(13.5, 8));
        break;
    case TCalcIcon::Minus:
        p.setPen(Stroke(kInk, 2.2));
        p.drawLine(QPointF(2.5, 8), QPointF(13.5, 8));
        break;
    case TCalcIcon::Multiply:
        p.setPen(Stroke(kInk, 2.2));
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
        break;
    case TCalcIcon::SquareRoot:
        DrawSquareRoot(p);
        break;
    case TCalcIcon::Backspace:
        DrawBackspace(p);
        break;
    case TCalcIcon::ClearAll:
        DrawClearAll(p);
        break;
    case TCalcIcon::RollUp:
    case TCalcIcon::RollDown:
        DrawRoll(p, which == TCalcIcon::RollUp);
        break;
    case TCalcIcon::ShowStack:
        DrawStack(p);
        break;
    case TCalcIcon::Menu:
        DrawMenu(p);
        break;
    case TCalcIcon::Exit:
        DrawExit(p);
        break;
    case TCalcIcon::Clipboard:
        DrawClipboard(p);
        break;
    case TCalcIcon::Postit:
        DrawPostit(p, false);
        break;
    case TCalcIcon::ToPostit:
        DrawToPostit(p);
        break;
    }
    return pixmap;
}

} // namespace

QIcon CalcIcon(TCalcIcon which) {
    // The cache is built on first request and kept for the program's lifetime.
    static QHash<int, QIcon> cache;
    const int key = static_cast<int>(which);
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.insert(key, QIcon(Draw(which)));
    return *it;
}
