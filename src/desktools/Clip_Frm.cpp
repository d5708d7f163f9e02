/*
 * Drives the clipboard-history window over its History member. Each OnChange signal and each
 * button action ends in RefreshList, which rebuilds the captions, shows the selected entry and
 * sets which buttons are enabled. Putting an entry back on the clipboard and loading a saved file
 * both switch recording off and then on again. Switching on queues a recording of the clipboard's
 * current text, so that text ends up as entry 0. The note and the help are reached only through
 * the InsertIntoNote and ShowHelp callbacks.
 */
#include "Clip_Frm.h"

#include "ClipHistoryLibrary.h"
#include "DesktoolsUi_Texts.h"
#include "Dialogs.h"
#include "GesPPhis_Frm.h"
#include "SavePP_Frm.h"
#include "TextUtils.h"
#include "ToolWindow.h"
#include "WindowUtils.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QVBoxLayout>

namespace T = DesktoolsUiTexts;

namespace {
QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}

QString ClipboardText() {
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}
} // namespace

// OnChange is connected before the first RefreshList, so the list follows every later recording;
// History starts recording only at the first show.
TFrm_Clip::TFrm_Clip(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("Frm_Clip"));
    setWindowTitle(Text(T::ClipTitle));
    setMinimumSize(kMinWidth, kMinHeight);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    createLayout();
    PlaceOverOwner(this, owner);
    connect(&History, &TCustomClipboardHistory::OnChange, this, &TFrm_Clip::RefreshList);
    RefreshList();
}

void TFrm_Clip::createLayout() {
    Pan_Fd = new QWidget(this);
    Pan_Fd->setObjectName(QStringLiteral("Pan_Fd"));
    SetHintLu(Pan_Fd, Text(T::ClipGuide));
    Lab_Nbr = new QLabel(Pan_Fd);
    Lab_Nbr->setObjectName(QStringLiteral("Lab_Nbr"));
    Chp_Items = new QComboBox(Pan_Fd);
    Chp_Items->setObjectName(QStringLiteral("Chp_Items"));
    SetHintLu(Chp_Items, Text(T::ClipItemsHint));
    Chp_Memo = new QPlainTextEdit(Pan_Fd);
    Chp_Memo->setObjectName(QStringLiteral("Chp_Memo"));
    Chp_Memo->setReadOnly(true);
    SetHintLu(Chp_Memo, Text(T::ClipMemoHint));

    const auto icon = [this](QStyle::StandardPixmap p) { return style()->standardIcon(p); };
    Nbt_Reinit = NewSpeedButton(Pan_Fd, QStringLiteral("Nbt_Reinit"),
                                icon(QStyle::SP_DialogResetButton), Text(T::ClipReinitHint));
    Nbt_SaveHisto = NewSpeedButton(Pan_Fd, QStringLiteral("Nbt_SaveHisto"),
                                   icon(QStyle::SP_DialogSaveButton), Text(T::ClipSaveHint));
    Nbt_LoadHisto = NewSpeedButton(Pan_Fd, QStringLiteral("Nbt_LoadHisto"),
                                   icon(QStyle::SP_DialogOpenButton), Text(T::ClipLoadHint));
    Nbt_ToClip = NewSpeedButton(Pan_Fd, QStringLiteral("Nbt_ToClip"),
                                icon(QStyle::SP_FileDialogContentsView), Text(T::ClipToClipHint));
    Nbt_ToNote = new QPushButton(Text(T::ToNote), Pan_Fd);
    Nbt_ToNote->setObjectName(QStringLiteral("Nbt_ToNote"));
    SetHintLu(Nbt_ToNote, Text(T::ToNoteHint));
    Nbt_Exit = new QPushButton(Text(T::ClipExit), Pan_Fd);
    Nbt_Exit->setObjectName(QStringLiteral("Nbt_Exit"));
    SetHintLu(Nbt_Exit, Text(T::ClipExitHint));
    // With no focus policy, clicking these two buttons leaves keyboard focus on the list or the
    // text.
    for (QPushButton* b : {Nbt_ToNote, Nbt_Exit})
        b->setFocusPolicy(Qt::NoFocus);

    auto* buttons = new QHBoxLayout;
    for (QToolButton* b : {Nbt_Reinit, Nbt_SaveHisto, Nbt_LoadHisto, Nbt_ToClip})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(Nbt_ToNote);
    buttons->addWidget(Nbt_Exit);
    auto* column = new QVBoxLayout(Pan_Fd);
    column->addWidget(Lab_Nbr);
    column->addWidget(Chp_Items);
    // Stretch factor 1: the text box takes all extra height.
    column->addWidget(Chp_Memo, 1);
    column->addLayout(buttons);
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(Pan_Fd);
    resize(kMinWidth + 60, kMinHeight + 60);

    // activated fires only on a user's choice, not on setCurrentIndex, so RefreshList calls
    // ShowEntry itself.
    connect(Chp_Items, &QComboBox::activated, this, &TFrm_Clip::ShowEntry);
    connect(Nbt_Reinit, &QToolButton::clicked, this, &TFrm_Clip::Nbt_ReinitClick);
    connect(Nbt_SaveHisto, &QToolButton::clicked, this, &TFrm_Clip::Nbt_SaveHistoClick);
    connect(Nbt_LoadHisto, &QToolButton::clicked, this, &TFrm_Clip::Nbt_LoadHistoClick);
    connect(Nbt_ToClip, &QToolButton::clicked, this, &TFrm_Clip::Nbt_ToClipClick);
    connect(Nbt_ToNote, &QPushButton::clicked, this, &TFrm_Clip::Nbt_ToNoteClick);
    connect(Nbt_Exit, &QPushButton::clicked, this, &TFrm_Clip::Nbt_ExitClick);
}

