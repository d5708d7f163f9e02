// cry-decode of a file that is no protected note: refused, output not written.
#include "CliRun.h"
#include "CryCodec.h"
#include "TestHome.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(CliCodec, DecodingGarbageFails) {
    TestHome home;
    QByteArray garbage(3000, Qt::Uninitialized);
    for (qsizetype i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 131 + 7) % 256);
    const QString in = home.writeFile(QStringLiteral("n.cry"), garbage);
    const QString out = home.path(QStringLiteral("n.rtf"));
    const CliRun run = RunCli(home, {QStringLiteral("cry-decode"), in, out});
    EXPECT_NE(run.Code, 0);
    EXPECT_FALSE(run.Err.isEmpty());
    EXPECT_FALSE(QFile::exists(out));

    const QString good = home.writeFile(QStringLiteral("m.cry"), CryEncode("{\\rtf1 note}"));
    EXPECT_EQ(RunCli(home, {QStringLiteral("cry-decode"), good, out}).Code, 0);
    EXPECT_EQ(TestHome::readFile(out), QByteArray("{\\rtf1 note}"));
}
