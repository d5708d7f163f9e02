// The password and protection commands: managing the password, switching the protection of
// the shown note, of a chapter's notes and of the open notebook, and the one place where a
// guarded action asks for the password.
#include "App_Texts.h"
#include "Dialogs.h"
#include "GesMdp_Frm.h"
#include "Main_Frm.h"
#include "MdpDecisionDlg.h"
#include "MdpGuard.h"
#include "NameRules.h"
#include "NoteEditor.h"
#include "NoteFileConvert.h"
#include "NotebookProtection.h"
#include "Pause.h"
#include "Progress.h"
#include "StoreUi_Texts.h"
#include "TextUtils.h"
#include "WindowUtils.h"
#include "dxDBGridLu.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QScopeGuard>

namespace T = AppTexts;

namespace {
QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}

// The item's pressed state set without running its command.
void SetPressed(int& tag, QAction* action, bool pressed) {
    const int saved = tag;
    tag = 0;
    action->setChecked(pressed);
    tag = saved;
}

// Inserts Items, then a separator, before Before (at the end when Before is null).
void InsertGroup(QMenu* menu, QAction* before, const QList<QAction*>& items) {
    menu->insertActions(before, items);
    menu->insertSeparator(before);
}

QString NativeList(const QStringList& files) {
    QStringList native;
    for (const QString& f : files)
        native << QDir::toNativeSeparators(f);
    return native.join(u'\n');
}
} // namespace

void TFrm_Main::createProtectionCommands() {
    Dxb_Mdp =
        newAction(QStringLiteral("Dxb_Mdp"), Text(T::ManagePassword), &TFrm_Main::Dxb_MdpClick);
    Dxb_Crypt = newAction(QStringLiteral("Dxb_Crypt"), Text(T::Crypt), &TFrm_Main::Dxb_CryptClick);
    Dxb_MdpChap =
        newAction(QStringLiteral("Dxb_MdpChap"), Text(T::MdpChap), &TFrm_Main::Dxb_MdpChapClick);
    Dxb_UnMdpChap = newAction(QStringLiteral("Dxb_UnMdpChap"), Text(T::UnMdpChap),
                              &TFrm_Main::Dxb_UnMdpChapClick);
    Dxb_SetBookProt = newAction(QStringLiteral("Dxb_SetBookProt"), Text(T::SetBookProt),
                                &TFrm_Main::Dxb_SetBookProtClick);
    Dxb_Crypt->setCheckable(true);
    Dxb_SetBookProt->setCheckable(true);
    Dxb_SetBookProt->setVisible(false);

    // "Paramétrage": the password first.
    Dxb_Param->insertAction(Dxb_Extend, Dxb_Mdp);
    // "Notes": the switch before the export; "Chapitres": the chapter switches before the
    // move; the notebook menus: the notebook switch after the management item.
    for (QMenu* menu : {Dxb_GesPg, Pop_Pg}) {
        menu->insertAction(Dxb_Save, Dxb_Crypt);
        connect(menu, &QMenu::aboutToShow, this, &TFrm_Main::Dxb_GesPgPopup);
    }
    for (QMenu* menu : {Dxb_GesBk, Pop_Chap})
        InsertGroup(menu, Dxb_MoveToBK, {Dxb_MdpChap, Dxb_UnMdpChap});
    for (QMenu* menu : {Dxb_Files, Pop_NoBtn2}) {
        InsertGroup(menu, Dxb_StartEnd, {Dxb_SetBookProt});
        connect(menu, &QMenu::aboutToShow, this, &TFrm_Main::Dxb_FilesProtPopup);
    }
}

bool TFrm_Main::OpenNotebookShown() const {
    return !CurrentNotebook.isEmpty() && CurrentNotebook != MdpOpenMarker;
}

void TFrm_Main::RefreshProtectionCommands() {
    const bool open = OpenNotebookShown();
    const bool noteShown = !CurrentNoteFile.isEmpty();
    for (QAction* a : {Dxb_MdpChap, Dxb_UnMdpChap}) {
        a->setVisible(open && !NotebookProtected);
        a->setEnabled(open && TreeHasRows());
    }
    // A hidden action reads as disabled: it is shown again from the state, not from itself.
    const bool switchable = noteShown && !NotebookProtected;
    Dxb_Crypt->setVisible(switchable);
    Dxb_Crypt->setEnabled(switchable);
    Dxb_GesPgPopup();
    Dxb_FilesProtPopup();
}

