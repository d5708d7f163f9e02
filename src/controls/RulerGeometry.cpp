/*
 * Converts between indents in points and marker positions in pixels at 4/3 pixel per point, keeps
 * dragged markers in range, turns scale units into pixels, and translates the ruler's indents to a
 * text block's margins and back. For integer indents, the paired marker functions round-trip
 * exactly.
 */
#include "RulerGeometry.h"

#include <algorithm>
#include <cmath>

int RoundHalfEven(double value) {
    // std::nearbyint rounds in the current rounding mode, whose default sends halves to the even
    // integer: 2.5 gives 2.
    return int(std::nearbyint(value));
}

int LeftMarkerPos(int points) {
    return RoundHalfEven(points * 4.0 / 3.0) + 6;
}

int RightMarkerPos(int width, int rightIndent) {
    return width - RoundHalfEven((rightIndent + 6) * 4.0 / 3.0) - 6;
}

int PointsOfLeftMarker(int pos) {
    return RoundHalfEven((pos - 6) * 3.0 / 4.0);
}

int RightIndentOfMarker(int width, int pos) {
    // With width 600 and position 575 this gives round(20.25) - 12 = 8, and RightMarkerPos(600, 8)
    // is 575 again.
    return RoundHalfEven((width - pos + 2) * 3.0 / 4.0) - 12;
}

int ClampLeftMarker(int pos, int rightMarkerPos, int markerWidth, int scaleWidth) {
    pos = std::min(pos, rightMarkerPos - markerWidth);
    pos = std::max(pos, 6);
    // The scale bound is applied last, so it overrides the floor of 6.
    return std::min(pos, scaleWidth - 14);
}

int ClampRightMarker(int pos, int firstMarkerPos, int leftMarkerPos, int markerWidth,
                     int scaleWidth) {
    pos = std::max(pos, 6);
    pos = std::min(pos, scaleWidth - 14);
    // Staying right of the left markers is applied last, so it takes precedence over the scale
    // bound.
    return std::max(pos, std::max(firstMarkerPos, leftMarkerPos) + markerWidth);
}

int UnitToPixels(double value, TLuRulerUnit unit, double pixelsPerInch) {
    switch (unit) {
    case TLuRulerUnit::rulInches:
        return RoundHalfEven(value * pixelsPerInch);
    case TLuRulerUnit::rulCentimeters:
        // At 96 pixels per inch, 2.5 centimetres give round(94.60) = 95.
        return RoundHalfEven(value * pixelsPerInch / 2.537);
    case TLuRulerUnit::rulPixels:
        break;
    }
    return RoundHalfEven(value * 50);
}

double PointsToDocUnits(double points) {
    return points * 4.0 / 3.0;
}

TBlockMargins MarginsOfIndents(const TParagraphIndents& indents) {
    TBlockMargins m;
    m.LeftMargin = PointsToDocUnits(indents.First + indents.Left);
    m.TextIndent = PointsToDocUnits(-indents.Left);
    m.RightMargin = PointsToDocUnits(indents.Right);
    return m;
}

TParagraphIndents IndentsOfMargins(const TBlockMargins& margins) {
    const auto pt = [](double units) { return RoundHalfEven(units * 3.0 / 4.0); };
    TParagraphIndents i;
    i.First = pt(margins.LeftMargin + margins.TextIndent);
    i.Left = pt(-margins.TextIndent);
    i.Right = pt(margins.RightMargin);
    return i;
}
