/*
 * Tests the custom-colour store, which is a text file of sixteen lines from ColorA= to ColorP=,
 * each holding a hex value. The tests read it into a list of sixteen stored values, write it back,
 * and use AddCustomColorFirst to put one colour at the front.
 */
#include "CustomColors.h"
#include "TestHome.h"

#include <gtest/gtest.h>

TEST(CustomColors, ReadsWhatItWritesAndLeavesUnknownSlotsEmpty) {
    TestHome home;
    const QString file = CustomColorsFile();
    EXPECT_EQ(file, home.path(QStringLiteral("CustomColors.Txt")));
    QList<quint32> colors;
    // A missing file returns false, but the list still gets sixteen slots, each set to
    // EmptyCustomColor.
    EXPECT_FALSE(ReadCustomColors(file, colors)); // missing
    ASSERT_EQ(colors.size(), 16);
    EXPECT_EQ(colors[0], EmptyCustomColor);

    colors[0] = StoredOfColor(QColor(255, 0, 0));
    colors[15] = StoredOfColor(QColor(0x12, 0x34, 0x56));
    ASSERT_TRUE(WriteCustomColors(file, colors));
    const QByteArray text = TestHome::readFile(file);
    // The hex is written blue, green, red: red 255,0,0 becomes 0000FF, 0x12,0x34,0x56 becomes
    // 563412, and the empty slot 1 becomes FFFFFFFF.
    EXPECT_TRUE(text.startsWith("ColorA=0000FF\r\nColorB=FFFFFFFF\r\n")) << text.constData();
    EXPECT_TRUE(text.endsWith("ColorP=563412\r\n"));

    // Keys match whatever their case, so colorc fills slot 2; the line without = and ColorZ, past
    // P, are skipped; slot 0, absent from this file, reads as empty again.
    home.writeFile(QStringLiteral("Other.Txt"), "colorc=808080\r\nnonsense\r\nColorZ=1\r\n");
    ASSERT_TRUE(ReadCustomColors(home.path(QStringLiteral("Other.Txt")), colors));
    EXPECT_EQ(ColorOfStored(colors[2]), QColor(128, 128, 128));
    EXPECT_EQ(colors[0], EmptyCustomColor);
}

TEST(CustomColors, ACapturedColourGoesFirstWithoutDuplicate) {
    TestHome home;
    const QString file = home.path(QStringLiteral("CustomColors.Txt"));
    ASSERT_TRUE(AddCustomColorFirst(file, StoredOfColor(QColor(1, 2, 3))));
    ASSERT_TRUE(AddCustomColorFirst(file, StoredOfColor(QColor(255, 255, 0))));
    // Adding 1,2,3 a second time moves it back to the front instead of storing a second copy.
    ASSERT_TRUE(AddCustomColorFirst(file, StoredOfColor(QColor(1, 2, 3))));
    QList<quint32> colors;
    ASSERT_TRUE(ReadCustomColors(file, colors));
    EXPECT_EQ(ColorOfStored(colors[0]), QColor(1, 2, 3));
    EXPECT_EQ(ColorOfStored(colors[1]), QColor(255, 255, 0));
    EXPECT_EQ(colors[2], EmptyCustomColor);
    EXPECT_TRUE(TestHome::readFile(file).startsWith("ColorA=030201\r\nColorB=00FFFF\r\n"));

    // Sixteen kept: the oldest goes.
    for (int i = 0; i < 16; ++i)
        AddCustomColorFirst(file, StoredOfColor(QColor(i, 0, 0)));
    ASSERT_TRUE(ReadCustomColors(file, colors));
    EXPECT_EQ(ColorOfStored(colors[0]), QColor(15, 0, 0));
    EXPECT_EQ(ColorOfStored(colors[15]), QColor(0, 0, 0));
}
