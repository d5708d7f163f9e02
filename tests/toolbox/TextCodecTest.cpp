/*
 * Checks text decoding and encoding. Short texts are read as UTF-8 when valid and as Windows-1252
 * otherwise, whole files follow their byte order mark, and text is written as Windows-1252 when
 * every character fits and as UTF-8 when one does not. It also checks line splitting and the round
 * trip of files written with CR LF line ends.
 */
#include "TextCodec.h"
#include "BomBytes.h"
#include "TestHome.h"
#include "TextFileDecode.h"

#include <gtest/gtest.h>

TEST(TextCodec, DecodesUtf8WhenValidElseWindows1252) {
    struct Case {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"Chapitre;Id\xC3\xA9"
         "e",
         QStringLiteral("Chapitre;Idée")},
        {"Chapitre;Id\xE9"
         "e",
         QStringLiteral("Chapitre;Idée")},
        {"\xEF\xBB\xBF"
         "abc",
         QStringLiteral("abc")},
        {"\x80 \x9C \x92", QStringLiteral("€ œ ’")},
        {"\xC3", QStringLiteral("Ã")},           // truncated UTF-8 sequence
        {"\xE0\x80\x80", QStringLiteral("à€€")}, // overlong form is not UTF-8
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeTextBytes(c.bytes), c.text) << c.bytes.toHex().constData();
}

TEST(TextCodec, WholeFilesFollowTheirByteOrderMark) {
    const QString text = QStringLiteral("Idée € Ω 😀\r\nsuite");
    struct Case {
        const char* what;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"UTF-16LE", BomBytes(QStringConverter::Utf16LE, text), text},
        {"UTF-16BE", BomBytes(QStringConverter::Utf16BE, text), text},
        {"UTF-32LE", BomBytes(QStringConverter::Utf32LE, text), text},
        {"UTF-8 with its mark", BomBytes(QStringConverter::Utf8, text), text},
        {"UTF-8", text.toUtf8(), text},
        {"Windows-1252",
         "Id\xE9"
         "e \x80",
         QStringLiteral("Idée €")},
        {"only the mark", "\xFF\xFE", QString()},
        {"cut in a character",
         QByteArray("\xFF\xFE"
                    "a\0b",
                    5),
         QStringLiteral("a\uFFFD")},
    };
    TestHome home;
    const QString path = home.path(QStringLiteral("texte.txt"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Decoding in memory and reading through ReadTextFile must agree; each case overwrites the
        // same file.
        EXPECT_EQ(DecodeTextFileBytes(c.bytes), c.text);
        home.writeFile(QStringLiteral("texte.txt"), c.bytes);
        QString read;
        ASSERT_TRUE(ReadTextFile(path, read));
        EXPECT_EQ(read, c.text);
    }
    // A short text of the program's own, not a file: "ÿþ" in Windows-1252 stays itself.
    EXPECT_EQ(DecodeTextBytes("\xFF\xFE"
                              "a"),
              QStringLiteral("ÿþa"));
}

TEST(TextCodec, EncodesWindows1252WhenEveryCharacterFits) {
    EXPECT_EQ(EncodeTextBytes(u"Idée € œ"), QByteArray("Id\xE9"
                                                       "e \x80 \x9C"));
    const QString greek = QStringLiteral("Idée Ω");
    // Ω does not fit Windows-1252, so the whole text is written in UTF-8, which decodes back as
    // valid UTF-8.
    EXPECT_EQ(EncodeTextBytes(greek), greek.toUtf8());
    EXPECT_EQ(DecodeTextBytes(EncodeTextBytes(greek)), greek);
    // A character that does not fit becomes a single '?', even the emoji that takes two UTF-16
    // units.
    EXPECT_EQ(EncodeWindows1252(QStringLiteral("a😀b")), QByteArray("a?b"));
}

TEST(TextCodec, LinesAcceptCrLfAndLfAndFileRoundTrip) {
    // A final CR LF does not add an empty last line.
    EXPECT_EQ(SplitLines(QStringLiteral("a\r\nb\nc\r\n")), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(SplitLines(QStringLiteral("a\r\n\r\nb")), (QStringList{"a", "", "b"}));
    // An empty text gives no lines at all.
    EXPECT_TRUE(SplitLines(QString()).isEmpty());

    TestHome home;
    const QString path = home.path(QStringLiteral("Bks.txt"));
    ASSERT_TRUE(
        WriteTextLines(path, {QStringLiteral("Book;Page;Ext"), QStringLiteral("Été;Idée;.rtf")}));
    // Each line, the last one included, ends with CR LF, and the text is written in Windows-1252.
    EXPECT_EQ(TestHome::readFile(path), QByteArray("Book;Page;Ext\r\n\xC9t\xE9;Id\xE9"
                                                   "e;.rtf\r\n"));
    QStringList lines;
    ASSERT_TRUE(ReadTextLines(path, lines));
    EXPECT_EQ(lines.value(1), QStringLiteral("Été;Idée;.rtf"));
    EXPECT_FALSE(ReadTextLines(home.path(QStringLiteral("missing.txt")), lines));
    // Writing into a folder that does not exist fails instead of creating the folder.
    EXPECT_FALSE(
        WriteTextFile(home.path(QStringLiteral("no/such/folder/x.txt")), QStringLiteral("x")));
}
