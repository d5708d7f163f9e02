/*
 * Computes the toolbar state for a text cursor. With a selection, selectionStyles walks the
 * fragments that overlap it and ANDs each style across them, stopping as soon as no style can
 * still be set; font, size and colour come from the first selected character. Without a selection,
 * the cursor's own char format gives everything. A missing font family or size falls back to the
 * document's default font, and a foreground without a brush maps to autoColor.
 */
#include "EditorCaretState.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The flags start set and Keep only ever clears them, so each one means "set on every fragment
// seen"; a range that meets no fragment leaves all four set.
struct TStyles {
    bool Bold = true, Italic = true, Underline = true, StrikeOut = true;

    void Keep(const QTextCharFormat& f) {
        // DemiBold (600) or any heavier weight counts as bold.
        Bold = Bold && f.fontWeight() >= QFont::DemiBold;
        Italic = Italic && f.fontItalic();
        Underline = Underline && f.fontUnderline();
        StrikeOut = StrikeOut && f.fontStrikeOut();
    }
    bool None() const { return !Bold && !Italic && !Underline && !StrikeOut; }
};

// Only the fragments of the selection are looked at, never its characters one by one.
TStyles selectionStyles(const QTextDocument& doc, int start, int end) {
    TStyles s;
    for (QTextBlock block = doc.findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Fragments that end at or before start are skipped, and the first one at or past end
            // closes this block; the outer loop also stops at a block that begins at end.
            if (fragment.position() + fragment.length() <= start) continue;
            if (fragment.position() >= end) break;
            s.Keep(fragment.charFormat());
            // Nothing more can be set: the rest of a long selection is not looked at.
            if (s.None()) return s;
        }
    }
    return s;
}

} // namespace

TEditorCaretState EditorCaretState(const QTextCursor& cursor, const QColor& autoColor) {
    TEditorCaretState state;
    const QTextDocument* doc = cursor.document();
    if (!doc) return state;
    state.Modified = doc->isModified();
    state.CanUndo = doc->isUndoAvailable();
    state.CanRedo = doc->isRedoAvailable();

    QTextCharFormat format;
    if (cursor.hasSelection()) {
        const TStyles s = selectionStyles(*doc, cursor.selectionStart(), cursor.selectionEnd());
        state.Bold = s.Bold;
        state.Italic = s.Italic;
        state.Underline = s.Underline;
        state.StrikeOut = s.StrikeOut;
        // QTextCursor needs a non-const document, but this cursor only reads from it.
        QTextCursor first(const_cast<QTextDocument*>(doc));
        // A cursor's charFormat is that of the character before its position, so start + 1 reads
        // the first selected character.
        first.setPosition(cursor.selectionStart() + 1);
        format = first.charFormat();
    } else {
        format = cursor.charFormat();
        state.Bold = format.fontWeight() >= QFont::DemiBold;
        state.Italic = format.fontItalic();
        state.Underline = format.fontUnderline();
        state.StrikeOut = format.fontStrikeOut();
    }

    const QFont base = doc->defaultFont();
    // Only the first family listed is shown; an empty list falls back to the default font.
    const QString family = format.fontFamilies().toStringList().value(0);
    state.FontName = family.isEmpty() ? base.family() : family;
    state.FontSize =
        format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : base.pointSizeF();
    const QBrush color = format.foreground();
    state.Color = color.style() == Qt::NoBrush ? autoColor : color.color();

    const QTextBlockFormat block = cursor.blockFormat();
    // AlignHCenter is tested before AlignRight; justified text has neither bit, so it falls
    // through to Left.
    const Qt::Alignment align = block.alignment() & Qt::AlignHorizontal_Mask;
    state.Align = (align & Qt::AlignHCenter) ? TParaAlign::Center
                  : (align & Qt::AlignRight) ? TParaAlign::Right
                                             : TParaAlign::Left;
    // Any nonzero right margin counts, whatever its size.
    state.RightIndent = block.rightMargin() != 0;
    return state;
}
