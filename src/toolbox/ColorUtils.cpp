#include "ColorUtils.h"

#include <algorithm>
#include <cmath>

namespace {
int BlendChannel(int from, int to, int step, int steps) {
    const double value = double(step) * double(to - from) / double(steps) + double(from);
    return static_cast<int>(value); // truncation toward zero
}
} // namespace

QColor BlendColor(const QColor& from, const QColor& to, int step, int steps) {
    if (steps == 0) return to;
    if (step <= 0) return from;
    if (step >= steps) return to;
    return QColor(BlendChannel(from.red(), to.red(), step, steps),
                  BlendChannel(from.green(), to.green(), step, steps),
                  BlendChannel(from.blue(), to.blue(), step, steps));
}

namespace {
double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
    return 0.2126 * Linear(c.red()) + 0.7152 * Linear(c.green()) + 0.0722 * Linear(c.blue());
}
} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableTextOn(const QColor& background) {
    return ContrastRatio(background, Qt::black) >= ContrastRatio(background, Qt::white)
               ? QColor(Qt::black)
               : QColor(Qt::white);
}

QColor ReadableLinkOn(const QColor& background) {
    const QColor dark(6, 69, 173);
    const QColor light(138, 180, 248);
    return ContrastRatio(background, dark) >= ContrastRatio(background, light) ? dark : light;
}
