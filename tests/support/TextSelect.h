#pragma once
// Selecting in a text editor the way a user would, by the text shown.
#include <QTextCursor>
#include <QTextEdit>

// Selects the first occurrence of Text.
inline void SelectText(QTextEdit& edit, const QString& text) {
    const int at = int(edit.toPlainText().indexOf(text));
    QTextCursor c = edit.textCursor();
    c.setPosition(at);
    c.setPosition(at + int(text.size()), QTextCursor::KeepAnchor);
    edit.setTextCursor(c);
}
