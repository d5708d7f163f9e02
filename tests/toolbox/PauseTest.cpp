/*
 * Checks that PauseLu waits at least the time asked, in 50 ms steps, and handles pending events
 * only when asked to, and that KeepShown adds a second only when the work began less than the
 * given number of seconds ago.
 */
#include "Pause.h"

#include <QCoreApplication>
#include <QDateTime>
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
        // A zero-delay timer runs only when the event loop is entered, so ran shows whether
        // PauseLu did that.
        QTimer::singleShot(0, [&] { ran = true; });
        PauseLu(60, process);
        EXPECT_EQ(ran, process);
        // Handling events here makes the timer run while this round's ran is still in scope.
        QCoreApplication::processEvents();
        EXPECT_TRUE(ran);
    }
}

// A progress window closed before Seconds have passed stays one more second; a longer work
// closes it at once.
TEST(Pause, KeepShownAddsASecondOnlyToShortWork) {
    struct Case {
        int secondsAgo;
        bool waits;
    } cases[] = {{0, true}, {2, true}, {3, false}, {10, false}};
    for (const Case& c : cases) {
        QElapsedTimer clock;
        clock.start();
        KeepShown(QDateTime::currentDateTime().addSecs(-c.secondsAgo), 3);
        if (c.waits)
            EXPECT_GE(clock.elapsed(), 1000) << c.secondsAgo;
        else
            EXPECT_LT(clock.elapsed(), 500) << c.secondsAgo;
    }
}
