#pragma once
// Where the ruler's markers stand for paragraph indents and what a marker position means,
// and how the scale converts its units to pixels. Indents are in points; the markers use
// 4/3 pixel per point whatever the screen, with the text starting 6 pixels in.
enum class TLuRulerUnit { rulCentimeters, rulInches, rulPixels };

// Nearest integer, an exact half going to the even integer.
int RoundHalfEven(double value);

// Left edge of a left marker (first-line, or left = first-line + left indent).
int LeftMarkerPos(int points);
// Left edge of the right marker on a strip Width pixels wide.
int RightMarkerPos(int width, int rightIndent);
// The indent of a left marker standing at Pos.
int PointsOfLeftMarker(int pos);
// The right indent of the right marker standing at Pos on a ruler Width pixels wide.
int RightIndentOfMarker(int width, int pos);

// A dragged left marker: not past the right marker, not before 6, not beyond the scale.
int ClampLeftMarker(int pos, int rightMarkerPos, int markerWidth, int scaleWidth);
// A dragged right marker: inside the scale and right of both left markers.
int ClampRightMarker(int pos, int firstMarkerPos, int leftMarkerPos, int markerWidth,
                     int scaleWidth);

// A length on the scale in pixels (a centimetre is an inch divided by 2.537; in pixel mode
// one unit is 50 pixels).
int UnitToPixels(double value, TLuRulerUnit unit, double pixelsPerInch);

// Paragraph indents as the ruler speaks of them (first line, other lines relative to the
// first line, right) and as a text block stores them (left margin of all lines, offset of
// the first line, right margin), in document pixels.
struct TParagraphIndents {
    int First = 0;
    int Left = 0;
    int Right = 0;
};
struct TBlockMargins {
    double LeftMargin = 0;
    double TextIndent = 0;
    double RightMargin = 0;
};
double PointsToDocUnits(double points);
TBlockMargins MarginsOfIndents(const TParagraphIndents& indents);
TParagraphIndents IndentsOfMargins(const TBlockMargins& margins);
