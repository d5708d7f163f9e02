/*
 * Checks that EditorCaretState reads the right attributes and history flags from a cursor over a
 * document that RtfRead loads from test data. The fixture reads editor/Puces.rtf afresh for each
 * test, so edits and undo steps never carry over between tests. Cursors are built by position, or
 * by anchor and position for a selection, with `at`. Text offsets come from `find`, which searches
 * the document's plain text.
 */
#include "EditorCaretState.h"

#include "Rtf.h"
#include "TestHome.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// "un mot rouge à l'été" (mot bold and red, Tahoma 9), then "premier point" in bold,
// "second point", and "fin" with a right indent.
class CaretState : public ::testing::Test {
protected:
    QTextDocument doc;
    void SetUp() override {
        ASSERT_TRUE(RtfRead(
            TestHome::readFile(TestHome::dataPath(QStringLiteral("editor/Puces.rtf"))), doc));
    }
    // With an anchor, the cursor is first placed at the anchor and then moved to the position
    // keeping it, so at(mot + 3, mot) selects exactly "mot". Without an anchor it is a bare caret.
    QTextCursor at(int position, int anchor = -1) {
        QTextCursor c(&doc);
        c.setPosition(anchor < 0 ? position : anchor);
        if (anchor >= 0) c.setPosition(position, QTextCursor::KeepAnchor);
        return c;
    }
    int find(const QString& text) { return int(doc.toPlainText().indexOf(text)); }
};

} // namespace

TEST_F(CaretState, FollowsTheCaretAndTheSelection) {
    const int mot = find(QStringLiteral("mot"));
    const int rouge = find(QStringLiteral("rouge"));
    const int premier = find(QStringLiteral("premier"));
    struct Case {
        const char* What;
        QTextCursor Cursor;
        bool Bold;
        QColor Color;
    } cases[] = {
        {"caret after 'u'", at(1), false, Qt::black},
        {"caret inside 'mot'", at(mot + 2), true, Qt::red},
        {"'mot' selected", at(mot + 3, mot), true, Qt::red},
        {"'mot rouge' selected", at(rouge + 5, mot), false, Qt::red},
        {"'premier point' selected", at(premier + 13, premier), true, Qt::black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const TEditorCaretState s = EditorCaretState(c.Cursor);
        EXPECT_EQ(s.Bold, c.Bold);
        EXPECT_FALSE(s.Italic);
        EXPECT_FALSE(s.Underline);
        EXPECT_FALSE(s.StrikeOut);
        EXPECT_EQ(s.FontName, QStringLiteral("Tahoma"));
        EXPECT_DOUBLE_EQ(s.FontSize, 9.0);
        EXPECT_EQ(s.Color, c.Color);
        EXPECT_EQ(s.Align, TParaAlign::Left);
        EXPECT_FALSE(s.RightIndent);
    }
    // The automatic colour is the one the caller gives.
    EXPECT_EQ(EditorCaretState(at(1), Qt::darkBlue).Color, QColor(Qt::darkBlue));
    EXPECT_TRUE(EditorCaretState(at(find(QStringLiteral("fin")))).RightIndent);
}

TEST_F(CaretState, TypingAttributesAlignmentAndHistory) {
    QTextCursor c = at(1);
    EXPECT_FALSE(EditorCaretState(c).Modified);
    EXPECT_FALSE(EditorCaretState(c).CanUndo);

    // A style chosen with nothing selected shows at once.
    QTextCharFormat typing;
    typing.setFontItalic(true);
    typing.setFontStrikeOut(true);
    typing.setFontUnderline(true);
    c.mergeCharFormat(typing);
    TEditorCaretState s = EditorCaretState(c);
    EXPECT_TRUE(s.Italic && s.StrikeOut && s.Underline);
    EXPECT_FALSE(s.Modified); // nothing typed yet

    const struct {
        Qt::Alignment Set;
        TParaAlign Shown;
    } aligns[] = {{Qt::AlignRight, TParaAlign::Right},
                  {Qt::AlignHCenter, TParaAlign::Center},
                  {Qt::AlignJustify, TParaAlign::Left},
                  {Qt::AlignLeft, TParaAlign::Left}};
    for (const auto& a : aligns) {
        QTextBlockFormat f;
        f.setAlignment(a.Set);
        // Unlike the character format above, a block format is applied to the paragraph, so the
        // document becomes modified and undoable.
        c.mergeBlockFormat(f);
        EXPECT_EQ(EditorCaretState(c).Align, a.Shown);
    }
    s = EditorCaretState(c);
    EXPECT_TRUE(s.Modified);
    EXPECT_TRUE(s.CanUndo);
    EXPECT_FALSE(s.CanRedo);
    // Undoing the last alignment change makes a redo available.
    doc.undo();
    EXPECT_TRUE(EditorCaretState(c).CanRedo);
    // Equal states compare equal, so the window can skip an unchanged refresh.
    EXPECT_EQ(EditorCaretState(c), EditorCaretState(c));
}
