#pragma once
// Colour blending for the windows' gradients and shades.
#include <QColor>

// Step eighths (of Steps) of the way from From to To: each of red, green and blue is
// trunc(Step x (To - From) / Steps + From). Steps 0 or Step >= Steps gives To, Step <= 0
// gives From.
QColor BlendColor(const QColor& from, const QColor& to, int step, int steps);

// Contrast ratio of two colours as the accessibility guidelines define it, from 1 (the same
// luminance) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);
// Black or white, whichever reads better on Background.
QColor ReadableTextOn(const QColor& background);
// A link colour that reads on Background: a dark blue on light colours, a light one on dark.
QColor ReadableLinkOn(const QColor& background);