bool TFrm_Main::Authorise(TMdpAction action, const TMdpContext& context) {
    return Authorise(action, context, TMdpAsk{});
}

bool TFrm_Main::Authorise(TMdpAction action, const TMdpContext& context, const TMdpAsk& ask) {
    emit Authorising(action);
    const TMdpDecision d = MdpGuard(action, context, MdpCode.IsDefined(), MdpScope.Value());
    const bool asked = d.Verdict == TMdpVerdict::AskPassword;
    const bool allowed = MdpDecisionAllows(
        ask.Owner ? ask.Owner : this, d, ask.ConfirmDefault,
        [this](const QString& message, int mode) { return AskMdp(message, mode); });
    if (ask.PasswordGiven) *ask.PasswordGiven = asked && allowed;
    return allowed;
}

bool TFrm_Main::AskMdpPrintNotebook() {
    return Authorise(TMdpAction::PrintNotebook, {.Name = CurrentNotebook,
                                                 .NotebookHasCry = NotebookHasCry,
                                                 .NotebookProtected = NotebookProtected});
}

void TFrm_Main::FollowSwitchedNotes(const TProtectResult& r) {
    if (!CurrentNoteFile.isEmpty() && !QFileInfo::exists(CurrentNoteFile)) {
        const QString other = OtherFormPath(CurrentNoteFile);
        if (!other.isEmpty() && QFileInfo::exists(other)) CurrentNoteFile = other;
    }
    if (!CurrentNoteFile.isEmpty()) CurrentChapter = r.Chapter;
    ChapterHasCry = r.Flags.ChapterHasCry;
    NotebookHasCry = r.Flags.NotebookHasCry;
}

// ---- password ------------------------------------------------------------------------------

void TFrm_Main::Dxb_MdpClick() {
    if (Tag != 1) return;
    SaveCurrentNote();
    if (!Authorise(TMdpAction::ManagePassword, {})) return;
    EditMdp(this, MdpCode);
    RefreshCommands();
}

// ---- the shown note and the chapter ---------------------------------------------------------

void TFrm_Main::Dxb_GesPgPopup() {
    const int row = TreeHasRows() && FocusedIsNote() ? Dbg_Bk->CurrentTableRow() : -1;
    SetPressed(Tag, Dxb_Crypt, row >= 0 && RowIsCry(Memd_BK, row));
}

void TFrm_Main::Dxb_CryptClick() {
    if (Tag != 1) return;
    const bool on = Dxb_Crypt->isChecked();
    // The switch writes the order file from the table: the table first takes in what other
    // programs changed.
    CatchUpOutsideChanges();
    const int row = TreeHasRows() && FocusedIsNote() ? Dbg_Bk->CurrentTableRow() : -1;
    // Whatever happens, the button ends showing the form the note has.
    const auto showForm = qScopeGuard([this] { Dxb_GesPgPopup(); });
    if (row < 0 || !OpenNotebookShown()) return;
    SaveCurrentNote();
    if (HoldUnsavedNote()) return;
    const TNoteKey key = NoteKeyOfRow(Memd_BK, row);
    MdpScope.EnterChapter(CurrentChapter, key.Book);
    if (!Authorise(TMdpAction::SwitchNote, {.Name = key.Page, .SwitchOn = on})) return;

    Tag = 0;
    const TProtectResult r =
        SwitchNoteProtection(Memd_BK, row, TNotebookRef::Named(CurrentNotebook), on);
    FollowSwitchedNotes(r);
    Tag = 1;
    Dbg_Bk->viewport()->update();
    RefreshCommands();
    if (!r.Ok)
        MessageDlgLu(this,
                     FormatParams(Text(T::NoteProtectionFailed), QVariantList{key.Page, r.Error}),
                     dkWarning, mbOK, mrOk);
}

void TFrm_Main::Dxb_MdpChapClick() {
    SwitchChapterNotes(true);
}

void TFrm_Main::Dxb_UnMdpChapClick() {
    SwitchChapterNotes(false);
}

