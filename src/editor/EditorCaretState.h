#pragma once
// What the editor's toolbar shows for the caret, computed cheaply enough for a 200 ms
// refresh. The window keeps the last state it applied and touches a control only where the
// new state differs:
//
//     const TEditorCaretState s = Chp_Rtf->CaretState();
//     if (s.Bold != shown.Bold) Nbt_Bold->setChecked(s.Bold);
//     ...
//     shown = s;
//
// With a selection, a style counts as set when the whole selection has it; font, size and
// colour are those of the first selected character. Without one they are the typing
// attributes at the caret.
#include <QColor>
#include <QString>

class QTextCursor;

enum class TParaAlign { Left, Center, Right };

struct TEditorCaretState {
    bool Modified = false;
    bool CanUndo = false;
    bool CanRedo = false;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    QString FontName;
    double FontSize = 0;                 // points
    QColor Color;                        // AutoColor where the text keeps the automatic colour
    TParaAlign Align = TParaAlign::Left; // justified counts as left
    bool RightIndent = false;            // the caret's paragraph has a right indent
    bool operator==(const TEditorCaretState&) const = default;
};

TEditorCaretState EditorCaretState(const QTextCursor& cursor, const QColor& autoColor = Qt::black);
