// Formatting of the note editor and the find and replace window, on a real editor, checked
// through the document and through the RTF the note is saved as.
#include "NoteFormat.h"

#include "DialogResponder.h"
#include "NoteEditor.h"
#include "NoteFind_Frm.h"
#include "Rtf.h"
#include "RtfUnits.h"
#include "TextSelect.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextList>
#include <gtest/gtest.h>

namespace {

class NoteFormat : public ::testing::Test {
protected:
    TNoteEditor edit;
    void SetUp() override {
        edit.resize(500, 300);
        edit.setPlainText(QStringLiteral("un mot rouge\nsecond paragraphe"));
    }
    void select(const QString& text) { SelectText(edit, text); }
    // QTextCursor::charFormat gives the format of the character before the position, so the
    // default offset 1 reads the format of the word's first character.
    QTextCharFormat formatAt(const QString& text, int offset = 1) const {
        QTextCursor c(edit.document());
        c.setPosition(int(edit.toPlainText().indexOf(text)) + offset);
        return c.charFormat();
    }
    // The document written as RTF and read back into another one.
    void reloadInto(QTextDocument& doc) const {
        const QByteArray rtf = RtfWrite(*edit.document());
        ASSERT_TRUE(RtfRead(rtf, doc));
    }
};

TEST_F(NoteFormat, HighlighterPaintsRemovesAndPaintsAgainAfterTheEraser) {
    const QColor yellow(Qt::yellow);
    select(QStringLiteral("mot"));
    // Text without a background counts as white: the first click paints.
    Highlight(&edit, yellow);
    EXPECT_EQ(formatAt(QStringLiteral("mot")).background().color(), yellow);
    // A second click takes the paint away, back to no background at all.
    Highlight(&edit, yellow);
    EXPECT_FALSE(formatAt(QStringLiteral("mot")).hasProperty(QTextFormat::BackgroundBrush));
    // After the eraser the selection reports white, the same as never painted, so the following
    // click paints again instead of removing.
    Highlight(&edit, yellow);
    EraseHighlight(&edit);
    EXPECT_EQ(SelectionBackground(&edit), QColor(Qt::white));
    Highlight(&edit, yellow);
    EXPECT_EQ(formatAt(QStringLiteral("mot")).background().color(), yellow);
    // The neighbours never took part.
    EXPECT_FALSE(formatAt(QStringLiteral("rouge")).hasProperty(QTextFormat::BackgroundBrush));
}

TEST_F(NoteFormat, BulletHangsByAFifthOfAnInchAndGoesAwayAgain) {
    // The selection runs from inside the first paragraph into the second, and both blocks must
    // join one list.
    select(QStringLiteral("mot rouge\nsecond"));
    ToggleBullet(&edit);
    const QTextBlock first = edit.document()->begin();
    ASSERT_TRUE(first.textList());
    EXPECT_EQ(first.textList(), first.next().textList()) << "one list for the selection";
    // The margin in pixels, converted back to twips, must equal BulletHangTwips; the RTF shows
    // \fi-288\li288, a first line pulled back 288 twips under a left indent of 288, and 288 twips
    // is 1440 / 5, a fifth of an inch.
    EXPECT_EQ(RtfPixelsToTwips(first.blockFormat().leftMargin()), BulletHangTwips);
    // Saved and read back: still a bullet whose text starts 288 twips in.
    QTextDocument back;
    reloadInto(back);
    ASSERT_TRUE(back.begin().textList());
    EXPECT_TRUE(RtfWrite(*edit.document()).contains("\\fi-288\\li288"));
    // A second toggle on the same selection takes both blocks out of the list and puts the left
    // margin back to 0.
    ToggleBullet(&edit);
    EXPECT_FALSE(edit.document()->begin().textList());
    EXPECT_FALSE(edit.document()->begin().next().textList());
    EXPECT_EQ(edit.document()->begin().blockFormat().leftMargin(), 0);
    // One undo step brings the bullets back.
    edit.undo();
    EXPECT_TRUE(edit.document()->begin().textList());
}

TEST_F(NoteFormat, CaseChangeKeepsEachCharacterFormat) {
    select(QStringLiteral("rouge"));
    // Bold is set on "rouge" alone before the whole first line is upper-cased, so the check shows
    // each character keeps its own format and the selection then covers the new text.
    SetCharStyle(&edit, TCharStyle::Bold, true);
    select(QStringLiteral("un mot rouge"));
    ReplaceSelectedText(&edit, [](const QString& s) { return s.toUpper(); });
    EXPECT_TRUE(edit.toPlainText().startsWith(QStringLiteral("UN MOT ROUGE\n")));
    EXPECT_EQ(formatAt(QStringLiteral("ROUGE")).fontWeight(), QFont::Bold);
    EXPECT_NE(formatAt(QStringLiteral("MOT")).fontWeight(), QFont::Bold);
    EXPECT_EQ(edit.textCursor().selectedText(), QStringLiteral("UN MOT ROUGE"));
    // A result of another length (ß gives SS) still replaces the whole selection.
    edit.setPlainText(QStringLiteral("straße"));
    select(QStringLiteral("straße"));
    ReplaceSelectedText(&edit, [](const QString& s) { return s.toUpper(); });
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("STRASSE"));
}

