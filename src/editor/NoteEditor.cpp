/*
 * A QTextEdit for notes. It reads and writes note files through ReadNoteFile and WriteNoteFile,
 * and shows web addresses as links through a highlighter that only changes the layout. Ctrl+click
 * opens a link through LinkOpener; while Ctrl is held over one the pointer becomes a hand, and a
 * tool tip names the address. ReadNote builds a fresh document and swaps it in, so the highlighter
 * and the ModifiedChanged connection have to be set up again on each new document. Pasted or
 * dropped pictures go through InsertPicture, while anything else uses QTextEdit's own insertion.
 */
#include "NoteEditor.h"

#include "Editor_Texts.h"
#include "NoteFile.h"
#include "NotePicture.h"
#include "TextUtils.h"
#include "WebAddress.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDesktopServices>
#include <QHelpEvent>
#include <QMimeData>
#include <QPointer>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>

namespace {

// Shows the web addresses of the text as links. The formats live in the layout only: the
// note itself, its modified flag and its undo history are not touched.
class TWebAddressHighlighter : public QSyntaxHighlighter {
public:
    // Lives with its document: a document the editor lets go never has its formats cleared
    // (which would lay it out again for nothing).
    TWebAddressHighlighter(QTextDocument* doc, const QColor& linkColor) : QSyntaxHighlighter(doc) {
        // The link format only underlines and recolours, so the note's own font and size still
        // show.
        link_.setFontUnderline(true);
        link_.setForeground(linkColor);
    }

protected:
    // Called for each block, so an address is found only inside one paragraph and never across a
    // break.
    void highlightBlock(const QString& text) override {
        for (const TWebAddress& a : FindWebAddresses(text))
            setFormat(int(a.Start), int(a.Length), link_);
    }

private:
    QTextCharFormat link_;
};

} // namespace

