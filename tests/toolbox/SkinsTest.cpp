/*
 * Checks skin style sheets: a syntax check that accepts only well-formed rules, how skins are
 * listed, read and reported, and how the skin in use is stored in the settings and found again. It
 * also checks that every skin shipped with the program parses. ReadSkin returns a TSkinError and
 * changes the sheet only on success, and StoredSkinFile falls back to Aqua.skn in the skins folder
 * when nothing is stored.
 */
#include "Skins.h"
#include "Settings.h"
#include "TestHome.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Skins, SheetsParseOnlyWhenWellFormed) {
    struct Case {
        const char* sheet;
        bool parses;
    };
    // The accepted sheets include selector lists, sub-controls, function arguments that contain
    // colons, a ';' inside quotes, an empty declaration and comments.
    const Case cases[] = {
        {"QWidget { color: #000; }", true},
        {"/* comment */ QMainWindow, QDialog { background-color: red }\nQMenu::item:selected{}",
         true},
        {"QPushButton { background: qlineargradient(x1: 0, y1: 0, stop: 0 #fff, stop: 1 #000); "
         "font-family: \"A;B\"; }",
         true},
        {"QLabel { qproperty-alignment: 'AlignCenter'; border: 1px solid; ; }", true},
        {"", false},                                   // nothing to apply
        {"/* only a comment */", false},               // idem
        {"QWidget { color: red; ", false},             // block left open
        {"QWidget { color: red; } }", false},          // stray closing brace
        {"QWidget { color: red; } trailing", false},   // text after the last rule
        {"QWidget { color red; }", false},             // declaration without colon
        {"QWidget { color: ; }", false},               // declaration without value
        {"{ color: red; }", false},                    // rule without selector
        {"QWidget { QLabel { color: red; } }", false}, // nested block
        {"QWidget { color: red; } /* open", false},    // comment left open
        {"QWidget { color: rgb(1, 2, 3; }", false},    // parenthesis left open
        {"\xff\xfe garbage", false},
    };
    // fromLatin1 turns the last case's bytes into two characters, which must still be rejected as
    // text outside any rule.
    for (const Case& c : cases)
        EXPECT_EQ(SkinSheetParses(QString::fromLatin1(c.sheet)), c.parses) << c.sheet;
}

TEST(Skins, ListingReadingAndStoringTheSkinInUse) {
    TestHome home;
    const QString dir = home.path(u"AppSkins/"_s);
    // A skins folder that does not exist gives an empty list.
    EXPECT_TRUE(ListSkins(dir).isEmpty()); // missing folder
    home.writeFile(u"AppSkins/b.skn"_s, "QWidget { color: red; }");
    home.writeFile(u"AppSkins/A.SKN"_s, "QWidget { color: blue; }");
    home.writeFile(u"AppSkins/c.skn"_s, "QWidget { color: blue; ");
    home.writeFile(u"AppSkins/notes.txt"_s, "QWidget { color: red; }");
    QDir().mkpath(dir + u"d.skn"_s); // a folder, not a skin
    // The list is sorted without regard to case, and the extension is matched without regard to
    // case. c.skn is listed although it is not valid, while the .txt file and the folder named
    // d.skn are not.
    EXPECT_EQ(ListSkins(dir), (QStringList{dir + u"A.SKN"_s, dir + u"b.skn"_s, dir + u"c.skn"_s}));

    QString sheet = u"before"_s;
    EXPECT_EQ(ReadSkin(dir + u"c.skn"_s, sheet), TSkinError::Invalid);
    EXPECT_EQ(ReadSkin(dir + u"none.skn"_s, sheet), TSkinError::Missing);
    EXPECT_EQ(ReadSkin(dir + u"d.skn"_s, sheet), TSkinError::Missing);
    // None of the three failures changed the sheet.
    EXPECT_EQ(sheet, u"before"_s);
    EXPECT_EQ(ReadSkin(dir + u"b.skn"_s, sheet), TSkinError::None);
    EXPECT_EQ(sheet, u"QWidget { color: red; }"_s);
    EXPECT_TRUE(SkinErrorMessage(dir + u"c.skn"_s, TSkinError::Invalid).contains(u"c.skn"_s));

    // Nothing stored: the default skin; then the stored one; a stored path of another
    // program folder (or of an older installation, relative and with backslashes) finds the
    // skin of the same name here.
    bool stored = true;
    // With nothing stored, the default is Aqua.skn in the given folder, and the flag says it was
    // not stored.
    EXPECT_EQ(StoredSkinFile(dir, &stored), dir + u"Aqua.skn"_s);
    EXPECT_FALSE(stored);
    ASSERT_TRUE(StoreSkinFile(dir + u"b.skn"_s));
    // The skin is stored as a full path.
    EXPECT_EQ(IniReadString(u"Application"_s, u"SkinFile"_s), dir + u"b.skn"_s);
    EXPECT_EQ(StoredSkinFile(dir, &stored), dir + u"b.skn"_s);
    EXPECT_TRUE(stored);
    // A path from another folder, or a relative one with backslashes, is matched by its file name
    // to b.skn in this folder.
    for (const QString& elsewhere : {u"/old/place/AppSkins/b.skn"_s, u"AppSkins\\b.skn"_s}) {
        ASSERT_TRUE(StoreSkinFile(elsewhere));
        EXPECT_EQ(StoredSkinFile(dir), dir + u"b.skn"_s);
    }
    ASSERT_TRUE(StoreSkinFile(u"/old/place/AppSkins/gone.skn"_s));
    // When no skin of that name exists here, the stored path comes back unchanged.
    EXPECT_EQ(StoredSkinFile(dir), u"/old/place/AppSkins/gone.skn"_s);
}

TEST(Skins, TheShippedSkinsParse) {
    // PLUMO_SKINS_DIR is a macro that names the folder of shipped skins.
    const QStringList skins = ListSkins(QStringLiteral(PLUMO_SKINS_DIR));
    QStringList names;
    for (const QString& path : skins) {
        names << QFileInfo(path).completeBaseName();
        QString sheet;
        EXPECT_EQ(ReadSkin(path, sheet), TSkinError::None) << path.toStdString();
    }
    EXPECT_TRUE(names.contains(u"Aqua"_s));
    EXPECT_GE(names.size(), 5);
}