TEST_F(NoteFormat, EveryFormatSurvivesASaveAndAReload) {
    // Each format goes on a different word before the round trip through RtfWrite and RtfRead;
    // "second" is only centred, so it must not pick up the italic set on "un".
    select(QStringLiteral("un"));
    SetCharStyle(&edit, TCharStyle::Bold, true);
    SetCharStyle(&edit, TCharStyle::Italic, true);
    select(QStringLiteral("mot"));
    SetCharStyle(&edit, TCharStyle::Underline, true);
    SetCharStyle(&edit, TCharStyle::StrikeOut, true);
    SetFontFamily(&edit, QStringLiteral("Courier New"));
    SetFontSize(&edit, 18);
    select(QStringLiteral("rouge"));
    SetTextColor(&edit, QColor(200, 0, 0));
    Highlight(&edit, QColor(Qt::yellow));
    select(QStringLiteral("second"));
    SetAlignment(&edit, Qt::AlignHCenter);

    QTextDocument back;
    reloadInto(back);
    // Same lookup as formatAt, but on the reloaded document.
    const auto at = [&back](const QString& text) {
        QTextCursor c(&back);
        c.setPosition(int(back.toPlainText().indexOf(text)) + 1);
        return c.charFormat();
    };
    EXPECT_EQ(at(QStringLiteral("un")).fontWeight(), QFont::Bold);
    EXPECT_TRUE(at(QStringLiteral("un")).fontItalic());
    EXPECT_TRUE(at(QStringLiteral("mot")).fontUnderline());
    EXPECT_TRUE(at(QStringLiteral("mot")).fontStrikeOut());
    EXPECT_EQ(at(QStringLiteral("mot")).fontFamilies().toStringList().value(0),
              QStringLiteral("Courier New"));
    EXPECT_EQ(at(QStringLiteral("mot")).fontPointSize(), 18);
    EXPECT_EQ(at(QStringLiteral("rouge")).foreground().color(), QColor(200, 0, 0));
    EXPECT_EQ(at(QStringLiteral("rouge")).background().color(), QColor(Qt::yellow));
    EXPECT_FALSE(at(QStringLiteral("second")).fontItalic());
    // Masking with AlignHorizontal_Mask ignores any vertical alignment flag the reader may set.
    EXPECT_EQ(back.lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
}

class NoteFind : public ::testing::Test {
protected:
    TNoteEditor edit;
    // The find window works on this editor; dialogs records the messages it shows, read back
    // through Last() and Shown().
    TFrm_NoteFind find{nullptr, &edit};
    TScriptedDialogs dialogs;
};

TEST_F(NoteFind, ReplaceAllOfAnAccentedWholeWordReplacesExactlyTheMatches) {
    // With whole words and case ignored, "été", "Été", the one after the apostrophe and the last
    // one match, while "étés" and "préété" do not: 4 replacements.
    edit.setPlainText(QStringLiteral("été étés Été\nl'été, préété été"));
    find.Open(true);
    find.Chp_Find->setText(QStringLiteral("été"));
    find.Chp_ReplaceBy->setText(QStringLiteral("hiver"));
    find.Chp_Mots->setChecked(true);
    EXPECT_EQ(find.ReplaceAll(), 4);
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("hiver étés hiver\nl'hiver, préété hiver"));
    EXPECT_EQ(dialogs->Last().Text, QStringLiteral("Remplacements effectués : 4"));
    // One change: one undo puts the text back.
    edit.undo();
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("été étés Été\nl'été, préété été"));
    // With the case: only the small-letter words.
    find.Chp_Casse->setChecked(true);
    // Matching case leaves out "Été", so 3 of the 4 remain.
    EXPECT_EQ(find.ReplaceAll(), 3);
}

TEST_F(NoteFind, FindNextSelectsWrapsAndSaysWhenNothingIsThere) {
    edit.setPlainText(QStringLiteral("Un chat, un chien\nUN oiseau"));
    find.Open(false);
    EXPECT_FALSE(find.Chp_ReplaceBy->isVisible());
    find.Chp_Find->setText(QStringLiteral("un"));
    QList<int> found;
    // Matches start at 0 ("Un"), 9 ("un") and 18 ("UN", the newline counting as one character),
    // and the fourth search wraps back to 0.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(find.FindNext());
        found << edit.textCursor().selectionStart();
        EXPECT_EQ(edit.textCursor().selectedText().toLower(), QStringLiteral("un"));
    }
    EXPECT_EQ(found, (QList<int>{0, 9, 18, 0})); // from the start again after the last
    // Successful searches show no message; only the failed one below does.
    EXPECT_TRUE(dialogs->Shown().isEmpty());
    find.Chp_Find->setText(QStringLiteral("loup"));
    EXPECT_FALSE(find.FindNext());
    EXPECT_EQ(dialogs->Last().Text, QStringLiteral("\" loup \" n'a pas été trouvé dans la note"));
    // F3 in the window finds the next one; Escape closes it.
    find.Chp_Find->setText(QStringLiteral("chien"));
    // F3 is handled by the find window itself and searches with the text now in the field.
    QTest::keyClick(&find, Qt::Key_F3);
    EXPECT_EQ(edit.textCursor().selectedText(), QStringLiteral("chien"));
    QTest::keyClick(&find, Qt::Key_Escape);
    EXPECT_FALSE(find.isVisible());
}

TEST_F(NoteFind, ReplaceOneReplacesOnlyAnOccurrenceThatIsSelected) {
    edit.setPlainText(QStringLiteral("pomme poire pomme"));
    find.Open(true);
    find.Chp_Find->setText(QStringLiteral("pomme"));
    find.Chp_ReplaceBy->setText(QStringLiteral("prune"));
    // Nothing selected yet: the first one is only found.
    ASSERT_TRUE(find.ReplaceOne());
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("pomme poire pomme"));
    // The selection is now a match, so this call replaces it and then selects the next "pomme", at
    // 12 since "prune poire " is 12 characters long.
    ASSERT_TRUE(find.ReplaceOne());
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("prune poire pomme"));
    EXPECT_EQ(edit.textCursor().selectionStart(), 12);
}

} // namespace
