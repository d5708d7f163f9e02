#pragma once
// The rich-text editor of the notes: the visible `Chp_Rtf` and the hidden scratch editor
// `Chp_Work` are both one of these.
//
//     Chp_Rtf = new TNoteEditor(Pan_Text);
//     Chp_Rtf->setObjectName("Chp_Rtf");
//     connect(Chp_Rtf, &TNoteEditor::Entered, this, &TFrm_Main::Chp_RtfEnter);
//     connect(Chp_Rtf, &QTextEdit::cursorPositionChanged, ..., Chp_RtfSelectionChange);
//     Chp_Rtf->ClearNote(font());                       // ClearEditor
//     Chp_Rtf->ReadNote(CurrentNoteFile);               // LoadSelectedNote
//     if (Chp_Rtf->document()->isModified())            // SaveCurrentNote
//         Chp_Rtf->WriteNote(CurrentNoteFile, NotebookProtected);
//     const TEditorCaretState s = Chp_Rtf->CaretState(); // Tmr_URTimer
//     Chp_Rtf->CaretColumn(), Chp_Rtf->CaretLine()       // "C …    L …"
//
// Tabs are typed into the text, the selection stays visible when the editor loses the
// focus, there is no border and only a vertical scroll bar. Web addresses in the text are
// shown as links (without changing the note) and open with Ctrl + click; the mouse pointer
// turns to a hand over them while Ctrl is held. A picture pasted or dropped is inserted at
// the size of the picture command (NotePicture.h).
#include "EditorCaretState.h"

#include <QPointer>
#include <QTextCharFormat>
#include <QTextEdit>
#include <QUrl>
#include <functional>

class QSyntaxHighlighter;

class TNoteEditor : public QTextEdit {
    Q_OBJECT
public:
    explicit TNoteEditor(QWidget* parent = nullptr);

    // Empties the editor for another note: typing in WindowFont's family and size without
    // style, paragraph aligned left, the editor's own font WindowFont's family at 10 points,
    // no undo history, not modified.
    void ClearNote(const QFont& windowFont);

    // Reads a note file (ReadNoteFile, NoteFile.h) with the caret at the start, unmodified.
    // False when the file cannot be read: the editor keeps what it held and Error, when
    // given, says why in French. The note comes in a
    // new document (much faster to show): never keep document() across this call, and
    // follow the editor's signals rather than the document's (ModifiedChanged).
    // An empty note takes the typing attributes of the last ClearNote.
    bool ReadNote(const QString& file, QString* error = nullptr);
    // Writes the note in its form (WriteNoteFile); the modified flag is cleared on success
    // only, so a failed write is tried again by the next save.
    bool WriteNote(const QString& file, bool notebookProtected);

    // The toolbar state at the caret (EditorCaretState.h); the automatic colour is the
    // editor's text colour.
    TEditorCaretState CaretState() const;
    // Status bar position: 0-based column in the caret's line, 1-based line.
    int CaretColumn() const;
    int CaretLine() const;

    // Web addresses shown as links; on by default (the hidden editor can do without).
    void SetAutoUrlDetect(bool on);
    bool AutoUrlDetect() const { return autoUrlDetect_; }
    // The address under a point of the viewport: a link of the note itself, or a web
    // address of its text. Empty when there is none.
    QUrl LinkAt(const QPoint& viewportPos) const;
    // Opens a link; QDesktopServices by default (tests put their own).
    std::function<bool(const QUrl&)> LinkOpener;

signals:
    // The editor received the keyboard focus.
    void Entered();
    // The modified flag of the shown note went up or down.
    void ModifiedChanged(bool modified);
    // A link was opened with Ctrl + click.
    void LinkOpened(const QUrl& url);

protected:
    bool event(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    // A picture pasted or dropped (NotePictureFromMime) goes in as the picture command puts
    // one; anything else as the editor takes it.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    bool autoUrlDetect_ = false;
    QPointer<QSyntaxHighlighter> highlighter_; // the links of the shown document
    QTextCharFormat typingFormat_;
    void highlightLinks(QTextDocument* doc);
    void updatePointer(const QPoint& viewportPos, Qt::KeyboardModifiers modifiers);
};
