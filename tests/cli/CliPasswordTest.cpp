// The password command of plumo-cli: what it reads on standard input and what it stores.
#include "CliRun.h"
#include "FastMdpHashes.h"
#include "MdpCode.h"
#include "Settings.h"
#include "TestHome.h"

#include <gtest/gtest.h>

namespace {
QString skinMask() {
    return IniReadString(QStringLiteral("Application"), QStringLiteral("SkinMask"));
}

const QString NotUtf8 =
    QStringLiteral("mot de passe refusé : l'entrée standard n'est pas du texte UTF-8 valide");
} // namespace

TEST(CliPassword, OnlyUtf8BytesMakeAPassword) {
    struct Case {
        const char* what;
        QString current; // the password defined before the command
        QByteArray input;
        int code;
        QString message;  // on standard output when the command succeeds, else standard error
        QString password; // the password afterwards
    } cases[] = {
        {"UTF-8 new password", QString(), "Cl\xC3\xA9\r\n", 0,
         QStringLiteral("mot de passe défini"), QStringLiteral("Clé")},
        {"Windows-1252 new password", QString(), "Cl\xE9\n", 1, NotUtf8, QString()},
        {"cut UTF-8 sequence", QString(), "Cl\xC3\n", 1, NotUtf8, QString()},
        {"current password not UTF-8", QStringLiteral("Clé"), "Cl\xE9\nAutre\n", 1, NotUtf8,
         QStringLiteral("Clé")},
        {"new password not UTF-8", QStringLiteral("Clé"), "Cl\xC3\xA9\n\xFF\n", 1, NotUtf8,
         QStringLiteral("Clé")},
        {"wrong current password", QStringLiteral("Clé"), "Cle\nAutre\n", 1,
         QStringLiteral("mot de passe incorrect"), QStringLiteral("Clé")},
        {"password removed", QStringLiteral("Clé"), "Cl\xC3\xA9\n\n", 0,
         QStringLiteral("mot de passe retiré"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestHome home;
        if (!c.current.isEmpty()) {
            TFastMdpHashes fast;
            ASSERT_TRUE(TMdpCode().Set(c.current));
        }
        const QString before = skinMask();
        const CliRun run = RunCli(home, {QStringLiteral("password")}, c.input);
        EXPECT_EQ(run.Code, c.code) << run.Err.toStdString();
        EXPECT_TRUE((c.code == 0 ? run.Out : run.Err).contains(c.message))
            << run.Out.toStdString() << run.Err.toStdString();
        if (c.code != 0) {
            EXPECT_EQ(skinMask().toStdString(), before.toStdString()) << "a refusal writes nothing";
        }
        TMdpCode after;
        after.Load();
        EXPECT_EQ(after.IsDefined(), !c.password.isEmpty());
        if (after.IsDefined()) {
            EXPECT_TRUE(MdpMatches(after.Stored(), c.password));
        }
    }
}
