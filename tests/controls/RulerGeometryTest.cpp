/*
 * Checks the ruler's pure geometry functions: unit-to-pixel scaling, half-even rounding, marker
 * pixel positions and the indents they convert back to, clamps on dragged markers, and the mapping
 * between paragraph indents and block margins.
 */
#include "RulerGeometry.h"

#include <gtest/gtest.h>

TEST(RulerGeometry, ScaleUnits) {
    EXPECT_EQ(UnitToPixels(1, TLuRulerUnit::rulCentimeters, 96), 38); // 96 / 2.537
    // 2.5 cm is about 94.6 pixels at 96 dpi, which rounds to 95.
    EXPECT_EQ(UnitToPixels(2.5, TLuRulerUnit::rulCentimeters, 96), 95);
    EXPECT_EQ(UnitToPixels(1, TLuRulerUnit::rulInches, 96), 96);
    EXPECT_EQ(UnitToPixels(0.5, TLuRulerUnit::rulPixels, 96), 25);
    // Ties round to the even neighbour: 2.5 goes to 2, 3.5 to 4 and -0.5 to 0.
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-0.5), 0);
}

TEST(RulerGeometry, MarkerPositionsAndTheIndentsTheyStandFor) {
    EXPECT_EQ(LeftMarkerPos(0), 6);
    // 18 pt is 24 pixels at 4/3 pixels per point, plus the 6-pixel start, giving 30.
    EXPECT_EQ(LeftMarkerPos(18), 30);
    EXPECT_EQ(LeftMarkerPos(14), 25); // 18.67 -> 19
    EXPECT_EQ(PointsOfLeftMarker(30), 18);
    EXPECT_EQ(PointsOfLeftMarker(6), 0);
    // 600 - (0 + 6) * 4/3 - 6 = 586; back: (600 - 586 + 2) * 3/4 - 12 = 0
    EXPECT_EQ(RightMarkerPos(600, 0), 586);
    EXPECT_EQ(RightIndentOfMarker(600, 586), 0);
    // (600 - 546 + 2) * 3/4 - 12 = 42 - 12 = 30.
    EXPECT_EQ(RightIndentOfMarker(600, 546), 30);
}

TEST(RulerGeometry, DraggedMarkersStayInTheirPlace) {
    struct Case {
        int pos, right, scale, expected;
    } lefts[] = {
        {0, 500, 600, 6},     // never before 6
        {200, 500, 600, 200}, //
        {499, 500, 600, 492}, // not past the right marker
        {700, 900, 600, 586}, // not beyond the scale
    };
    // The left marker is clamped to at least 6 and at most right - 8; for 499 against 500 that
    // gives 492. With right at 900, the scale's own limit of 586 applies instead.
    for (const Case& c : lefts)
        EXPECT_EQ(ClampLeftMarker(c.pos, c.right, 8, c.scale), c.expected) << c.pos;
    EXPECT_EQ(ClampRightMarker(700, 10, 20, 8, 600), 586);
    // The lower bound is the larger left marker plus 8: 40 + 8 = 48, and for 0 and 0 it is 8. The
    // upper bound is 586, as for the left marker.
    EXPECT_EQ(ClampRightMarker(15, 10, 40, 8, 600), 48); // right of both left markers
    EXPECT_EQ(ClampRightMarker(1, 0, 0, 8, 600), 8);
}

TEST(RulerGeometry, IndentsMapToBlockMarginsAndBack) {
    // First line 14 pt, other lines at 28 pt: left margin 28 pt, first line 14 pt back.
    const TBlockMargins m = MarginsOfIndents({14, 14, 6});
    EXPECT_DOUBLE_EQ(m.LeftMargin, PointsToDocUnits(28));
    EXPECT_DOUBLE_EQ(m.TextIndent, PointsToDocUnits(-14));
    // The right indent of 6 pt gives 8, which is 6 times 4/3.
    EXPECT_DOUBLE_EQ(m.RightMargin, 8);
    const TParagraphIndents back = IndentsOfMargins(m);
    EXPECT_EQ(back.First, 14);
    EXPECT_EQ(back.Left, 14);
    EXPECT_EQ(back.Right, 6);
}
