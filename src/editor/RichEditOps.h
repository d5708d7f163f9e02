#pragma once
// Editing aids shared by the note editor and the post-it. Each one is a single undoable
// change and leaves the editor's modified flag to the document.
//
//     InsertAtCaret(Chp_Rtf, text);        // replaces the selection, caret after the text
//     ClearRightIndent(Chp_Rtf);           // before printing; selection kept
//     ContinueWithoutBullet(Chp_Rtf);      // Ctrl+K
//     ClearCurrentLine(Chp_Rtf);           // Ctrl+Y
#include <QString>

class QTextEdit;

// Text replaces the selection (or goes in at the caret) with the typing attributes.
void InsertAtCaret(QTextEdit* edit, const QString& text);

// Every paragraph's right indent back to 0; the selection and the caret do not move.
// Paragraphs without a right indent are not touched, so a text without any stays unmodified.
void ClearRightIndent(QTextEdit* edit);

// On a bulleted or numbered paragraph: a new paragraph after it, without bullet, whose text
// lines up with the text after the bullet (left indent at the bullet text, no first-line
// indent), aligned left, typing without bold, italic, underline or strike-out; the caret
// goes there. Any other paragraph is left alone.
void ContinueWithoutBullet(QTextEdit* edit);

// Erases the text of the caret's line as the editor shows it (the line break stays). An
// empty line is left alone.
void ClearCurrentLine(QTextEdit* edit);
