/*
 * Checks the Cry codec against Qt's own base64. It covers encoding and decoding in memory, a
 * decoder fed in chunks, and file conversion at sizes around CryBlockSize. It also covers how
 * decoding treats foreign characters and how missing input is handled. Files live in a TestHome
 * folder.
 */
#include "CryCodec.h"
#include "TestHome.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
// Gives repeatable bytes: 131 is odd, so any 256 consecutive positions give 256 distinct values; i
// = 0, 1 and 2 give 7, 138 and 13.
QByteArray pattern(qsizetype n) {
    QByteArray b(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i)
        b[i] = char((i * 131 + 7) & 0xFF);
    return b;
}
} // namespace

TEST(CryCodec, EncodesLikeStandardBase64AndReadsBack) {
    // Sizes 0 to 3 cover empty input, two padding characters, one padding character and none; 58
    // spans several groups.
    for (qsizetype n : {qsizetype(0), qsizetype(1), qsizetype(2), qsizetype(3), qsizetype(58)}) {
        const QByteArray plain = pattern(n);
        EXPECT_EQ(CryEncode(plain), plain.toBase64()) << n;
        EXPECT_EQ(CryDecode(CryEncode(plain)), plain) << n;
    }
}

TEST(CryCodec, SkipsForeignCharactersAndDropsALonePendingCharacter) {
    struct Case {
        QByteArray text;
        QByteArray plain;
    } cases[] = {
        {"TWFu", "Man"},
        {"TW\r\nF\nu", "Man"}, // line breaks of other writers
        {"T!W@F#u$", "Man"},   // any other character
        {"TWE=", "Ma"},        // padding is skipped like the rest
        {"TWE", "Ma"},         // missing padding
        {"TQ", "M"},
        {"TWFuT", "Man"}, // one pending character gives nothing
        {"", ""},
        {"====\r\n", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CryDecode(c.text), c.plain) << c.text.constData();
}

TEST(CryCodec, IncrementalDecoderCarriesStateAcrossChunks) {
    const QByteArray plain = pattern(100);
    const QByteArray text = CryEncode(plain);
    QByteArray out;
    TCryDecoder d;
    // Chunks of five characters never line up with four-character groups, so groups are split
    // across Feed calls. For 100 bytes the 136 characters arrive in 28 chunks, the last one a
    // single character. Output is compared only after Finish.
    for (qsizetype i = 0; i < text.size(); i += 5)
        d.Feed(text.mid(i, 5), out);
    d.Finish(out);
    EXPECT_EQ(out, plain);
}

TEST(CryCodec, FilesRoundTripAtBlockBoundaries) {
    TestHome home;
    ASSERT_TRUE(home.isValid());
    for (qsizetype n : {qsizetype(0), CryBlockSize - 1, CryBlockSize, CryBlockSize + 1,
                        2 * CryBlockSize + 2, 3 * CryBlockSize + 3}) {
        const QByteArray plain = pattern(n);
        const QString in = home.writeFile(QStringLiteral("in.rtf"), plain);
        const QString cry = home.path(QStringLiteral("out.cry"));
        const QString back = home.path(QStringLiteral("back.rtf"));
        ASSERT_TRUE(CryEncodeFile(in, cry)) << n;
        const QByteArray text = TestHome::readFile(cry);
        EXPECT_EQ(text, plain.toBase64()) << n; // one run, no line breaks
        // The encoded size is four characters for every started group of three bytes; for example,
        // n = 4 gives (4 + 2) / 3 * 4 = 8.
        EXPECT_EQ(text.size(), (n + 2) / 3 * 4) << n;
        ASSERT_TRUE(CryDecodeFile(cry, back)) << n;
        EXPECT_EQ(TestHome::readFile(back), plain) << n;
    }
}

TEST(CryCodec, ReadsFilesWrappedEvery76Characters) {
    TestHome home;
    const QByteArray plain = pattern(3 * CryBlockSize + 1);
    const QByteArray wrapped = plain.toBase64();
    QByteArray withBreaks;
    // The text is cut into lines of 76 characters ending in CR LF, so the decoder must skip breaks
    // that fall anywhere inside its blocks.
    for (qsizetype i = 0; i < wrapped.size(); i += 76)
        withBreaks += wrapped.mid(i, 76) + "\r\n";
    const QString cry = home.writeFile(QStringLiteral("n.cry"), withBreaks);
    ASSERT_TRUE(CryDecodeFile(cry, home.path(QStringLiteral("n.rtf"))));
    EXPECT_EQ(TestHome::readFile(home.path(QStringLiteral("n.rtf"))), plain);
}

TEST(CryCodec, MissingInputFailsAndLeavesOutputAlone) {
    TestHome home;
    const QString out = home.writeFile(QStringLiteral("keep.cry"), "QUJD");
    EXPECT_FALSE(CryEncodeFile(home.path(QStringLiteral("none.rtf")), out));
    EXPECT_FALSE(CryDecodeFile(home.path(QStringLiteral("none.cry")), out));
    EXPECT_EQ(TestHome::readFile(out), QByteArray("QUJD"));
}
