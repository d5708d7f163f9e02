#pragma once
// The program's icon, painted in code: a quill over a blue notebook. The window, the tray,
// the splash and the installed icon files (PNG and SVG) are all drawn from here.
#include <QColor>
#include <QPainter>
#include <QRectF>

namespace ProgramColors {
inline const QColor Cover(33, 82, 145);
inline const QColor CoverLight(74, 132, 204);
inline const QColor Paper(252, 250, 240);
inline const QColor Quill(214, 226, 242);
inline const QColor QuillShade(196, 170, 98);
} // namespace ProgramColors

// A quill from the bottom left to the top right of Box.
void PaintQuill(QPainter& p, const QRectF& box);
// The whole icon in the square (0, 0, Size, Size) of the painter, on a transparent ground.
void PaintProgramIcon(QPainter& p, qreal size);
