#include "PanelLu.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(PanelLu, OnResizedComesOnceTheSizeHasRested) {
    TPanelLu panel;
    panel.SetF_ResizedDelay(200);
    int resized = 0;
    panel.OnResized = [&](TPanelLu*) { ++resized; };
    panel.resize(200, 100);
    panel.show();
    QTest::qWait(30);
    // Before the start-up delay only height changes count.
    panel.resize(250, 100);
    QTest::qWait(300);
    EXPECT_EQ(resized, 0);
    for (int h = 110; h < 160; h += 10) {
        panel.resize(250, h);
        QTest::qWait(20);
    }
    QTest::qWait(300);
    EXPECT_EQ(resized, 1);
    QTest::qWait(100); // past the start-up delay: widths count too
    panel.resize(300, 150);
    QTest::qWait(300);
    EXPECT_EQ(resized, 2);
}