void TFrm_Clip::RefreshList() {
    QStringList captions;
    History.Captions(captions);
    // Example: a 100-character caption becomes its first 75 characters plus "...", 78 in all.
    // Captions arrive already cut at 1024 characters, with line breaks as spaces.
    for (QString& caption : captions)
        if (caption.size() > kListCaption)
            caption = caption.left(kListCaption) + QStringLiteral("...");
    Chp_Items->clear();
    Chp_Items->addItems(captions);
    // An empty history leaves no current item (-1), and ShowEntry(-1) shows an empty text because
    // Text returns empty out of range.
    Chp_Items->setCurrentIndex(captions.isEmpty() ? -1 : 0);
    ShowEntry(Chp_Items->currentIndex());
    Lab_Nbr->setText(FormatParams(Text(T::ClipCount), QVariant(History.Count())));
    const bool any = History.Count() > 0;
    Nbt_ToNote->setEnabled(any);
    Nbt_Reinit->setEnabled(any);
    // Save follows Reinit, since both need at least one entry. Load depends only on the library
    // holding a file and is checked at every refresh, so a first save enables it.
    Nbt_SaveHisto->setEnabled(Nbt_Reinit->isEnabled());
    Nbt_LoadHisto->setEnabled(!HistoryNames().isEmpty());
}

void TFrm_Clip::ShowEntry(int index) {
    Chp_Memo->setPlainText(History.Text(index));
    // An entry of only spaces or line breaks, such as the empty one recorded while the clipboard
    // held no text, cannot be copied back.
    Nbt_ToClip->setEnabled(!TrimLu(Chp_Memo->toPlainText()).isEmpty());
}

void TFrm_Clip::Nbt_ReinitClick() {
    if (!ConfirmDlg(this, Text(T::ClipReinitAsk), 0, 0, mrNo)) return;
    History.Clear();
    // Clear emits no OnChange. Recording the current clipboard text keeps that entry, as the
    // question promised, and emits the signal that refreshes the window.
    History.RecordText(ClipboardText());
    RefreshList();
}

void TFrm_Clip::Nbt_ToClipClick() {
    const int index = Chp_Items->currentIndex();
    if (index < 0) return;
    // Switched on again, the history records the text: the entry moves to the top.
    History.SetActive(false);
    QGuiApplication::clipboard()->setText(History.Text(index), QClipboard::Clipboard);
    History.SetActive(true);
    // This refresh still shows the old order; the move to the top arrives with the queued
    // recording and its OnChange.
    RefreshList();
}

void TFrm_Clip::Nbt_ToNoteClick() {
    if (History.Count() == 0 || !InsertIntoNote || TrimLu(Chp_Memo->toPlainText()).isEmpty())
        return;
    LockRedraw(Chp_Memo);
    QTextCursor cursor = Chp_Memo->textCursor();
    // A selection in the text box is sent alone; without one, the whole entry goes.
    const QString text =
        cursor.hasSelection() ? cursor.selection().toPlainText() : Chp_Memo->toPlainText();
    UnlockRedraw(Chp_Memo);
    // The window hides only when the note accepted the text.
    if (InsertIntoNote(text)) hide();
}

void TFrm_Clip::Nbt_SaveHistoClick() {
    QString name;
    if (!AskHistoryName(this, name)) return;
    const QString file = HistoryFileName(name);
    if (!History.SaveToFile(file))
        MessageDlgLu(this, FormatParams(Text(T::ClipNotSaved), QVariant(file)), dkWarning, mbOK,
                     mrOk);
    // Refreshes even after a failed save, so the Load button reflects whether the library now
    // holds a file.
    RefreshList();
}

void TFrm_Clip::Nbt_LoadHistoClick() {
    QString file;
    if (!ChooseHistoryFile(this, file)) return;
    // Switching off and on again queues a recording of the clipboard's current text. After the
    // load, that text therefore comes to the top of the loaded entries, or is added, unless it is
    // already entry 0.
    History.SetActive(false);
    QString error;
    // A file that cannot be read leaves the entries as they were.
    if (!History.LoadFromFile(file, &error)) MessageDlgLu(this, error, dkWarning, mbOK, mrOk);
    History.SetActive(true);
    // LoadFromFile emits no OnChange, so the refresh is done here.
    RefreshList();
    // Opens the list at once when there is a choice to make.
    if (History.Count() > 1) Chp_Items->showPopup();
}

void TFrm_Clip::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    SetTopMost(this, true);
    // Later shows find History already active and change nothing, since hiding never stops
    // recording.
    History.SetActive(true);
}

void TFrm_Clip::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Escape) {
        Nbt_ExitClick();
        return;
    }
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_F1 && ShowHelp) {
        // The help text comes from the background panel's hint. It opens 20 pixels right of and
        // below the window's top-left corner, mapped to screen coordinates.
        ShowHelp(LongHint(HintOf(Pan_Fd)), mapToGlobal(QPoint(20, 20)));
        return;
    }
    QWidget::keyPressEvent(event);
}

// Minimising hides the window instead.
void TFrm_Clip::changeEvent(QEvent* event) {
    HideWhenMinimised(this, event, [this] { Nbt_ExitClick(); });
    QWidget::changeEvent(event);
}