TNoteEditor::TNoteEditor(QWidget* parent) : QTextEdit(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Tab is typed into the text instead of moving the focus; Ctrl+Tab is handled in
    // keyPressEvent.
    setTabChangesFocus(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    // The selection keeps its colours when the focus goes elsewhere.
    QPalette p = palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        p.setBrush(QPalette::Inactive, role, p.brush(QPalette::Active, role));
    setPalette(p);
    // Tracking delivers mouse moves with no button pressed, so updatePointer can follow the mouse.
    viewport()->setMouseTracking(true);
    // This connects the first document only; ReadNote connects each document it installs.
    connect(document(), &QTextDocument::modificationChanged, this, &TNoteEditor::ModifiedChanged);
    // The default opener hands the address to the desktop; callers may replace it or clear it.
    LinkOpener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    SetAutoUrlDetect(true);
}

void TNoteEditor::ClearNote(const QFont& windowFont) {
    clear();
    QFont own = windowFont;
    // The widget's own font is fixed at 10 points on the window's family. The typing format below
    // carries the window's size only when it has a point size, because a pixel-sized font reports
    // -1.
    own.setPointSizeF(10);
    if (font() != own) setFont(own);

    QTextCharFormat typing;
    typing.setFontFamilies(QStringList{windowFont.family()});
    if (windowFont.pointSizeF() > 0) typing.setFontPointSize(windowFont.pointSizeF());
    typing.setFontWeight(QFont::Normal);
    typing.setFontItalic(false);
    typing.setFontUnderline(false);
    typing.setFontStrikeOut(false);
    QTextCursor c = textCursor();
    QTextBlockFormat block = c.blockFormat();
    block.setAlignment(Qt::AlignLeft);
    c.setBlockFormat(block);
    // Set both as the block's char format and as the cursor's, so the empty first paragraph and
    // newly typed text both use it.
    c.setBlockCharFormat(typing);
    c.setCharFormat(typing);
    setTextCursor(c);
    // Kept so that ReadNote can give an empty file the same typing format.
    typingFormat_ = typing;

    // Cleared so that undo cannot bring back the previous note or the format reset.
    document()->clearUndoRedoStacks();
    document()->setModified(false);
}

bool TNoteEditor::ReadNote(const QString& file, QString* error) {
    // Read apart, then shown at once: the editor lays out the first screen of a new document
    // and the rest in the background, where it would lay out all of a document filled in
    // place. The links are found while reading, before anything is laid out.
    QTextDocument* previous = document();
    auto* doc = new QTextDocument(this);
    doc->setDefaultFont(previous->defaultFont());
    // highlightLinks overwrites highlighter_ with one on the new document. On failure the pointer
    // goes back to the shown document's highlighter, and the new one, a child of doc, is deleted
    // with doc.
    QPointer<QSyntaxHighlighter> shownLinks = highlighter_;
    if (autoUrlDetect_) highlightLinks(doc);
    if (!ReadNoteFile(*doc, file, error)) {
        delete doc;
        highlighter_ = shownLinks;
        return false;
    }
    // An empty file still starts with the typing format; the undo stack is cleared so this setting
    // cannot be undone.
    if (doc->isEmpty() && typingFormat_.isValid()) {
        QTextCursor(doc).setBlockCharFormat(typingFormat_);
        doc->clearUndoRedoStacks();
    }
    // The document the editor made itself goes with setDocument(), the ones given here not.
    const bool given = previous->parent() == this;
    setDocument(doc);
    if (given) delete previous;
    // The new document needs its own connection for the modified flag to keep reaching listeners.
    connect(doc, &QTextDocument::modificationChanged, this, &TNoteEditor::ModifiedChanged);
    moveCursor(QTextCursor::Start);
    // Sets the typing format for text typed at the start of an empty note.
    if (doc->isEmpty() && typingFormat_.isValid()) setCurrentCharFormat(typingFormat_);
    doc->setModified(false);
    // Emitted by hand because setModified(false) on a document that is already unmodified emits
    // nothing.
    emit ModifiedChanged(false);
    return true;
}

bool TNoteEditor::WriteNote(const QString& file, bool notebookProtected) {
    // On failure the modified flag is left untouched, so the change is still pending.
    if (!WriteNoteFile(*document(), file, notebookProtected)) return false;
    document()->setModified(false);
    return true;
}

TEditorCaretState TNoteEditor::CaretState() const {
    // The palette's text colour is what text with no explicit colour shows in, so it serves as the
    // automatic colour.
    return EditorCaretState(textCursor(), palette().color(QPalette::Text));
}

// Counts in the visual line, not the paragraph, and from 0. Example: if the wrapped line starts at
// offset 40 of its block and the caret is at 47, the result is 7.
int TNoteEditor::CaretColumn() const {
    const QTextCursor c = textCursor();
    const int inBlock = c.positionInBlock();
    const QTextLayout* layout = c.block().layout();
    const QTextLine line = layout ? layout->lineForTextPosition(inBlock) : QTextLine();
    return line.isValid() ? inBlock - line.textStart() : inBlock;
}

// Gives the visual line number from 1 across the whole document. Each visible earlier block adds
// its laid-out lines, and at least 1. Example: earlier blocks of 3 lines and 1 line, with the
// caret on its block's second line (number 1), give 3 + 1 + 1 + 1 = 6.
int TNoteEditor::CaretLine() const {
    const QTextCursor c = textCursor();
    const QTextBlock block = c.block();
    const QTextLayout* layout = block.layout();
    const QTextLine line = layout ? layout->lineForTextPosition(c.positionInBlock()) : QTextLine();
    int before = 0;
    for (QTextBlock b = block.previous(); b.isValid(); b = b.previous())
        if (b.isVisible()) before += b.layout() ? std::max(1, b.layout()->lineCount()) : 1;
    return before + (line.isValid() ? line.lineNumber() : 0) + 1;
}

// Turning detection off deletes the shown document's highlighter; through the QPointer this does
// nothing when the highlighter is already gone.
void TNoteEditor::SetAutoUrlDetect(bool on) {
    if (on == autoUrlDetect_) return;
    autoUrlDetect_ = on;
    if (on)
        highlightLinks(document());
    else
        delete highlighter_.data();
}

void TNoteEditor::highlightLinks(QTextDocument* doc) {
    // Made a child of the document, so it is destroyed together with that document.
    highlighter_ = new TWebAddressHighlighter(doc, palette().color(QPalette::Link));
}

QUrl TNoteEditor::LinkAt(const QPoint& viewportPos) const {
    const QString anchor = anchorAt(viewportPos);
    // A real anchor stored in the note takes precedence over a detected address.
    if (!anchor.isEmpty()) return QUrl(anchor, QUrl::TolerantMode);
    if (!autoUrlDetect_) return {};
    // Viewport coordinates become document coordinates by adding the scroll offsets.
    const QPointF docPos(viewportPos.x() + horizontalScrollBar()->value(),
                         viewportPos.y() + verticalScrollBar()->value());
    // With ExactHit, a point that misses the text gives -1, so empty space beside or below the
    // text shows no link.
    const int pos = document()->documentLayout()->hitTest(docPos, Qt::ExactHit);
    if (pos < 0) return {};
    const QTextBlock block = document()->findBlock(pos);
    const int inBlock = pos - block.position();
    // A hit on the right half of a character reports the position after it.
    const QString text = block.text();
    auto found = WebAddressAt(text, inBlock);
    if (!found && inBlock > 0) {
        found = WebAddressAt(text, inBlock - 1);
        if (found && inBlock != found->Start + found->Length) found.reset();
    }
    return found ? QUrl(found->Target, QUrl::TolerantMode) : QUrl();
}

bool TNoteEditor::event(QEvent* e) {
    // The tool tip appears only over a link; anywhere else any tip is hidden before the default
    // handling runs.
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const QUrl url = LinkAt(viewport()->mapFromGlobal(help->globalPos()));
        if (!url.isEmpty()) {
            QToolTip::showText(
                help->globalPos(),
                FormatParams(QString::fromUtf16(EditorTexts::LinkTip), url.toDisplayString()),
                this);
            return true;
        }
        QToolTip::hideText();
    }
    return QTextEdit::event(e);
}

