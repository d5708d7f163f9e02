/*
 * Exercises the rich-text editing helpers on a shown TNoteEditor loaded from an RTF note that
 * holds two bulleted lines. The helpers covered are inserting text at the caret, clearing right
 * indents, starting an unbulleted paragraph under a bullet, and erasing the line under the caret.
 * SetUp loads the note. The fixture's helpers then place the caret at the first occurrence of a
 * text, select a text, or read the note back as newline-separated paragraphs. Most tests check
 * that a single undo restores the loaded text, and that calls which change nothing leave the
 * modified flag clear.
 */
#include "RichEditOps.h"

#include "NoteEditor.h"
#include "Rtf.h"
#include "TestHome.h"
#include "TextSelect.h"

#include <QTest>
#include <QTextBlock>
#include <QTextList>
#include <gtest/gtest.h>

namespace {

// A shown editor holding the note "un mot rouge à l'été" / "• premier point" (bold) /
// "• second point" / "fin" (right indent 1 inch).
class RichEditOps : public ::testing::Test {
protected:
    // The editor is shown and exposed in SetUp, so its document has a real layout; the
    // wrapped-line case reads visual lines from that layout.
    TNoteEditor edit;
    void SetUp() override {
        edit.resize(500, 300);
        edit.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
        ASSERT_TRUE(
            RtfRead(TestHome::readFile(TestHome::dataPath(QStringLiteral("editor/Puces.rtf"))),
                    *edit.document()));
    }
    QStringList paragraphs() const { return edit.toPlainText().split(QChar(u'\n')); }
    void caretAt(const QString& text, int offset = 0) {
        QTextCursor c = edit.textCursor();
        // Uses the first occurrence of the text, and offset counts characters from its start, so
        // caretAt("premier point", 3) puts the caret between "pre" and "mier".
        c.setPosition(int(edit.toPlainText().indexOf(text)) + offset);
        edit.setTextCursor(c);
    }
    void select(const QString& text) { SelectText(edit, text); }
    // One undo step puts the note back as loaded.
    void expectOneUndoStep(const QString& before) {
        edit.undo();
        EXPECT_EQ(edit.toPlainText(), before);
    }
};

} // namespace

TEST_F(RichEditOps, InsertAtCaretReplacesTheSelectionInOneUndoStep) {
    const QString before = edit.toPlainText();
    select(QStringLiteral("rouge"));
    // The newline splits the paragraph, so "un mot rouge à l'été" becomes "un mot bleu" and "vert
    // à l'été". The caret ends just after "vert", at its index plus 4.
    InsertAtCaret(&edit, QStringLiteral("bleu\nvert"));
    EXPECT_EQ(paragraphs().mid(0, 2),
              QStringList({QStringLiteral("un mot bleu"), QStringLiteral("vert à l'été")}));
    EXPECT_EQ(edit.textCursor().position(), int(edit.toPlainText().indexOf(u"vert")) + 4);
    EXPECT_TRUE(edit.document()->isModified());
    expectOneUndoStep(before);

    // With no selection the text goes in at the caret, here right before "fin", which makes "la
    // fin".
    caretAt(QStringLiteral("fin"));
    InsertAtCaret(&edit, QStringLiteral("la "));
    EXPECT_EQ(paragraphs().at(3), QStringLiteral("la fin"));
}

TEST_F(RichEditOps, ClearRightIndentKeepsTheSelectionAndTouchesOnlyIndentedParagraphs) {
    // Cleared first, so the flag afterwards shows only whether ClearRightIndent itself changed
    // something; the fixture gives "fin" a right indent of one inch.
    edit.document()->setModified(false);
    select(QStringLiteral("second"));
    // A copy of the cursor keeps the selection bounds, to compare after the call.
    const QTextCursor selection = edit.textCursor();
    ClearRightIndent(&edit);
    // Every block is checked, not only the selected one: the call resets all indented paragraphs
    // even while a selection is present.
    for (QTextBlock b = edit.document()->begin(); b.isValid(); b = b.next())
        EXPECT_EQ(b.blockFormat().rightMargin(), 0) << b.text().toStdString();
    EXPECT_EQ(edit.textCursor().selectionStart(), selection.selectionStart());
    EXPECT_EQ(edit.textCursor().selectionEnd(), selection.selectionEnd());
    EXPECT_TRUE(edit.document()->isModified());

    // Nothing left to reset: the note stays unmodified (printing must not make it dirty).
    edit.document()->setModified(false);
    // No block has a right margin left now, so this call must not set the modified flag.
    ClearRightIndent(&edit);
    EXPECT_FALSE(edit.document()->isModified());
}

