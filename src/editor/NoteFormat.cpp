/*
 * Applies the toolbar's character and paragraph commands to a QTextEdit. Most commands merge a
 * partial QTextCharFormat through mergeCurrentCharFormat, which changes only the properties set,
 * on the selection or else on the typing format; making text bold, for example, leaves its colour
 * alone. Commands that must handle each run of one format apart (clearing backgrounds,
 * transforming text) split the selection with FormatRanges and rewrite each run inside one edit
 * block, which undoes as one step.
 */
#include "NoteFormat.h"

#include "RtfUnits.h"

#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QUrl>
#include <algorithm>
#include <vector>

namespace {

// A half-open span [Start, End) of document positions and the character format of the fragment it
// came from.
struct TRange {
    int Start = 0;
    int End = 0;
    QTextCharFormat Format;
};

// The pieces of [Start, End) that each keep one character format.
std::vector<TRange> FormatRanges(const QTextDocument& doc, int start, int end) {
    std::vector<TRange> ranges;
    // Fragments are clipped to the range: with 3..8 selected over a bold fragment 0..5 and a plain
    // one 5..10, this gives {3,5,bold} and {5,8,plain}.
    for (QTextBlock block = doc.findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const int from = std::max(f.position(), start);
            const int to = std::min(f.position() + f.length(), end);
            if (from < to) ranges.push_back({from, to, f.charFormat()});
        }
    }
    return ranges;
}

// The blocks of the selection (the caret's block without one).
template <typename Fn> void ForEachSelectedBlock(const QTextCursor& c, Fn fn) {
    const QTextDocument* doc = c.document();
    // findBlock gives the block holding that position, so a selection ending right at a block's
    // start includes that block too.
    const QTextBlock last = doc->findBlock(c.selectionEnd());
    for (QTextBlock b = doc->findBlock(c.selectionStart()); b.isValid(); b = b.next()) {
        fn(b);
        if (b == last) break;
    }
}

void MergeChar(QTextEdit* edit, const QTextCharFormat& f) {
    // A null editor does nothing.
    if (edit) edit->mergeCurrentCharFormat(f);
}

void ClearBackground(QTextEdit* edit) {
    QTextCursor c = edit->textCursor();
    // Without a selection, only the typing format loses its background; the text stays as it is.
    if (!c.hasSelection()) {
        QTextCharFormat typing = edit->currentCharFormat();
        typing.clearBackground();
        edit->setCurrentCharFormat(typing);
        return;
    }
    const std::vector<TRange> ranges =
        FormatRanges(*edit->document(), c.selectionStart(), c.selectionEnd());
    QTextCursor w(edit->document());
    w.beginEditBlock();
    for (TRange r : ranges) {
        // Runs without a background are skipped, so they get no edit.
        if (!r.Format.hasProperty(QTextFormat::BackgroundBrush)) continue;
        r.Format.clearBackground();
        w.setPosition(r.Start);
        w.setPosition(r.End, QTextCursor::KeepAnchor);
        w.setCharFormat(r.Format);
    }
    w.endEditBlock();
}

} // namespace

void SetCharStyle(QTextEdit* edit, TCharStyle style, bool on) {
    // Only the one property is set, so each other style keeps its value; off means normal weight
    // for bold.
    QTextCharFormat f;
    switch (style) {
    case TCharStyle::Bold:
        f.setFontWeight(on ? QFont::Bold : QFont::Normal);
        break;
    case TCharStyle::Italic:
        f.setFontItalic(on);
        break;
    case TCharStyle::Underline:
        f.setFontUnderline(on);
        break;
    case TCharStyle::StrikeOut:
        f.setFontStrikeOut(on);
        break;
    }
    MergeChar(edit, f);
}

void ResetCharStyles(QTextEdit* edit) {
    // Clears the four styles together while family, size and colour stay as they are.
    QTextCharFormat f;
    f.setFontWeight(QFont::Normal);
    f.setFontItalic(false);
    f.setFontUnderline(false);
    f.setFontStrikeOut(false);
    MergeChar(edit, f);
}

void SetFontFamily(QTextEdit* edit, const QString& family) {
    // An empty family, a size of zero or less, and an invalid colour below are all ignored.
    if (family.isEmpty()) return;
    QTextCharFormat f;
    f.setFontFamilies(QStringList{family});
    MergeChar(edit, f);
}

void SetFontSize(QTextEdit* edit, double points) {
    if (points <= 0) return;
    QTextCharFormat f;
    f.setFontPointSize(points);
    MergeChar(edit, f);
}

void SetTextColor(QTextEdit* edit, const QColor& color) {
    if (!color.isValid()) return;
    QTextCharFormat f;
    f.setForeground(color);
    MergeChar(edit, f);
}

void SetAlignment(QTextEdit* edit, Qt::Alignment alignment) {
    if (edit) edit->setAlignment(alignment);
}

