// The single-instance rule with real processes: this test stands for the running instance
// and starts the program a second time.
#include "SingleInstance.h"
#include "App_Texts.h"
#include "Settings.h"
#include "TestHome.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// This test as the running instance, and the program started a second time.
struct TwoStarts {
    TInstanceServer running;
    QSignalSpy activated{&running, &TInstanceServer::ActivateRequested};
    QProcess second;

    bool start() {
        if (!running.Listen()) return false;
        second.setProgram(QStringLiteral(PLUMO_EXE));
        second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        second.start();
        return second.waitForStarted(5000);
    }
    ~TwoStarts() {
        if (second.state() == QProcess::NotRunning) return;
        second.terminate();
        if (!second.waitForFinished(5000)) second.kill();
    }
};
} // namespace

TEST(SingleInstanceTest, SecondStartBringsTheFirstForwardAndEnds) {
    TestHome home;
    TwoStarts starts;
    ASSERT_TRUE(starts.start());
    EXPECT_TRUE(starts.activated.wait(10000));
    EXPECT_TRUE(starts.second.waitForFinished(10000));
    EXPECT_EQ(starts.second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(starts.second.exitCode(), 0);
    // Nothing of the second start was written in the program folder.
    EXPECT_FALSE(QFile::exists(home.path(QStringLiteral("Plumo.Ini"))));
}

TEST(SingleInstanceTest, FlagFileAllowsASecondInstance) {
    TestHome home;
    home.writeFile(QString::fromUtf16(AppTexts::MultiInstanceFlag), QByteArray());
    TwoStarts starts;
    ASSERT_TRUE(starts.start());
    // The second instance starts its own window (its start-up choice writes `FirstInstall`)
    // and keeps running.
    const QString ini = home.path(QStringLiteral("Plumo.Ini"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return IniFileReadString(ini, QStringLiteral("Application"),
                                     QStringLiteral("FirstInstall")) == QStringLiteral("1") ||
                   starts.second.state() == QProcess::NotRunning;
        },
        20000));
    EXPECT_EQ(starts.second.state(), QProcess::Running);
    EXPECT_EQ(starts.activated.count(), 0);
#ifndef Q_OS_WIN
    // It listens beside the first, so that plumo-cli can ask it too.
    const QString beside = InstanceServerName(starts.second.processId());
    EXPECT_TRUE(QTest::qWaitFor([&] { return RunningInstanceNames().contains(beside); }, 10000));
#endif
}

TEST(SingleInstanceTest, OnlyALiveInstanceHoldsTheName) {
    TestHome home;
    {
        TInstanceServer first;
        ASSERT_TRUE(first.Listen());
        TInstanceServer second;
        EXPECT_FALSE(second.Listen());
    }
    EXPECT_FALSE(ActivateRunningInstance(200));
#ifndef Q_OS_WIN
    // What an instance that crashed leaves behind does not block the next start.
    QFile leftover(InstanceServerName());
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();
#endif
    TInstanceServer next;
    EXPECT_TRUE(next.Listen());
    QSignalSpy activated(&next, &TInstanceServer::ActivateRequested);
    EXPECT_TRUE(ActivateRunningInstance(1000));
    EXPECT_TRUE(activated.wait(2000));
}

TEST(SingleInstanceTest, SecondStartHandsItsArchiveOverAndEnds) {
    TestHome home;
    TwoStarts starts;
    QSignalSpy restore(&starts.running, &TInstanceServer::RestoreRequested);
    // Given as a file manager might: relative to the second start's own working folder.
    starts.second.setWorkingDirectory(home.root());
    starts.second.setArguments({QStringLiteral("Sauvegardes/Alpha_0003.hzp")});
    ASSERT_TRUE(starts.start());
    ASSERT_TRUE(restore.wait(10000));
    EXPECT_EQ(restore.first().first().toString(),
              home.root() + QStringLiteral("/Sauvegardes/Alpha_0003.hzp"));
    EXPECT_TRUE(starts.second.waitForFinished(10000));
    EXPECT_EQ(starts.second.exitCode(), 0);
    EXPECT_EQ(starts.activated.count(), 0);
}

TEST(SingleInstanceTest, ArchiveNamesCrossTheChannelWhole) {
    TestHome home;
    TInstanceServer running;
    ASSERT_TRUE(running.Listen());
    QSignalSpy restore(&running, &TInstanceServer::RestoreRequested);
    for (const QString& name :
         {QStringLiteral("/tmp/Été 2024/Bloc à 100% (copie).hzp"),
          QStringLiteral("/tmp/deux\nlignes.hzp"), QStringLiteral("/tmp/ restore notebook?.HZP")}) {
        SCOPED_TRACE(name.toStdString());
        restore.clear();
        ASSERT_TRUE(HandArchiveToRunningInstance(name));
        ASSERT_TRUE(restore.wait(2000));
        EXPECT_EQ(restore.first().first().toString(), name);
    }
}
