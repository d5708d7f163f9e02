/*
 * Tests password storage. MdpHash and MdpMatches are tested on single strings. TMdpCode loads and
 * saves the stored form under the SkinMask key of the Application section. TMdpEntryCheck answers
 * a typed entry through repeated Poll calls, while Busy reports that work is still running. Cases
 * cover no password, legacy stored values and hashed ones.
 */
#include "MdpCode.h"

#include "FastMdpHashes.h"
#include "Settings.h"
#include "TestHome.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {
QString skinMask() {
    return IniReadString(QStringLiteral("Application"), QStringLiteral("SkinMask"));
}

void setSkinMask(const QString& value) {
    ASSERT_TRUE(IniWriteString(QStringLiteral("Application"), QStringLiteral("SkinMask"), value));
}

// Polls as a dialog timer would, until the check has settled.
bool pollSettled(TMdpEntryCheck& check, const QString& entry) {
    // qWaitFor keeps the event loop running and retries for up to 30 seconds; a timeout records a
    // failure, but the final Poll still supplies the answer.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            check.Poll(entry);
            return !check.Busy();
        },
        30000));
    return check.Poll(entry);
}
} // namespace

TEST(MdpCode, HashIsSaltedSlowAndOnOneLine) {
    // The password mixes a long run of accented letters with a tab, ';', '=' and the '$'
    // separator. The hash must still have exactly five $-separated fields on one line and show no
    // raw text.
    const QString password = QString(120, u'é') + QStringLiteral("Ω\t;=$");
    const QString a = MdpHash(password);
    ASSERT_TRUE(MdpIsHashed(a));
    const QStringList parts = a.split(u'$');
    ASSERT_EQ(parts.size(), 5);
    EXPECT_EQ(parts[0], QStringLiteral("pbkdf2"));
    EXPECT_EQ(parts[1], QStringLiteral("sha256"));
    // This hash is made before any TFastMdpHashes exists, so its iteration count is the one
    // checked here.
    EXPECT_GE(parts[2].toInt(), 100000);
    EXPECT_FALSE(a.contains(u'\n') || a.contains(u'\r'));
    EXPECT_FALSE(a.contains(QStringLiteral("é")));
    EXPECT_TRUE(MdpMatches(a, password));
    // An empty password hashes to an empty string, which is also what Set stores for no password.
    EXPECT_TRUE(MdpHash(QString()).isEmpty());

    // The salt needs no slow hash to show.
    TFastMdpHashes fast;
    const QString b = MdpHash(password);
    const QString c = MdpHash(password);
    EXPECT_NE(b, c) << "each hash has its own salt";
    EXPECT_TRUE(MdpMatches(b, password));
    EXPECT_TRUE(MdpMatches(c, password));
}

TEST(MdpCode, MatchesStoredForms) {
    TFastMdpHashes fast;
    const QString hashed = MdpHash(QStringLiteral("Secret"));
    struct Case {
        const char* what;
        QString stored;
        QString typed;
        bool matches;
    };
    const Case cases[] = {
        {"no password, empty entry", QString(), QString(), true},
        {"no password, any entry", QString(), QStringLiteral("x"), false},
        {"legacy, right", QStringLiteral("U2VjcmV0"), QStringLiteral("Secret"), true},
        {"legacy, other case", QStringLiteral("U2VjcmV0"), QStringLiteral("secret"), false},
        {"legacy, empty entry", QStringLiteral("U2VjcmV0"), QString(), false},
        {"legacy, Windows-1252 bytes", QStringLiteral("6XTp"), QStringLiteral("été"), true},
        {"legacy, outside the code page", QStringLiteral("Pw=="), QStringLiteral("Ω"), false},
        {"hashed, right", hashed, QStringLiteral("Secret"), true},
        {"hashed, other case", hashed, QStringLiteral("SECRET"), false},
        {"hashed, trailing space", hashed, QStringLiteral("Secret "), false},
        {"hashed, empty entry", hashed, QString(), false},
        {"hash of another algorithm",
         QString(hashed).replace(QStringLiteral("sha256"), QStringLiteral("md5")),
         QStringLiteral("Secret"), false},
        {"hash with no iterations", QStringLiteral("pbkdf2$sha256$0$AAAA$AAAA"),
         QStringLiteral("Secret"), false},
        {"hash with absurd iterations", QStringLiteral("pbkdf2$sha256$999999999$AAAA$AAAA"),
         QStringLiteral("Secret"), false},
        {"hash cut short", hashed.left(hashed.lastIndexOf(u'$')), QStringLiteral("Secret"), false},
    };
    // The table mixes no password, legacy values and hashed values. A hash is refused when its
    // algorithm is not sha256, when its iteration count is 0 or 999999999, or when its last field
    // is cut off.
    for (const Case& c : cases)
        EXPECT_EQ(MdpMatches(c.stored, c.typed), c.matches) << c.what;
}

