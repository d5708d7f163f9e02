/*
 * Checks reading and writing of the INI settings file using an older Windows settings file copied
 * into place. Sections and keys are matched without regard to case, and the first of two sections
 * that differ only in case is the one used. A missing or bad value gives the default. A write
 * changes only its own line, appends a new key at the end of its section or a new section at the
 * end of the file, and keeps comments, CR LF and spacing. The file stays in Windows-1252 until a
 * character does not fit, and refused writes leave the file as it was.
 */
#include "Settings.h"
#include "ProgramFolders.h"
#include "TestHome.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// The settings file of an older Windows installation (Windows-1252, CR LF, a comment, a
// duplicate section in other case) placed as the program's settings file.
QString InstallLegacyIni(const TestHome& home) {
    // The test data file is copied byte for byte to the path of the program's settings file, and
    // that path is returned.
    return home.writeFile(u"Plumo.Ini"_s,
                          TestHome::readFile(TestHome::dataPath(u"toolbox/Legacy.Ini"_s)));
}
} // namespace

TEST(Settings, ReadsOlderFilesWithoutRegardToCase) {
    TestHome home;
    const QString ini = InstallLegacyIni(home);
    ASSERT_EQ(IniFileName(), ini);

    EXPECT_EQ(IniReadString(u"APPLICATION"_s, u"skinfile"_s), u"AppSkins\\Aqua.skn"_s);
    // The stored line is "  DefNote = Chapitre\Idée.rtf  ", so the blanks around the key and value
    // are trimmed and the é is read from Windows-1252.
    EXPECT_EQ(IniReadString(u"Application"_s, u"DefNote"_s), u"Chapitre\\Idée.rtf"_s);
    // Zoom exists only under [Editor], so the default comes back here.
    EXPECT_EQ(IniReadString(u"Application"_s, u"Zoom"_s, u"def"_s), u"def"_s);
    EXPECT_EQ(IniReadString(u"Absent"_s, u"Key"_s, u"def"_s), u"def"_s);
    EXPECT_EQ(IniReadInt(u"Application"_s, u"ShowCmd"_s, 0), 1);
    // The stored value "$10" is read as hexadecimal, which gives 16.
    EXPECT_EQ(IniReadInt(u"Editor"_s, u"Zoom"_s, 0), 16);
    // "abc" is not a number, so the default 7 is returned.
    EXPECT_EQ(IniReadInt(u"Editor"_s, u"Bad"_s, 7), 7);
    EXPECT_TRUE(IniReadBool(u"Editor"_s, u"Flag"_s, false));
    EXPECT_FALSE(IniReadBool(u"Editor"_s, u"Bad"_s, false));
    EXPECT_TRUE(IniReadBool(u"Editor"_s, u"Missing"_s, true));

    QFile::remove(ini);
    // Once the file is gone, every read gives its default.
    EXPECT_EQ(IniReadString(u"Application"_s, u"SkinFile"_s, u"def"_s), u"def"_s);
}

TEST(Settings, WritesKeepEverythingElseInPlace) {
    TestHome home;
    const QString ini = InstallLegacyIni(home);
    // ShowCmd is replaced in place under the first [Application]. Base=1 is added after the last
    // key of that section, before its blank line, [Calc] is added at the end, and the later
    // [application] section is never touched.
    ASSERT_TRUE(IniWriteString(u"application"_s, u"SHOWCMD"_s, u"2"_s));
    ASSERT_TRUE(IniWriteBool(u"Application"_s, u"Base"_s, true));
    ASSERT_TRUE(IniWriteInt(u"Calc"_s, u"Mode"_s, -3));
    ASSERT_TRUE(IniWriteString(u"Editor"_s, u"Police"_s, u"Été"_s));
    EXPECT_EQ(
        TestHome::readFile(ini),
        QByteArray("; R\xe9glages de Plumo\r\n[Application]\r\nSkinFile=AppSkins\\Aqua.skn\r\n"
                   "  DefNote = Chapitre\\Id\xe9"
                   "e.rtf  \r\nShowCmd=2\r\nBase=1\r\n\r\n[Editor]\r\nZoom=$10\r\n"
                   "Flag=2\r\nBad=abc\r\nPolice=\xc9t\xe9\r\n[application]\r\n"
                   "SkinFile=ignored\r\n[Calc]\r\nMode=-3\r\n"));
    EXPECT_EQ(IniReadInt(u"calc"_s, u"mode"_s, 0), -3);

    // A character outside Windows-1252 switches the file to UTF-8; everything reads back.
    ASSERT_TRUE(IniWriteString(u"Editor"_s, u"Titre"_s, u"Ωmega"_s));
    // After Ω, the whole file is rewritten in UTF-8, and the earlier "Été" changes its bytes too.
    EXPECT_TRUE(TestHome::readFile(ini).contains("Police=\xc3\x89t\xc3\xa9\r\n"));
    EXPECT_EQ(IniReadString(u"Editor"_s, u"Titre"_s), u"Ωmega"_s);
    EXPECT_EQ(IniReadString(u"Application"_s, u"DefNote"_s), u"Chapitre\\Idée.rtf"_s);
}

TEST(Settings, FailedWritesChangeNothing) {
    TestHome home;
    const QString ini = InstallLegacyIni(home);
    const QByteArray before = TestHome::readFile(ini);
    struct Case {
        QString section, key, value;
    } refused[] = {
        {u"Application"_s, u"Key"_s, u"two\nlines"_s},
        {u"Application"_s, u"a=b"_s, u"x"_s},
        {u"App]x"_s, u"Key"_s, u"x"_s},
        {u"Application"_s, u"  "_s, u"x"_s},
        {u"  "_s, u"Key"_s, u"x"_s},
    };
    // A line break in a value, '=' in a key, ']' in a section name, or a blank key or section is
    // each refused.
    for (const Case& c : refused)
        EXPECT_FALSE(IniWriteString(c.section, c.key, c.value)) << c.key.toStdString();
    // The refused writes leave the file identical byte for byte.
    EXPECT_EQ(TestHome::readFile(ini), before);

    SetIniFileName(home.path(u"missing/dir/Plumo.Ini"_s));
    // A write into a folder that does not exist fails and does not create the folder, so the read
    // below gives its default.
    EXPECT_FALSE(IniWriteBool(u"Application"_s, u"Flag"_s, true));
    EXPECT_TRUE(IniReadBool(u"Application"_s, u"Flag"_s, true));
    SetIniFileName(home.path(u"Autre.Ini"_s));
    EXPECT_TRUE(IniWriteInt(u"S"_s, u"K"_s, 5));
    // A new file is created with just its section and key, with CR LF line ends.
    EXPECT_EQ(TestHome::readFile(home.path(u"Autre.Ini"_s)), QByteArray("[S]\r\nK=5\r\n"));
    // An empty name brings back the default settings file.
    SetIniFileName(QString());
    EXPECT_EQ(IniFileName(), ini);
}