void ToggleBullet(QTextEdit* edit) {
    if (!edit) return;
    QTextCursor c = edit->textCursor();
    // The caret's position decides for the whole selection: inside a list every listed block is
    // taken out, otherwise every selected block is put in one.
    const bool remove = c.currentList() != nullptr;
    const double hang = RtfTwipsToPixels(BulletHangTwips);
    // The edit block is the document's, so the margin changes made through w and the new list undo
    // as one step.
    c.beginEditBlock();
    QTextCursor w(edit->document());
    ForEachSelectedBlock(c, [&](const QTextBlock& b) {
        QTextBlockFormat f = b.blockFormat();
        if (remove) {
            if (!b.textList()) return;
            // An object index of -1 detaches the block from its list, and the left margin gives
            // back the hang without going below 0.
            f.setObjectIndex(-1);
            f.setLeftMargin(std::max(0.0, f.leftMargin() - hang));
        } else {
            f.setLeftMargin(f.leftMargin() + hang);
        }
        w.setPosition(b.position());
        w.setBlockFormat(f);
    });
    if (!remove) {
        QTextListFormat list;
        // Indent 0 leaves all indentation to the left margins raised above, so removal only has to
        // take the hang off again.
        list.setStyle(QTextListFormat::ListDisc);
        list.setIndent(0);
        c.createList(list);
    }
    c.endEditBlock();
}

QColor SelectionBackground(const QTextEdit* edit) {
    const QTextCursor c = edit->textCursor();
    QTextCharFormat f = edit->currentCharFormat();
    if (c.hasSelection()) {
        QTextCursor first(edit->document());
        // A cursor's charFormat is that of the character before it, so start + 1 reads the first
        // selected character.
        first.setPosition(c.selectionStart() + 1);
        f = first.charFormat();
    }
    const QBrush b = f.background();
    // No brush counts as white, so white and no background are treated alike.
    return b.style() == Qt::NoBrush ? QColor(Qt::white) : b.color();
}

void Highlight(QTextEdit* edit, const QColor& color) {
    if (!edit) return;
    // Works as a toggle decided by the first selected character: text starting on any colour other
    // than white loses its background, otherwise it takes the colour.
    if (SelectionBackground(edit) != QColor(Qt::white)) {
        ClearBackground(edit);
        return;
    }
    QTextCharFormat f;
    f.setBackground(color);
    MergeChar(edit, f);
}

void EraseHighlight(QTextEdit* edit) {
    QTextCharFormat f;
    // Sets white rather than removing the background, and SelectionBackground then reads it as not
    // highlighted.
    f.setBackground(QColor(Qt::white));
    MergeChar(edit, f);
}

void InsertFileLink(QTextEdit* edit, const QString& file) {
    if (!edit || file.isEmpty()) return;
    const QTextCharFormat typing = edit->currentCharFormat();
    // The link copies the typing format and adds anchor, underline and the palette's link colour;
    // its text is only the file name, so "/tmp/plan.txt" shows "plan.txt".
    QTextCharFormat link = typing;
    link.setAnchor(true);
    link.setAnchorHref(QUrl::fromLocalFile(file).toString());
    link.setFontUnderline(true);
    link.setForeground(edit->palette().color(QPalette::Link));
    QTextCursor c = edit->textCursor();
    c.beginEditBlock();
    c.insertText(QFileInfo(file).fileName(), link);
    c.endEditBlock();
    // The cursor goes back to the typing format, so what is typed after the link is not part of
    // it.
    c.setCharFormat(typing);
    edit->setTextCursor(c);
}

void ReplaceSelectedText(QTextEdit* edit, const std::function<QString(const QString&)>& transform) {
    if (!edit) return;
    QTextCursor c = edit->textCursor();
    if (!c.hasSelection()) return;
    const int start = c.selectionStart();
    const QString before = c.selectedText();
    const QString after = transform(before);
    // An unchanged result makes no edit and no undo step.
    if (after == before) return;
    const std::vector<TRange> ranges = FormatRanges(*edit->document(), start, c.selectionEnd());
    // Same length: each piece takes its own part of the whole result, so that words running
    // over a change of format are transformed as one. Otherwise piece by piece.
    const bool sameLength = after.size() == before.size();
    QTextCursor w(edit->document());
    w.beginEditBlock();
    int shift = 0;
    for (const TRange& r : ranges) {
        // Offsets into the selected text match document positions one for one, since selectedText
        // has one character per position.
        const QString piece = sameLength ? after.mid(r.Start - start, r.End - r.Start)
                                         : transform(before.mid(r.Start - start, r.End - r.Start));
        w.setPosition(r.Start + shift);
        w.setPosition(r.End + shift, QTextCursor::KeepAnchor);
        w.insertText(piece, r.Format);
        // shift is how far later runs have moved: a run 0..3 that becomes five characters gives
        // shift 2, so the next run, found at 3, is edited at 5.
        shift += int(piece.size()) - (r.End - r.Start);
    }
    w.endEditBlock();
    c.setPosition(start);
    // The new selection covers the whole transformed text, its length grown or shrunk by the final
    // shift.
    c.setPosition(int(before.size()) + start + shift, QTextCursor::KeepAnchor);
    edit->setTextCursor(c);
}
