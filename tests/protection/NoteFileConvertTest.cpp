/*
 * Tests converting one note file between its plain .rtf form and its protected .cry form, using
 * EncodeNoteFile and DecodeNoteFile with target paths from CryPathOf and RtfPathOf. Each test
 * writes files into a TestHome, runs a conversion, and checks both the returned flag and which
 * files remain, because the source may disappear only once the target holds the right bytes. The
 * cases cover protected bytes that must not be encoded twice, refusing to overwrite, which decoded
 * contents are accepted, and finishing a conversion that stopped between writing the target and
 * removing the source.
 */
#include "NoteFileConvert.h"
#include "CryCodec.h"
#include "TestHome.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(NoteFileConvert, ConvertsBothWaysAndRemovesTheOldFileOnlyAfterwards) {
    TestHome home;
    // The é gives the note non-ASCII bytes, so the round trip checks raw bytes and not just ASCII
    // text.
    const QString rtf = home.writeFile(QStringLiteral("Bases/C/Chap/Note.rtf"), "{\\rtf1 é}");
    const QString cry = CryPathOf(rtf);
    EXPECT_TRUE(cry.endsWith(QStringLiteral("/Chap/Note.cry")));
    ASSERT_TRUE(EncodeNoteFile(rtf, cry));
    EXPECT_FALSE(QFile::exists(rtf));
    EXPECT_EQ(TestHome::readFile(cry), CryEncode("{\\rtf1 é}"));
    // RtfPathOf(cry) must lead back to the original .rtf path, because the last check reads rtf.
    ASSERT_TRUE(DecodeNoteFile(cry, RtfPathOf(cry)));
    EXPECT_FALSE(QFile::exists(cry));
    EXPECT_EQ(TestHome::readFile(rtf), QByteArray("{\\rtf1 é}"));
}

// A protected notebook's editor writes the protected form even under a plain name (a note its
// switch could not convert): protecting that file keeps its bytes instead of encoding twice.
TEST(NoteFileConvert, ProtectedBytesUnderAPlainNameAreNotEncodedAgain) {
    TestHome home;
    const QByteArray stored = CryEncode("{\\rtf1 déjà protégée}");
    const QString rtf = home.writeFile(QStringLiteral("C/n.rtf"), stored);
    ASSERT_TRUE(EncodeNoteFile(rtf, CryPathOf(rtf)));
    EXPECT_EQ(TestHome::readFile(CryPathOf(rtf)), stored);
    EXPECT_FALSE(QFile::exists(rtf));
    // Text that merely looks like Base64 is a plain note and is encoded.
    const QString word = home.writeFile(QStringLiteral("C/mot.rtf"), "Bonjour");
    ASSERT_TRUE(EncodeNoteFile(word, CryPathOf(word)));
    EXPECT_EQ(TestHome::readFile(CryPathOf(word)), CryEncode("Bonjour"));
}

TEST(NoteFileConvert, NeverReplacesAnExistingNoteAndKeepsTheSourceOnFailure) {
    TestHome home;
    const QString rtf = home.writeFile(QStringLiteral("n.rtf"), "plain");
    // N.CRY differs from n.cry only by case, and the test expects a refusal, so a target that
    // matches without regard to case counts as existing and is never overwritten.
    const QString other = home.writeFile(QStringLiteral("N.CRY"), "b3RoZXI="); // differs by case
    EXPECT_FALSE(EncodeNoteFile(rtf, CryPathOf(rtf)));
    EXPECT_EQ(TestHome::readFile(rtf), QByteArray("plain"));
    EXPECT_EQ(TestHome::readFile(other), QByteArray("b3RoZXI="));
    // A missing source makes the decode fail without creating the target.
    EXPECT_FALSE(DecodeNoteFile(home.path(QStringLiteral("absent.cry")),
                                home.path(QStringLiteral("absent.rtf"))));
    EXPECT_FALSE(QFile::exists(home.path(QStringLiteral("absent.rtf"))));
}

TEST(NoteFileConvert, DecodesOnlyWhatANoteCanHold) {
    const QByteArray rtf = "{\\rtf1\\ansi Une note \\'e9t\\'e9}";
    QByteArray wrapped;
    // Splits the encoding into 20-character lines, each ending in CRLF; a 60-character encoding
    // becomes three lines, and decoding must accept the breaks.
    for (qsizetype i = 0; i < CryEncode(rtf).size(); i += 20)
        wrapped += CryEncode(rtf).mid(i, 20) + "\r\n";
    QByteArray random(600, Qt::Uninitialized);
    for (qsizetype i = 0; i < random.size(); ++i)
        random[i] = char((i * 7919 + 13) % 251);
    struct Case {
        const char* what;
        QByteArray cry;
        bool accepted;
    } cases[] = {
        {"rich text", CryEncode(rtf), true},
        {"rich text with line breaks", wrapped, true},
        {"plain text note", CryEncode("Liste de courses\r\n- pain\r\n"), true},
        {"empty note", QByteArray(), true},
        {"random bytes", random, false},
        {"Base64 of binary data", CryEncode(random), false},
        {"text after the padding", CryEncode(rtf) + "QUJD", false},
        {"cut inside a byte", CryEncode(rtf + "ab").chopped(3), false},
        {"clear rich text under a .cry name", rtf, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestHome home;
        const QString cry = home.writeFile(QStringLiteral("C/n.cry"), c.cry);
        const QString plain = RtfPathOf(cry);
        EXPECT_EQ(DecodeNoteFile(cry, plain), c.accepted);
        EXPECT_EQ(QFile::exists(cry), !c.accepted);
        EXPECT_EQ(QFile::exists(plain), c.accepted);
        if (c.accepted) {
            // The expected plain bytes: an empty file stays empty, content starting with '{' is
            // clear rich text kept as it was, and anything else is the Base64 decoding.
            EXPECT_EQ(TestHome::readFile(plain), c.cry.isEmpty()         ? QByteArray()
                                                 : c.cry.startsWith('{') ? rtf
                                                                         : CryDecode(c.cry));
        } else {
            EXPECT_EQ(TestHome::readFile(cry), c.cry); // the original stays as it was
        }
    }
}

TEST(NoteFileConvert, ARerunFinishesAConversionStoppedBeforeTheOldFileWent) {
    TestHome home;
    const QByteArray rtf = "{\\rtf1 note}";
    const QString source = home.writeFile(QStringLiteral("n.rtf"), rtf);
    // Writes the target a conversion would have produced, as if it had stopped before removing its
    // source; because the bytes match, the rerun succeeds and only removes the source.
    home.writeFile(QStringLiteral("n.cry"), CryEncode(rtf)); // written, source not yet removed
    ASSERT_TRUE(EncodeNoteFile(source, CryPathOf(source)));
    EXPECT_FALSE(QFile::exists(source));

    // A different note under the other name is never taken for the conversion.
    const QString other = home.writeFile(QStringLiteral("m.rtf"), rtf);
    home.writeFile(QStringLiteral("m.cry"), CryEncode("{\\rtf1 autre}"));
    // m.cry decodes to a different note than m.rtf holds, so the rerun must refuse and leave both
    // files.
    EXPECT_FALSE(EncodeNoteFile(other, CryPathOf(other)));
    EXPECT_EQ(TestHome::readFile(other), rtf);
    EXPECT_EQ(TestHome::readFile(CryPathOf(other)), CryEncode("{\\rtf1 autre}"));
}
