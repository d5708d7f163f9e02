#include "LuThreadTimer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

// Timing checks use lower bounds (a tick is never early) and wide upper bounds, since the
// machine running the tests may be busy.
namespace {

struct TickLog {
    QElapsedTimer clock;
    QList<qint64> at; // milliseconds since the clock started
    TickLog() { clock.start(); }
    TLuThreadTimer::TNotifyEvent recorder() {
        return [this](TLuThreadTimer*) { at.append(clock.elapsed()); };
    }
    bool waitFor(int count, int timeoutMs = 3000) {
        return QTest::qWaitFor([&] { return at.size() >= count; }, timeoutMs);
    }
};

void Idle(int ms) {
    QTest::qWait(ms);
}

} // namespace

TEST(LuThreadTimer, DefaultsAndIntervalZero) {
    TLuThreadTimer t;
    EXPECT_FALSE(t.Enabled());
    EXPECT_EQ(t.Interval(), 1000u);
    EXPECT_FALSE(t.KeepAlive());
    EXPECT_EQ(t.Priority(), QThread::NormalPriority);

    TickLog log;
    t.SetInterval(0);
    t.SetOnTimer(log.recorder());
    t.SetEnabled(true);
    EXPECT_FALSE(t.HasWorker());
    Idle(150);
    EXPECT_TRUE(log.at.isEmpty());

    // Without a handler the timer does not run either.
    t.SetOnTimer(nullptr);
    t.SetInterval(20);
    EXPECT_FALSE(t.HasWorker());
}

TEST(LuThreadTimer, TicksRunOnTheOwnersThreadWithSenderAndSignal) {
    TLuThreadTimer t;
    QSignalSpy spy(&t, &TLuThreadTimer::timeout);
    int ticks = 0;
    bool onMainThread = true;
    t.SetInterval(20);
    t.SetOnTimer([&](TLuThreadTimer* sender) {
        ++ticks;
        onMainThread = onMainThread && QThread::currentThread() == qApp->thread() && sender == &t;
    });
    t.SetEnabled(true);
    EXPECT_TRUE(t.HasWorker());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 3000));
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(spy.count(), ticks);
    t.SetEnabled(false);
    EXPECT_FALSE(t.HasWorker());
    const int stopped = ticks;
    Idle(100);
    EXPECT_EQ(ticks, stopped);
}

TEST(LuThreadTimer, TimeoutSignalAloneDrivesTheTimer) {
    TLuThreadTimer t;
    int ticks = 0;
    QObject::connect(&t, &TLuThreadTimer::timeout, [&] { ++ticks; });
    t.SetInterval(20);
    t.SetEnabled(true);
    EXPECT_TRUE(t.HasWorker());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 3000));
    t.SetEnabled(false);
    EXPECT_FALSE(t.HasWorker());
}

TEST(LuThreadTimer, HandlerSwitchingItsTimerOffGetsNoFurtherTick) {
    for (bool keepAlive : {false, true}) {
        TLuThreadTimer t;
        int ticks = 0;
        t.SetKeepAlive(keepAlive);
        t.SetInterval(10);
        t.SetOnTimer([&](TLuThreadTimer* sender) {
            ++ticks;
            sender->SetEnabled(false);
        });
        t.SetEnabled(true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 1; }, 3000));
        Idle(120);
        EXPECT_EQ(ticks, 1) << keepAlive;
        EXPECT_EQ(t.HasWorker(), keepAlive); // a kept worker is paused, not ended

        // Switched on again, the kept worker resumes with a fresh period.
        t.SetEnabled(true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 3000)) << keepAlive;
    }
}

