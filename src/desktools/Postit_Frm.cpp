/*
 * Builds the post-it window: a note editor in tool-tip colours above two buttons. At construction
 * the note is loaded from FileName() and the modified flag is reset, so loading alone never causes
 * a write. The Fermer button, the close box, Escape in the editor and minimising all go through
 * Nbt_ExitClick, which hides the window and saves when the document is modified. Nbt_ToNoteClick
 * hands the selected text, or all of it, to the InsertIntoNote callback, and hides the post-it
 * when the callback accepts the text. ReplaceWith and Append mark the document modified, so their
 * content is written at the next hide.
 */
#include "Postit_Frm.h"

#include "DesktoolsUi_Texts.h"
#include "Dialogs.h"
#include "NoteEditor.h"
#include "ProgramFolders.h"
#include "RichEditOps.h"
#include "RtfEditFunctions.h"
#include "TextUtils.h"
#include "ToolWindow.h"
#include "WindowUtils.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

namespace T = DesktoolsUiTexts;

namespace {
QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}

// Creates a child push button with its object name, French caption and hint, each text coming as a
// UTF-16 literal from DesktoolsUiTexts.
QPushButton* NewButton(QWidget* parent, const QString& name, const char16_t* caption,
                       const char16_t* hint) {
    auto* button = new QPushButton(Text(caption), parent);
    button->setObjectName(name);
    SetHintLu(button, Text(hint));
    return button;
}
} // namespace

TFrm_Postit::TFrm_Postit(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("Frm_Postit"));
    setWindowTitle(Text(T::PostitTitle));
    setMinimumSize(kMinWidth, kMinHeight);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Background and editor in the colour of tool tips, as a paper note.
    QPalette info = palette();
    info.setColor(QPalette::Window, info.color(QPalette::ToolTipBase));
    info.setColor(QPalette::Base, info.color(QPalette::ToolTipBase));
    info.setColor(QPalette::Text, info.color(QPalette::ToolTipText));
    setPalette(info);
    setAutoFillBackground(true);

    Chp_Postit = new TNoteEditor(this);
    Chp_Postit->setObjectName(QStringLiteral("Chp_Postit"));
    // The editor takes the same paper colours as the window.
    Chp_Postit->setPalette(info);
    SetHintLu(Chp_Postit, Text(T::PostitHint));
    // The window filters the editor's key presses so Escape can hide the post-it; see eventFilter.
    Chp_Postit->installEventFilter(this);
    RtfEdit = new TRtfEditFunctions(Chp_Postit, nullptr, this);
    Nbt_ToNote = NewButton(this, QStringLiteral("Nbt_ToNote"), T::ToNote, T::ToNoteHint);
    Nbt_Exit = NewButton(this, QStringLiteral("Nbt_Exit"), T::PostitClose, T::PostitCloseHint);
    // The buttons never take the focus, so clicking one leaves the keyboard and caret in the note.
    for (QPushButton* b : {Nbt_ToNote, Nbt_Exit})
        b->setFocusPolicy(Qt::NoFocus);
    connect(Nbt_ToNote, &QPushButton::clicked, this, &TFrm_Postit::Nbt_ToNoteClick);
    connect(Nbt_Exit, &QPushButton::clicked, this, &TFrm_Postit::Nbt_ExitClick);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Nbt_ToNote);
    buttons->addStretch();
    buttons->addWidget(Nbt_Exit);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(Chp_Postit, 1);
    column->addLayout(buttons);
    // Starts 60 pixels larger than the minimum in each direction, then moves near the owner's top
    // right corner.
    resize(kMinWidth + 60, kMinHeight + 60);
    PlaceOverOwner(this, owner);

    // ClearNote first sets the typing format from the window's font, so a missing file still gives
    // an empty note in that font; ReadNote then replaces the document when the file exists.
    Chp_Postit->ClearNote(font());
    if (QFileInfo::exists(FileName())) Chp_Postit->ReadNote(FileName());
    // Only edits made after loading make Save write the file.
    Chp_Postit->document()->setModified(false);
}

QString TFrm_Postit::FileName() {
    return DatasDir() + QStringLiteral("Postit.rtf");
}

bool TFrm_Postit::Save() {
    // An unchanged note writes nothing and counts as a success.
    if (!Chp_Postit->document()->isModified()) return true;
    return Chp_Postit->WriteNote(FileName(), false);
}

void TFrm_Postit::ReplaceWith(const QTextDocument& doc) {
    Chp_Postit->clear();
    Append(doc);
}

void TFrm_Postit::Append(const QTextDocument& doc) {
    QTextCursor cursor(Chp_Postit->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertFragment(QTextDocumentFragment(&doc));
    // Set explicitly so that even an empty Doc marks the post-it for writing.
    Chp_Postit->document()->setModified(true);
}

void TFrm_Postit::ShowPostit() {
    // show() runs only when the window is hidden; SetTopMost raises the window in either case.
    if (isHidden()) show();
    SetTopMost(this, true);
}

void TFrm_Postit::Nbt_ToNoteClick() {
    // Nothing happens without a callback, or when the note holds only blanks.
    if (!InsertIntoNote || TrimLu(Chp_Postit->toPlainText()).isEmpty()) return;
    // Without a selection the whole text is selected only to read it, and then the saved cursor is
    // put back; the redraw is locked around these steps so the temporary selection is never
    // painted.
    LockRedraw(Chp_Postit);
    QTextCursor cursor = Chp_Postit->textCursor();
    const bool whole = !cursor.hasSelection();
    if (whole) Chp_Postit->selectAll();
    const QString text = Chp_Postit->textCursor().selection().toPlainText();
    if (whole) Chp_Postit->setTextCursor(cursor);
    UnlockRedraw(Chp_Postit);
    // The post-it hides and saves only when the callback took the text.
    if (InsertIntoNote(text)) Nbt_ExitClick();
}

void TFrm_Postit::Nbt_ExitClick() {
    hide();
    // The window is already hidden here, so the failure message goes to the owner when there is
    // one.
    if (!Save())
        MessageDlgLu(parentWidget() ? parentWidget() : this,
                     FormatParams(Text(T::PostitNotWritten), QVariant(FileName())), dkWarning, mbOK,
                     mrOk);
}

void TFrm_Postit::closeEvent(QCloseEvent* event) {
    Nbt_ExitClick();
    event->accept();
}

// Minimising hides the post-it instead.
void TFrm_Postit::changeEvent(QEvent* event) {
    // HideWhenMinimised undoes the minimise and queues Nbt_ExitClick to run after this event.
    HideWhenMinimised(this, event, [this] { Nbt_ExitClick(); });
    QWidget::changeEvent(event);
}

// Escape closes; F2 is swallowed.
bool TFrm_Postit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Chp_Postit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only keys without modifiers count, with the keypad flag alone also allowed.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (key->key() == Qt::Key_Escape) {
                Nbt_ExitClick();
                return true;
            }
            if (key->key() == Qt::Key_F2) return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
