#include "NoteFileConvert.h"
#include "CryCodec.h"
#include "TestHome.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(NoteFileConvert, ConvertsBothWaysAndRemovesTheOldFileOnlyAfterwards) {
    TestHome home;
    const QString rtf = home.writeFile(QStringLiteral("Bases/C/Chap/Note.rtf"), "{\\rtf1 é}");
    const QString cry = CryPathOf(rtf);
    EXPECT_TRUE(cry.endsWith(QStringLiteral("/Chap/Note.cry")));
    ASSERT_TRUE(EncodeNoteFile(rtf, cry));
    EXPECT_FALSE(QFile::exists(rtf));
    EXPECT_EQ(TestHome::readFile(cry), CryEncode("{\\rtf1 é}"));
    ASSERT_TRUE(DecodeNoteFile(cry, RtfPathOf(cry)));
    EXPECT_FALSE(QFile::exists(cry));
    EXPECT_EQ(TestHome::readFile(rtf), QByteArray("{\\rtf1 é}"));
}

TEST(NoteFileConvert, NeverReplacesAnExistingNoteAndKeepsTheSourceOnFailure) {
    TestHome home;
    const QString rtf = home.writeFile(QStringLiteral("n.rtf"), "plain");
    const QString other = home.writeFile(QStringLiteral("N.CRY"), "b3RoZXI="); // differs by case
    EXPECT_FALSE(EncodeNoteFile(rtf, CryPathOf(rtf)));
    EXPECT_EQ(TestHome::readFile(rtf), QByteArray("plain"));
    EXPECT_EQ(TestHome::readFile(other), QByteArray("b3RoZXI="));
    EXPECT_FALSE(DecodeNoteFile(home.path(QStringLiteral("absent.cry")),
                                home.path(QStringLiteral("absent.rtf"))));
    EXPECT_FALSE(QFile::exists(home.path(QStringLiteral("absent.rtf"))));
}