void TFrm_Main::SwitchChapterNotes(bool on) {
    if (Tag != 1 || !OpenNotebookShown()) return;
    CatchUpOutsideChanges();
    if (!TreeHasRows()) return;
    const int row = Dbg_Bk->CurrentTableRow();
    if (row < 0) return;
    SaveCurrentNote();
    if (HoldUnsavedNote()) return;
    const int recid = Memd_BK.Recid(row);
    const QString chapter = Memd_BK.Value(row, BkBookField);
    MdpScope.EnterChapter(CurrentChapter, chapter);
    if (!Authorise(TMdpAction::SwitchChapterNotes, {.Name = chapter, .SwitchOn = on})) return;

    Tag = 0;
    TProtectResult r;
    {
        THourglass hourglass;
        r = SwitchChapterProtection(Memd_BK, chapter, TNotebookRef::Named(CurrentNotebook), on,
                                    recid);
    }
    FollowSwitchedNotes(r);
    Tag = 1;
    Dbg_Bk->viewport()->update();
    RefreshCommands();
    if (r.Ok) return;
    const QString message =
        r.Failures.isEmpty()
            ? FormatParams(Text(T::OperationFailed), QVariant(r.Error))
            : FormatParams(Text(T::ChapterProtectionFailed),
                           QVariantList{int(r.Failures.size()), chapter, NativeList(r.Failures)});
    MessageDlgLu(this, message, dkWarning, mbOK, mrOk);
}

// ---- the open notebook ---------------------------------------------------------------------

void TFrm_Main::Dxb_FilesProtPopup() {
    const bool shown = OpenNotebookShown() && !IsUserManual(CurrentNotebook);
    Dxb_SetBookProt->setVisible(shown);
    SetPressed(Tag, Dxb_SetBookProt, shown && TNotebookRef::Named(CurrentNotebook).Protected());
}

void TFrm_Main::Dxb_SetBookProtClick() {
    if (Tag != 1 || FocusedNotebookRow() < 0 || !OpenNotebookShown()) return;
    const bool on = Dxb_SetBookProt->isChecked();
    // Refused or done, the button ends showing the notebook's state.
    const auto showState = qScopeGuard([this] { Dxb_FilesProtPopup(); });
    // The switch writes the order file from the table: the table first takes in what other
    // programs changed.
    CatchUpOutsideChanges();
    SaveCurrentNote();
    if (HoldUnsavedNote()) return;
    const QString name = CurrentNotebook;
    if (!Authorise(TMdpAction::SwitchNotebook, {.Name = name, .SwitchOn = on})) return;

    const TNotebookSwitchTexts texts = NotebookSwitchTexts(name, on);
    const QDateTime start = QDateTime::currentDateTime();
    const int row = Dbg_Bk->IsGridEmpty() ? -1 : Dbg_Bk->CurrentTableRow();
    const int recid = row >= 0 ? Memd_BK.Recid(row) : -1;
    TNotebookProtectResult r;
    {
        Busy = true;
        Pan_BG->setEnabled(false);
        THourglass hourglass;
        TMessageForm* gauge = ShowGauge(this, texts.ProgressTitle, true);
        const auto closing = qScopeGuard([&] {
            Tag = 1;
            KeepShown(start, 3);
            CloseGauge(this, gauge);
            Pan_BG->setEnabled(true);
        });
        MdpScope.NotebookProtectionSwitched(on);
        Tag = 0;
        Chp_Work->clear();
        r = SwitchOpenNotebookProtection(Memd_BK, TNotebookRef::Named(name), on, recid,
                                         MdpCode.IsDefined(), [&](int i, int n) {
                                             // The bar repaints and "Abandonner" is seen between
                                             // two notes.
                                             QCoreApplication::processEvents();
                                             return GaugeProgress(this, gauge, i * 100 / n);
                                         });
        FollowSwitchedNotes(r);
        NotebookProtected = r.Protected;
        if (r.BaseCleared) DefNote = {};
        if (r.DefaultCleared) DefBase.clear();
    }
    ReloadNotebookList(name);
    Dbg_Bk->viewport()->update();
    RefreshCommands();
    Busy = false;
    if (r.Refused || (!r.Ok && r.Converted == 0 && r.Failures.isEmpty() && !r.Interrupted)) {
        MessageDlgLu(this, FormatParams(Text(T::OperationFailed), QVariant(r.Error)), dkWarning,
                     mbOK, mrOk);
        return;
    }
    QString message = texts.FinalMessage;
    if (!r.Failures.isEmpty())
        message += FormatParams(QString::fromUtf16(StoreUiTexts::NotConverted),
                                QVariantList{int(r.Failures.size()), NativeList(r.Failures)});
    else if (!r.Error.isEmpty())
        message += QStringLiteral("\n\n") + r.Error;
    MessageDlgLu(this, message, r.Ok ? dkInformation : dkWarning, mbOK, mrOk);
}
