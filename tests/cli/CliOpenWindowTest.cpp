// plumo-cli beside running windows: a change to a notebook a window has open is refused with a
// message naming the window; other notebooks and read-only commands run.
#include "CliRun.h"
#include "SingleInstance.h"
#include "TestHome.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <cstring>
#include <gtest/gtest.h>
#ifndef Q_OS_WIN
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {
// The command run while this process answers the window's side of the channel.
CliRun runServed(const TestHome& home, const QStringList& args) {
    QProcess cli;
    cli.start(QStringLiteral(PLUMO_CLI),
              QStringList{QStringLiteral("--home"), home.programDir()} + args);
    cli.closeWriteChannel();
    if (!QTest::qWaitFor([&] { return cli.state() == QProcess::NotRunning; }, 60000)) return {};
    return {cli.exitCode(), cli.exitStatus() != QProcess::NormalExit,
            QString::fromUtf8(cli.readAllStandardOutput()),
            QString::fromUtf8(cli.readAllStandardError())};
}

const QString Refusal = QStringLiteral(
    "le bloc-notes « Travail » est ouvert dans la fenêtre de Plumo : choisissez-y un autre "
    "bloc-notes ou quittez Plumo, puis relancez la commande");

// The notebooks "Travail" and "Autre" with one plain note each, and this test's own channel,
// apart from any other instance.
class CliOpenWindow : public ::testing::Test {
protected:
    TestHome home;
    QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");

    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.root()));
        for (const QString& nb : {QStringLiteral("Travail"), QStringLiteral("Autre")}) {
            home.writeFile("Bases/" + nb + "/Alpha/Zèbre.rtf", "{\\rtf1 z}");
            home.writeFile("Bases/" + nb + "/Bks.txt", "Book;Page;Ext\r\nAlpha;Z\xc3\xa8"
                                                       "bre;.rtf\r\n");
        }
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", runtime); }
};
} // namespace

TEST_F(CliOpenWindow, ChangesToTheNotebookOpenInTheWindowAreRefused) {
    QString open = home.path(QStringLiteral("Bases/Travail/"));
    TInstanceServer server;
    server.OpenNotebook = [&] { return open; };
    ASSERT_TRUE(server.Listen());

    struct Case {
        QStringList args;
        bool refused;
    } cases[] = {
        {{"protect-note", "Travail", "Alpha", "Zèbre"}, true},
        {{"protect", "Travail"}, true},
        {{"repair", "Travail"}, true},
        {{"archive", "Travail"}, true},
        {{"restore", "quelconque.hzp"}, true},
        {{"tree", "Travail"}, false},
        {{"protect-note", "Autre", "Alpha", "Zèbre"}, false},
    };
    for (const Case& c : cases) {
        const CliRun run = runServed(home, c.args);
        const std::string what = c.args.join(u' ').toStdString();
        if (c.refused) {
            EXPECT_EQ(run.Code, 1) << what;
            EXPECT_TRUE(run.Err.contains(Refusal)) << what << ": " << run.Err.toStdString();
        } else {
            EXPECT_FALSE(run.Err.contains(Refusal)) << what;
        }
    }
    EXPECT_TRUE(QFileInfo::exists(home.path("Bases/Travail/Alpha/Zèbre.rtf")));
    EXPECT_TRUE(QFileInfo::exists(home.path("Bases/Autre/Alpha/Zèbre.cry")));
    // The window on no notebook: the command runs.
    open.clear();
    EXPECT_EQ(runServed(home, {"protect-note", "Travail", "Alpha", "Zèbre"}).Code, 0);
    EXPECT_TRUE(QFileInfo::exists(home.path("Bases/Travail/Alpha/Zèbre.cry")));
}

// Several windows allowed: the one that started second has the notebook open, the first has
// none, and a window that crashed left its socket behind.
TEST_F(CliOpenWindow, EveryRunningWindowIsAsked) {
    TInstanceServer first;
    first.OpenNotebook = [] { return QString(); };
    ASSERT_TRUE(first.Listen());
    TInstanceServer second;
    second.OpenNotebook = [&] { return home.path(QStringLiteral("Bases/Travail/")); };
    EXPECT_FALSE(second.Listen()) << "the first's name is taken";
    ASSERT_TRUE(second.ListenBeside());
#ifndef Q_OS_WIN
    // A socket nobody listens on any more: the connection is refused at once.
    const QByteArray leftover = QFile::encodeName(InstanceServerName(999999999));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(size_t(leftover.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, leftover.constData(), size_t(leftover.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
    ASSERT_TRUE(QFileInfo::exists(QFile::decodeName(leftover)));
    EXPECT_EQ(RunningInstanceNames().size(), 3);
#endif
    const CliRun refused = runServed(home, {"protect-note", "Travail", "Alpha", "Zèbre"});
    EXPECT_EQ(refused.Code, 1);
    EXPECT_TRUE(refused.Err.contains(Refusal)) << refused.Err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(home.path("Bases/Travail/Alpha/Zèbre.cry")));
    EXPECT_EQ(runServed(home, {"protect-note", "Autre", "Alpha", "Zèbre"}).Code, 0);
    EXPECT_TRUE(QFileInfo::exists(home.path("Bases/Autre/Alpha/Zèbre.cry")));
}
