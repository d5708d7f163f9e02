// Ending the program by a signal (a logout, a shutdown, Ctrl+C) closes it as the user would:
// the signal handler of a real process, and what the close writes.
#include "Settings.h"
#include "TerminationWatch.h"
#include "TestHome.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>

TEST(TerminationTest, WatchDeliversTheSignalInTheEventLoop) {
    TTerminationWatch watch;
    ASSERT_TRUE(watch.IsActive());
    QSignalSpy requested(&watch, &TTerminationWatch::TerminationRequested);
    ASSERT_EQ(std::raise(SIGTERM), 0);
    // The handler only notes the signal; it reaches the program from the event loop.
    EXPECT_EQ(requested.count(), 0);
    ASSERT_TRUE(requested.wait(2000));
    EXPECT_EQ(requested.first().first().toInt(), SIGTERM);
}

TEST(TerminationTest, SignalsEndTheProgramAsACloseDoes) {
    for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(number);
        TestHome home;
        const QString ini = home.path(QStringLiteral("Plumo.Ini"));
        QProcess plumo;
        plumo.setProgram(QStringLiteral(PLUMO_EXE));
        plumo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        plumo.start();
        ASSERT_TRUE(plumo.waitForStarted(5000));
        // The start-up choice writes `FirstInstall`; the signal handlers are in place by then.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return IniFileReadString(ini, QStringLiteral("Application"),
                                         QStringLiteral("FirstInstall")) == QStringLiteral("1");
            },
            20000));
        ASSERT_EQ(::kill(pid_t(plumo.processId()), number), 0);
        ASSERT_TRUE(plumo.waitForFinished(20000));
        EXPECT_EQ(plumo.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(plumo.exitCode(), 0);
        // Written only by the close request.
        EXPECT_FALSE(
            IniFileReadString(ini, QStringLiteral("Application"), QStringLiteral("Geometry"))
                .isEmpty());
    }
}