TEST(MdpCode, LegacyValueIsRewrittenAsHashOnFirstRightEntry) {
    TestHome home;
    TFastMdpHashes fast;
    setSkinMask(QStringLiteral("U2VjcmV0"));
    TMdpCode code;
    code.Load();
    ASSERT_TRUE(code.IsDefined());

    EXPECT_FALSE(code.Check(QStringLiteral("secret")));
    EXPECT_EQ(skinMask(), QStringLiteral("U2VjcmV0")) << "a wrong entry changes nothing";

    EXPECT_TRUE(code.Check(QStringLiteral("Secret")));
    // The first right entry replaces the legacy value with a hash, both in the settings and in
    // Stored().
    EXPECT_TRUE(MdpIsHashed(skinMask()));
    EXPECT_EQ(code.Stored(), skinMask());
    EXPECT_TRUE(MdpMatches(skinMask(), QStringLiteral("Secret")));

    TMdpCode reloaded;
    reloaded.Load();
    EXPECT_TRUE(reloaded.Check(QStringLiteral("Secret")));
    // Once rewritten, the old stored text is no longer accepted when typed.
    EXPECT_FALSE(reloaded.Check(QStringLiteral("U2VjcmV0")));
}

TEST(MdpCode, SetStoresAndRemoves) {
    TestHome home;
    TFastMdpHashes fast;
    TMdpCode code;
    code.Load();
    EXPECT_FALSE(code.IsDefined());
    EXPECT_TRUE(code.Check(QString())) << "no password: the empty entry confirms";

    const QString longPassword = QStringLiteral("mot de passe bien plus long que cinquante-sept "
                                                "caractères, avec des accents : àéîõü");
    EXPECT_TRUE(code.Set(longPassword));
    TMdpCode reloaded;
    reloaded.Load();
    EXPECT_TRUE(reloaded.IsDefined());
    EXPECT_TRUE(reloaded.Check(longPassword));
    EXPECT_FALSE(reloaded.Check(QString()));

    // Setting the empty password removes it: the settings value becomes empty and the empty entry
    // confirms again.
    EXPECT_TRUE(reloaded.Set(QString()));
    EXPECT_EQ(skinMask(), QString());
    EXPECT_FALSE(reloaded.IsDefined());
    EXPECT_TRUE(reloaded.Check(QString()));
}

TEST(MdpEntryCheck, AnswersWithoutBlockingOnceTheHashIsDone) {
    TFastMdpHashes fast;
    TMdpEntryCheck hashed(MdpHash(QStringLiteral("Secret")));
    EXPECT_TRUE(pollSettled(hashed, QStringLiteral("Secret")));
    EXPECT_FALSE(pollSettled(hashed, QStringLiteral("secret")));
    // The entry changes while a check runs: the answer follows the latest entry.
    hashed.Poll(QStringLiteral("Sec"));
    // Sec alone would not match, so the settled answer can only be true if it was computed for
    // Secret.
    EXPECT_TRUE(pollSettled(hashed, QStringLiteral("Secret")));

    TMdpEntryCheck legacy(QStringLiteral("U2VjcmV0"));
    EXPECT_TRUE(legacy.Poll(QStringLiteral("Secret")));
    EXPECT_FALSE(legacy.Busy());

    // Braces keep this from being parsed as the declaration of a function that takes a function
    // argument.
    TMdpEntryCheck none{QString()};
    EXPECT_TRUE(none.Poll(QString()));
    EXPECT_FALSE(none.Poll(QStringLiteral("a")));
}
