// plumo-cli beside a running window: a change to the notebook the window has open is
// refused with a message naming the window; other notebooks and read-only commands run.
#include "CliRun.h"
#include "SingleInstance.h"
#include "TestHome.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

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
} // namespace

TEST(CliOpenWindow, ChangesToTheNotebookOpenInTheWindowAreRefused) {
    TestHome home;
    ASSERT_TRUE(home.isValid());
    // This test's own channel, apart from any other instance.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.root()));
    const QByteArray note = "{\\rtf1 z}";
    for (const QString& nb : {QStringLiteral("Travail"), QStringLiteral("Autre")}) {
        home.writeFile("Bases/" + nb + "/Alpha/Zèbre.rtf", note);
        home.writeFile("Bases/" + nb + "/Bks.txt", "Book;Page;Ext\r\nAlpha;Z\xc3\xa8"
                                                   "bre;.rtf\r\n");
    }
    QString open = home.path(QStringLiteral("Bases/Travail/"));
    TInstanceServer server;
    server.OpenNotebook = [&] { return open; };
    ASSERT_TRUE(server.Listen());

    const QString refusal = QStringLiteral(
        "le bloc-notes « Travail » est ouvert dans la fenêtre de Plumo : choisissez-y un autre "
        "bloc-notes ou quittez Plumo, puis relancez la commande");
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
            EXPECT_TRUE(run.Err.contains(refusal)) << what << ": " << run.Err.toStdString();
        } else {
            EXPECT_FALSE(run.Err.contains(refusal)) << what;
        }
    }
    EXPECT_TRUE(QFileInfo::exists(home.path("Bases/Travail/Alpha/Zèbre.rtf")));
    EXPECT_TRUE(QFileInfo::exists(home.path("Bases/Autre/Alpha/Zèbre.cry")));
    // The window on no notebook: the command runs.
    open.clear();
    EXPECT_EQ(runServed(home, {"protect-note", "Travail", "Alpha", "Zèbre"}).Code, 0);
    EXPECT_TRUE(QFileInfo::exists(home.path("Bases/Travail/Alpha/Zèbre.cry")));
    qputenv("XDG_RUNTIME_DIR", runtime);
}
