#include "MenuSkin.h"

#include "ColorUtils.h"

#include <QMenu>
#include <QWidget>
#include <algorithm>

namespace {
const QColor Grey(128, 128, 128);
const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);

double WorstContrast(const QColor& ink, const QColor& a, const QColor& b) {
    return std::min(ContrastRatio(ink, a), ContrastRatio(ink, b));
}
} // namespace

QString MenuSkinSheet(const QColor& theme) {
    const QColor end = BlendColor(theme, Grey, 3, 8);
    const QColor ink =
        WorstContrast(Black, theme, end) >= WorstContrast(White, theme, end) ? Black : White;
    return QStringLiteral("QMenu::item:selected { background-color: qlineargradient(x1: 0, "
                          "y1: 0, x2: 1, y2: 0, stop: 0 %1, stop: 1 %2); color: %3; }")
        .arg(theme.name(), end.name(), ink.name());
}

void ApplyMenuSkin(QWidget* window, const QColor& theme, bool on) {
    const QString sheet = on ? MenuSkinSheet(theme) : QString();
    for (QMenu* menu : window->findChildren<QMenu*>())
        if (menu->styleSheet() != sheet) menu->setStyleSheet(sheet);
}
