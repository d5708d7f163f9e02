#include "Pause.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

TEST(Pause, WaitsInSlicesOfFiftyMilliseconds) {
    struct Case {
        int ms;
        qint64 atLeast;
    } cases[] = {{120, 150}, {30, 30}, {0, 0}};
    for (const Case& c : cases) {
        QElapsedTimer clock;
        clock.start();
        PauseLu(c.ms, false);
        EXPECT_GE(clock.elapsed(), c.atLeast) << c.ms;
    }
}

TEST(Pause, ProcessesEventsOnlyWhenAsked) {
    for (bool process : {false, true}) {
        bool ran = false;
        QTimer::singleShot(0, [&] { ran = true; });
        PauseLu(60, process);
        EXPECT_EQ(ran, process);
        QCoreApplication::processEvents();
        EXPECT_TRUE(ran);
    }
}