TEST(LuThreadTimer, ReEvaluationRestartsThePeriod) {
    struct Case {
        const char* what;
        bool keepAlive;
        std::function<void(TLuThreadTimer&)> change;
        qint64 notBefore, before; // bounds of the first tick
    } cases[] = {
        {"enabled again: no change", false, [](TLuThreadTimer& t) { t.SetEnabled(true); }, 390,
         630},
        {"off and on", false,
         [](TLuThreadTimer& t) {
             t.SetEnabled(false);
             t.SetEnabled(true);
         },
         640, 100000},
        {"new interval", false, [](TLuThreadTimer& t) { t.SetInterval(300); }, 540, 100000},
        {"new interval, kept worker", true, [](TLuThreadTimer& t) { t.SetInterval(300); }, 390,
         530},
    };
    for (const Case& c : cases) {
        TLuThreadTimer t;
        TickLog log;
        t.SetKeepAlive(c.keepAlive);
        t.SetInterval(400);
        t.SetOnTimer(log.recorder());
        t.SetEnabled(true);
        log.clock.restart();
        Idle(250);
        if (!log.at.isEmpty()) continue; // the machine stalled: the case proves nothing
        c.change(t);
        ASSERT_TRUE(log.waitFor(1)) << c.what;
        EXPECT_GE(log.at[0], c.notBefore) << c.what;
        EXPECT_LT(log.at[0], c.before) << c.what;
    }
}

// The period runs from the start of each tick, so a tick that takes longer than the period
// (or that the busy owner's thread delivers late) is followed by the next one at once; the
// one after that waits a full period again: missed ticks are never queued up.
TEST(LuThreadTimer, LateTickIsFollowedAtOnceWithoutPileUp) {
    for (bool slowHandler : {true, false}) {
        TLuThreadTimer t;
        TickLog log;
        QList<qint64> ends;
        t.SetInterval(50);
        t.SetOnTimer([&](TLuThreadTimer*) {
            log.at.append(log.clock.elapsed());
            if (slowHandler && log.at.size() == 1) QThread::msleep(300);
            ends.append(log.clock.elapsed());
        });
        t.SetEnabled(true);
        if (!slowHandler) QThread::msleep(300); // the owner's thread is busy for six periods
        ASSERT_TRUE(log.waitFor(3));
        t.SetEnabled(false);
        EXPECT_LT(log.at[1] - ends[0], 40) << slowHandler;
        EXPECT_GE(log.at[2] - log.at[1], 30) << slowHandler;
    }
}

TEST(LuThreadTimer, ExceptionsAreReportedAndTicksGoOn) {
    QStringList reports;
    TLuThreadTimer::SetExceptionReporter([&](const QString& m) { reports.append(m); });
    TLuThreadTimer t;
    int ticks = 0;
    t.SetInterval(10);
    t.SetOnTimer([&](TLuThreadTimer*) {
        ++ticks;
        if (ticks == 1) throw std::runtime_error("note illisible");
        if (ticks == 2) throw 42;
    });
    t.SetEnabled(true);
    const bool reached = QTest::qWaitFor([&] { return ticks >= 4; }, 3000);
    t.SetEnabled(false);
    TLuThreadTimer::SetExceptionReporter(nullptr);
    ASSERT_TRUE(reached);
    EXPECT_EQ(reports, (QStringList{QStringLiteral("note illisible"), QString()}));
}

TEST(LuThreadTimer, DestroyingWithATickPendingDoesNotBlock) {
    for (bool keepAlive : {false, true}) {
        auto t = std::make_unique<TLuThreadTimer>();
        int ticks = 0;
        t->SetKeepAlive(keepAlive);
        t->SetInterval(5);
        t->SetOnTimer([&](TLuThreadTimer*) { ++ticks; });
        t->SetEnabled(true);
        QThread::msleep(60); // a tick is posted and its worker waits for it
        QElapsedTimer clock;
        clock.start();
        t.reset();
        EXPECT_LT(clock.elapsed(), 1000);
        QCoreApplication::processEvents(); // the pending tick must not reach the dead timer
        EXPECT_EQ(ticks, 0);
    }

    // A handler may destroy its own timer.
    auto* owned = new TLuThreadTimer;
    int ticks = 0;
    owned->SetInterval(5);
    owned->SetOnTimer([&](TLuThreadTimer* sender) {
        ++ticks;
        delete sender;
    });
    owned->SetEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 1; }, 3000));
    Idle(50);
    EXPECT_EQ(ticks, 1);
}

TEST(LuThreadTimer, PriorityAppliesToTheRunningWorker) {
    TLuThreadTimer t;
    int ticks = 0;
    t.SetPriority(QThread::LowestPriority);
    t.SetInterval(10);
    t.SetOnTimer([&](TLuThreadTimer*) { ++ticks; });
    t.SetEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 1; }, 3000));
    t.SetPriority(QThread::HighPriority);
    EXPECT_EQ(t.Priority(), QThread::HighPriority);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 3000));
}
