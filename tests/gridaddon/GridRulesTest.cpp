/*
 * Unit tests for the grid's paint and format helpers, which are pure functions over colours, texts
 * and numbers. They cover shade blending by level, which alternate rows take the line colour,
 * blanking of values below a cent, short-number and empty-date checks, field-list lookup, TColor
 * conversion and summary masks.
 */
#include "GridOptions.h"
#include "GridPaintRules.h"

#include <gtest/gtest.h>

TEST(GridRules, ShadeBlendGoesFromStartToEndByLevelRoundingHalvesToEven) {
    const QColor s(10, 100, 200), e(13, 0, 255);
    EXPECT_EQ(ShadeBlend(s, e, 0, 2), s);
    // A level below 0 gives the start colour, and a level equal to the count gives the end colour.
    EXPECT_EQ(ShadeBlend(s, e, -1, 2), s);
    // 10 + 3/2 = 11.5 -> 12; 100 - 50 = 50; 200 + 27.5 = 227.5 -> 228
    EXPECT_EQ(ShadeBlend(s, e, 1, 2), QColor(12, 50, 228));
    EXPECT_EQ(ShadeBlend(s, e, 2, 2), e);
    // 9 + 1/2 = 9.5 -> 10 (even), 0.5 -> 0
    EXPECT_EQ(ShadeBlend(QColor(9, 0, 0), QColor(10, 1, 0), 1, 2), QColor(10, 0, 0));
    // A quarter of the way to white.
    EXPECT_EQ(BilineOnColoredColumn(QColor(255, 255, 236)), QColor(255, 255, 241));
}

TEST(GridRules, AlternateLineColour) {
    struct Case {
        int index;
        bool topLevel;
        int rows;
        bool colored;
    } cases[] = {
        {0, true, 1, true},   // a one-row list without groups
        {0, false, 1, false}, // a group holding a single row
        {0, false, 2, true},  {1, false, 2, false}, {2, false, 3, true}, {1, true, 5, false},
    };
    // In a group, even-indexed rows are coloured unless the group holds one row; a one-row
    // top-level list is coloured.
    for (const Case& c : cases)
        EXPECT_EQ(TakesBilineColor(c.index, c.topLevel, c.rows), c.colored)
            << c.index << " " << c.topLevel << " " << c.rows;
}

TEST(GridRules, BelowCentTexts) {
    struct Case {
        const char* text;
        bool blank;
    } cases[] = {
        {"0.004", true},  {"0.01", false},  {"-0.009", true},
        {"0", true},      {"12 %", false},  {"0,005", false}, // the comma goes: 0005 reads 5
        {"1 000", false}, {"0.00 €", true}, {"abc", false},
        {"", false},      {"1e-5", false}, // "e" is dropped, then "-": 15
    };
    // A number below 0.01 in size, negatives included, is blanked even with a unit around it;
    // texts with no digits, and the empty text, are not.
    for (const Case& c : cases)
        EXPECT_EQ(IsBelowCent(QString::fromUtf8(c.text)), c.blank) << c.text;
}

TEST(GridRules, ShortNumbersEmptyDatesAndFieldLists) {
    EXPECT_TRUE(LooksLikeShortNumber(QStringLiteral("-12.5")));
    EXPECT_FALSE(LooksLikeShortNumber(QStringLiteral("1234567")));
    EXPECT_FALSE(LooksLikeShortNumber(QStringLiteral("1.2.3")));
    EXPECT_FALSE(LooksLikeShortNumber(QStringLiteral("1-2")));
    EXPECT_FALSE(LooksLikeShortNumber(QString()));
    // The date the test treats as empty gives an empty string, and any other date passes through
    // unchanged.
    EXPECT_EQ(BlankEmptyDate(QStringLiteral("30/12/1899")), QString());
    EXPECT_EQ(BlankEmptyDate(QStringLiteral("01/02/2024")), QStringLiteral("01/02/2024"));
    const TLuColumns cols;
    EXPECT_FALSE(ListHasField(cols.SortingDisabled, QStringLiteral("Page")));
    EXPECT_TRUE(ListHasField({QStringLiteral("Page")}, QStringLiteral("Page")));
    // ListHasField compares names exactly, unlike the model's field lookup, which ignores case.
    EXPECT_FALSE(ListHasField({QStringLiteral("Page")}, QStringLiteral("PAGE")));
    // ColorFromTColor turns a TColor integer into a QColor, and one value maps onto the shared
    // highlight colour.
    EXPECT_EQ(ColorFromTColor(4210816), QColor(128, 64, 64));
    EXPECT_EQ(ColorFromTColor(16305854), LuColors::Highlight);
}

TEST(GridRules, SummaryMasks) {
    // "#0" prints whole numbers. ",#0.00" adds space thousands separators and two decimals with a
    // point. Text around a mask is kept, and 2.26 under "#0.0" rounds to 2.3.
    EXPECT_EQ(FormatSummary(QStringLiteral("#0 Note(s)"), 3), QStringLiteral("3 Note(s)"));
    EXPECT_EQ(FormatSummary(QStringLiteral("#0 Fichiers"), 0), QStringLiteral("0 Fichiers"));
    EXPECT_EQ(FormatSummary(QStringLiteral(",#0.00"), 1234567.891), QStringLiteral("1 234 567.89"));
    EXPECT_EQ(FormatSummary(QStringLiteral("Total : #0.0 h"), 2.26),
              QStringLiteral("Total : 2.3 h"));
}
