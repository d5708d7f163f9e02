#include "RichEditOps.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>

void InsertAtCaret(QTextEdit* edit, const QString& text) {
    if (!edit) return;
    QTextCursor c = edit->textCursor();
    c.beginEditBlock();
    c.insertText(text);
    c.endEditBlock();
    edit->setTextCursor(c);
}

void ClearRightIndent(QTextEdit* edit) {
    if (!edit) return;
    QTextDocument* doc = edit->document();
    QTextCursor c(doc);
    bool editing = false;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat f = block.blockFormat();
        if (f.rightMargin() == 0) continue;
        if (!editing) {
            c.beginEditBlock();
            editing = true;
        }
        f.clearProperty(QTextFormat::BlockRightMargin);
        c.setPosition(block.position());
        c.setBlockFormat(f);
    }
    if (editing) c.endEditBlock();
}

void ContinueWithoutBullet(QTextEdit* edit) {
    if (!edit) return;
    QTextCursor c = edit->textCursor();
    c.clearSelection();
    const QTextList* list = c.currentList();
    if (!list) return;
    // Where the text after the bullet starts: the paragraph's indent with the list's.
    const QTextBlockFormat bulleted = c.blockFormat();
    const qreal textStart = bulleted.leftMargin() + (bulleted.indent() + list->format().indent()) *
                                                        edit->document()->indentWidth();

    c.beginEditBlock();
    c.movePosition(QTextCursor::EndOfBlock);
    c.insertBlock();
    if (QTextList* inherited = c.currentList()) inherited->remove(c.block());
    QTextBlockFormat plain = c.blockFormat();
    plain.setIndent(0);
    plain.setLeftMargin(textStart);
    plain.setTextIndent(0);
    plain.setAlignment(Qt::AlignLeft);
    c.setBlockFormat(plain);
    QTextCharFormat typing = c.charFormat();
    typing.setFontWeight(QFont::Normal);
    typing.setFontItalic(false);
    typing.setFontUnderline(false);
    typing.setFontStrikeOut(false);
    c.setBlockCharFormat(typing);
    c.setCharFormat(typing);
    c.endEditBlock();
    edit->setTextCursor(c);
}

void ClearCurrentLine(QTextEdit* edit) {
    if (!edit) return;
    QTextCursor c = edit->textCursor();
    c.clearSelection();
    // Lines exist once the paragraph is laid out; a paragraph that is not counts as one line.
    edit->document()->documentLayout()->blockBoundingRect(c.block());
    c.movePosition(QTextCursor::StartOfLine);
    c.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
    if (!c.hasSelection()) return;
    c.removeSelectedText();
    edit->setTextCursor(c);
}