TEST_F(RichEditOps, ContinueWithoutBulletStartsAPlainParagraphUnderTheBulletText) {
    const QString before = edit.toPlainText();
    // The caret sits inside bold text, so the font-weight check below shows the new paragraph does
    // not inherit the bold.
    caretAt(QStringLiteral("premier point"), 3); // inside the bold bulleted line
    const QTextBlock bulleted = edit.textCursor().block();
    const QTextList* list = bulleted.textList();
    ASSERT_NE(list, nullptr);
    // Where the bullet's text begins: left margin plus the block and list indent levels times the
    // document's indent width. For example, margin 0, block indent 0 and list indent 1 at width 40
    // give 40.
    const qreal textStart = bulleted.blockFormat().leftMargin() +
                            (bulleted.blockFormat().indent() + list->format().indent()) *
                                edit.document()->indentWidth();

    // Although the caret is mid-line, the current paragraph is not split; an empty one is added
    // after it, and the list continues below.
    ContinueWithoutBullet(&edit);
    const QTextBlock added = edit.textCursor().block();
    EXPECT_EQ(added.previous().text(), QStringLiteral("premier point")); // not split
    EXPECT_TRUE(added.text().isEmpty());
    EXPECT_EQ(added.textList(), nullptr);
    EXPECT_NE(added.next().textList(), nullptr); // the list goes on after it
    EXPECT_DOUBLE_EQ(added.blockFormat().leftMargin(), textStart);
    EXPECT_GT(textStart, 0);
    EXPECT_EQ(added.blockFormat().textIndent(), 0);
    EXPECT_EQ(added.blockFormat().indent(), 0);
    // The mask drops the vertical flags, so only the horizontal alignment is compared.
    EXPECT_EQ(added.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(edit.textCursor().charFormat().fontWeight(), QFont::Normal);

    // What is typed there is plain and stays so in the file.
    QTest::keyClicks(edit.viewport(), "suite");
    EXPECT_EQ(edit.textCursor().block().text(), QStringLiteral("suite"));
    QTextDocument back;
    // Round trip through RtfWrite and RtfRead. Block 2 is the added paragraph (after the first
    // line and "premier point"), and it must keep no list and the same left margin.
    ASSERT_TRUE(RtfRead(RtfWrite(*edit.document()), back));
    EXPECT_EQ(back.findBlockByNumber(2).text(), QStringLiteral("suite"));
    EXPECT_EQ(back.findBlockByNumber(2).textList(), nullptr);
    EXPECT_DOUBLE_EQ(back.findBlockByNumber(2).blockFormat().leftMargin(), textStart);
    // The typing is its own undo step; the second undo shows that ContinueWithoutBullet was a
    // single step.
    edit.undo(); // the typing
    expectOneUndoStep(before);
}

TEST_F(RichEditOps, ContinueWithoutBulletLeavesOtherParagraphsAlone) {
    const int blocks = edit.document()->blockCount();
    // "rouge" lies in the unbulleted first line and "fin" in the last one; on neither does the
    // call add a paragraph, move the caret or mark the note modified.
    for (const char* line : {"rouge", "fin"}) {
        SCOPED_TRACE(line);
        edit.document()->setModified(false);
        caretAt(QString::fromLatin1(line), 1);
        const int caret = edit.textCursor().position();
        ContinueWithoutBullet(&edit);
        EXPECT_FALSE(edit.document()->isModified());
        EXPECT_EQ(edit.textCursor().position(), caret);
        EXPECT_EQ(edit.document()->blockCount(), blocks);
    }
}

TEST_F(RichEditOps, ClearCurrentLineErasesTheShownLineOnly) {
    const QString before = edit.toPlainText();
    caretAt(QStringLiteral("second point"), 4);
    ClearCurrentLine(&edit);
    // The bullet's text goes but its paragraph stays, as the empty string at index 2.
    EXPECT_EQ(paragraphs().mid(0, 4),
              QStringList({QStringLiteral("un mot rouge à l'été"), QStringLiteral("premier point"),
                           QString(), QStringLiteral("fin")}));
    expectOneUndoStep(before);

    // An empty line stays as it is.
    caretAt(QStringLiteral("fin"), 3);
    // Return at the end of "fin" adds an empty paragraph holding the caret.
    QTest::keyClick(edit.viewport(), Qt::Key_Return);
    edit.document()->setModified(false);
    const QString withEmpty = edit.toPlainText();
    ClearCurrentLine(&edit);
    EXPECT_EQ(edit.toPlainText(), withEmpty);
    EXPECT_FALSE(edit.document()->isModified());

    // In a paragraph that wraps, only the line the caret is on goes.
    edit.setPlainText(QStringLiteral("alpha beta gamma delta epsilon zeta eta theta iota kappa"));
    edit.setLineWrapMode(QTextEdit::FixedColumnWidth);
    // A 12-column fixed width wraps the sentence over several lines; qWait(0) lets the layout run
    // before it is read.
    edit.setLineWrapColumnOrWidth(12);
    QTest::qWait(0);
    const QTextLayout* layout = edit.document()->firstBlock().layout();
    ASSERT_GT(layout->lineCount(), 2);
    // Offsets of the second visual line within the block; the block is the first one, so these are
    // also document positions and can cut the plain text directly.
    const int start = layout->lineAt(1).textStart();
    const int length = layout->lineAt(1).textLength();
    const QString whole = edit.toPlainText();
    // Each word in the sentence appears once, so the first occurrence of the line's text is this
    // line, and the caret lands one character into it.
    caretAt(whole.mid(start, length), 1);
    ClearCurrentLine(&edit);
    EXPECT_EQ(edit.toPlainText(), QString(whole).remove(start, length));
}
