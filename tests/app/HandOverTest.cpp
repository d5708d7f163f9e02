// A backup archive handed over by a later start reaches the running window's restore dialog,
// once the window is free.
#include "MainFixture.h"
#include "SingleInstance.h"
#include "ZipArchive.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

namespace {
class HandOverTest : public MainFixture {
protected:
    TInstanceServer server;

    QString writeArchive() {
        const QString archive = home.root() + QStringLiteral("/Téléchargements/Alpha_0002.hzp");
        if (!QDir().mkpath(QFileInfo(archive).absolutePath())) return QString();
        if (!WriteArchive(archive, home.path(QStringLiteral("Bases/Alpha")),
                          {NotePath(home, QStringLiteral("Alpha"), {"A", "Un", ""})},
                          QStringLiteral("Alpha"))
                 .Ok())
            return QString();
        return archive;
    }
};
} // namespace

TEST_F(HandOverTest, RunningWindowOffersTheHandedArchiveWhenFree) {
    makeTwoNoteAlpha();
    start();
    ASSERT_TRUE(server.Listen());
    main->SetInstanceServer(&server);
    const QString archive = writeArchive();
    ASSERT_FALSE(archive.isEmpty());
    QSignalSpy handed(&server, &TInstanceServer::RestoreRequested);

    // A long operation runs: the archive waits for its end.
    main->Busy = true;
    ASSERT_TRUE(HandArchiveToRunningInstance(archive));
    ASSERT_TRUE(handed.wait(2000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialogsShown().isEmpty());

    dialogs->QueueEscape();
    main->Busy = false;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialogs->Shown().isEmpty(); }));
    EXPECT_EQ(dialogsShown(), QStringList({"TFrm_Restore"}));
}