void TNoteEditor::focusInEvent(QFocusEvent* e) {
    QTextEdit::focusInEvent(e);
    // Emitted after the base handler has taken the focus.
    emit Entered();
}

void TNoteEditor::mousePressEvent(QMouseEvent* e) {
    // Ctrl+left click on a link opens it and skips the base press handling, so the caret and
    // selection do not move.
    if (e->button() == Qt::LeftButton && (e->modifiers() & Qt::ControlModifier)) {
        const QUrl url = LinkAt(e->position().toPoint());
        if (!url.isEmpty()) {
            // LinkOpened is emitted even when no opener is set.
            if (LinkOpener) LinkOpener(url);
            emit LinkOpened(url);
            e->accept();
            return;
        }
    }
    QTextEdit::mousePressEvent(e);
}

void TNoteEditor::mouseMoveEvent(QMouseEvent* e) {
    QTextEdit::mouseMoveEvent(e);
    updatePointer(e->position().toPoint(), e->modifiers());
}

void TNoteEditor::keyPressEvent(QKeyEvent* e) {
    // Tab belongs to the text: Ctrl+Tab and Ctrl+Shift+Tab take the keyboard out of the note.
    if ((e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) &&
        (e->modifiers() & Qt::ControlModifier)) {
        // QTextEdit refuses to pass the focus on while it takes Tab itself.
        QWidget::focusNextPrevChild(e->key() == Qt::Key_Tab &&
                                    !(e->modifiers() & Qt::ShiftModifier));
        // Accepted so the key does not also reach QTextEdit, which would take Tab as text.
        e->accept();
        return;
    }
    QTextEdit::keyPressEvent(e);
    // Pressing or releasing Ctrl alone changes the pointer, even without a mouse move.
    if (e->key() == Qt::Key_Control)
        updatePointer(viewport()->mapFromGlobal(QCursor::pos()), e->modifiers());
}

bool TNoteEditor::canInsertFromMimeData(const QMimeData* source) const {
    // Pictures are accepted even where the base editor would refuse the data.
    return HoldsNotePicture(*source) || QTextEdit::canInsertFromMimeData(source);
}

void TNoteEditor::insertFromMimeData(const QMimeData* source) {
    if (!HoldsNotePicture(*source)) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    // A read-only editor ignores a pasted picture without any message.
    if (isReadOnly()) return;
    const QImage picture = NotePictureFromMime(*source);
    if (picture.isNull()) return;
    QTextCursor cursor = textCursor();
    InsertPicture(cursor, picture);
    // The cursor advanced by the insertion is reapplied, so the caret ends after the picture.
    setTextCursor(cursor);
    ensureCursorVisible();
}

void TNoteEditor::keyReleaseEvent(QKeyEvent* e) {
    QTextEdit::keyReleaseEvent(e);
    if (e->key() == Qt::Key_Control)
        updatePointer(viewport()->mapFromGlobal(QCursor::pos()), e->modifiers());
}

void TNoteEditor::updatePointer(const QPoint& pos, Qt::KeyboardModifiers modifiers) {
    // The hand pointer shows only with Ctrl held, inside the viewport, over a link.
    const bool overLink = (modifiers & Qt::ControlModifier) && viewport()->rect().contains(pos) &&
                          !LinkAt(pos).isEmpty();
    viewport()->setCursor(overLink ? Qt::PointingHandCursor : Qt::IBeamCursor);
}
