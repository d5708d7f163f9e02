#include "ColorUtils.h"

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
