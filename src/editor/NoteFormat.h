#pragma once
// Character and paragraph formatting of the note editor. Each operation acts on the
// selection, or without one on the typing attributes at the caret (character formats) or the
// caret's paragraph (paragraph formats), as one undoable change.
//
//     SetCharStyle(Chp_Rtf, TCharStyle::Bold, !Chp_Rtf->CaretState().Bold);   // Ctrl+B
//     ToggleBullet(Chp_Rtf);                                                // Ctrl+Q
//     Highlight(Chp_Rtf, yellow);                                          // the highlighter
//     ReplaceSelectedText(Chp_Rtf, [](const QString& s) { return s.toUpper(); });
#include <QColor>
#include <QString>
#include <functional>

class QTextEdit;

enum class TCharStyle { Bold, Italic, Underline, StrikeOut };

// How far the text of a bulleted paragraph stands right of its bullet (a fifth of an inch).
constexpr int BulletHangTwips = 288;

void SetCharStyle(QTextEdit* edit, TCharStyle style, bool on);
// No bold, italic, underline or strike-out (Ctrl+U).
void ResetCharStyles(QTextEdit* edit);
void SetFontFamily(QTextEdit* edit, const QString& family);
void SetFontSize(QTextEdit* edit, double points);
void SetTextColor(QTextEdit* edit, const QColor& color);
void SetAlignment(QTextEdit* edit, Qt::Alignment alignment);

// On a bulleted or numbered paragraph: the bullets of the selected paragraphs go away.
// Otherwise the selected paragraphs get a bullet whose text hangs BulletHangTwips further.
void ToggleBullet(QTextEdit* edit);

// The highlighter: a selection whose background is white (text without a background counts
// as white) is painted with Color; any other background is removed.
void Highlight(QTextEdit* edit, const QColor& color);
// The eraser: the selection's background becomes white.
void EraseHighlight(QTextEdit* edit);
// The background at the start of the selection (at the caret without one); white when none.
QColor SelectionBackground(const QTextEdit* edit);

// A link to File (its name, underlined, opening the file with Ctrl + click) in place of the
// selection; typing goes on without the link.
void InsertFileLink(QTextEdit* edit, const QString& file);

// The selected text replaced by Transform of it, each character keeping its format; the
// selection then covers the new text. Nothing happens without a selection.
void ReplaceSelectedText(QTextEdit* edit, const std::function<QString(const QString&)>& transform);
