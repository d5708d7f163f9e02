/*
 * Derives a grid's colours from a theme colour and from whether the application has a style sheet,
 * which counts as a skin.
 */
#include "GridSkin.h"

#include "ColorUtils.h"
#include "dxDBGridLu.h"

#include <QApplication>

namespace {
const QColor Grey(128, 128, 128);
const QColor White(255, 255, 255);
// The smallest contrast ratio accepted between the grid text colour and a background colour.
constexpr double Readable = 4.5;

bool Skinned() {
    return !qApp->styleSheet().isEmpty();
}
} // namespace

QColor SkinThemeColor(QWidget* window) {
    // With no skin or no window, the application palette's button colour is the theme.
    if (!Skinned() || !window) return QApplication::palette().color(QPalette::Button);
    window->ensurePolished(); // a window not shown yet has not read the skin
    return window->palette().color(QPalette::Window);
}

void ApplyGridSkin(TdxDBGridLu* grid, const QColor& theme) {
    grid->GroupNodeColor = theme;
    grid->RowFooterColor = theme;
    grid->HighlightColor = BlendColor(Grey, theme, 5, 8);
    // The selection keeps the same colour when the grid loses focus.
    grid->HideSelectionColor = grid->HighlightColor;
    QColor footerCell = BlendColor(theme, White, 3, 8);
    if (Skinned()) {
        grid->ensurePolished();
        grid->Color = grid->palette().color(QPalette::Base);
        grid->TextColor = grid->palette().color(QPalette::Text);
        grid->HighlightTextColor = ReadableTextOn(grid->HighlightColor);
        // Light shades chosen for the built-in look would hide a dark skin's text.
        QColor& biline = grid->LuAddOn.Advanced.BilineColor;
        if (ContrastRatio(biline, grid->TextColor) < Readable)
            biline = ContrastRatio(theme, grid->TextColor) >= Readable ? theme : grid->Color;
        if (ContrastRatio(footerCell, grid->TextColor) < Readable) footerCell = grid->Color;
    } else {
        grid->Color = LuColors::Window;
        grid->TextColor = LuColors::Navy;
        grid->HighlightTextColor = LuColors::Navy;
    }
    // Set after both branches so that the unfocused selection text follows whichever highlight
    // text colour was chosen.
    grid->HideSelectionTextColor = grid->HighlightTextColor;
    // Goes through the setter, which also repaints the footer bar.
    grid->SetFooterRowCellColor(footerCell);
    grid->viewport()->update();
}
