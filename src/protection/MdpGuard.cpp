/*
 * Decides from the action, its context flags, whether a password exists and the current scope,
 * what the user must answer before the action goes on. Most actions ask only at scope 0;
 * whole-notebook and cross-notebook actions still ask at wider scopes. The helpers fill a
 * TMdpDecision whose message takes Name and Target as its parameters. Any case that asks nothing,
 * including a case that falls through, ends in Proceed.
 */
#include "MdpGuard.h"

#include "MdpScope.h"
#include "NameRules.h"
#include "Protection_Texts.h"
#include "TextUtils.h"

namespace {
// Name fills the template's first parameter and Target its second.
QString text(const char16_t* templ, const TMdpContext& c) {
    return FormatParams(QString::fromUtf16(templ), QVariantList{c.Name, c.Target});
}

TMdpDecision ask(int mode, const char16_t* templ, const TMdpContext& c) {
    return {TMdpVerdict::AskPassword, mode, text(templ, c)};
}

TMdpDecision confirm(const char16_t* templ, const TMdpContext& c) {
    return {TMdpVerdict::Confirm, 0, text(templ, c)};
}

TMdpDecision refuse(const char16_t* templ, const TMdpContext& c) {
    return {TMdpVerdict::Refuse, 0, text(templ, c)};
}

// Protecting a notebook from either place: the user manual never; otherwise the password
// when Needed, else a confirmation that names the direction.
TMdpDecision switchNotebook(const TMdpContext& c, bool needed, int mode) {
    using namespace ProtectionTexts;
    if (c.SwitchOn && IsUserManual(c.Name)) return refuse(UserManualRefused, c);
    if (needed) return ask(mode, AskSwitchNotebook, c);
    return confirm(c.SwitchOn ? ConfirmProtectNotebook : ConfirmUnprotectNotebook, c);
}
} // namespace

TMdpDecision MdpGuard(TMdpAction action, const TMdpContext& c, bool pw, int scope) {
    using namespace ProtectionTexts;
    // alwaysAsk holds only at scope 0. belowNotebook also holds at scope 1 (this chapter), so a
    // whole-notebook action still asks when only a chapter was granted.
    const bool alwaysAsk = pw && scope == MdpAlwaysAsk;
    const bool belowNotebook = pw && scope < MdpThisNotebook;
    switch (action) {
    case TMdpAction::OpenNote:
        if (c.NoteIsCry && alwaysAsk) return ask(MdpModeFull, AskOpenNote, c);
        break;
    case TMdpAction::SwitchNote:
        if (c.SwitchOn && alwaysAsk) return ask(MdpModeFull, AskSwitchNotes, c);
        break;
    case TMdpAction::SwitchChapterNotes:
        if (alwaysAsk) return ask(MdpModeFull, AskSwitchNotes, c);
        // Without the password, switching a chapter's notes is still confirmed, with a message
        // naming the direction.
        return confirm(c.SwitchOn ? ConfirmProtectChapter : ConfirmUnprotectChapter, c);
    case TMdpAction::RenameChapter:
        if (c.ChapterHasCry && alwaysAsk) return ask(MdpModeFull, AskRenameChapter, c);
        break;
    case TMdpAction::DeleteChapter:
        if (c.ChapterHasCry && alwaysAsk) return ask(MdpModeFull, AskDeleteChapter, c);
        break;
    case TMdpAction::MoveChapterOut:
        if ((c.NotebookProtected || c.ChapterHasCry) && alwaysAsk)
            return ask(MdpModeFull, AskMoveChapter, c);
        break;
    case TMdpAction::MoveChapterInto:
        // Authorised skips this ask when the first step already got the password. Any scope under
        // "this run" asks; for example, scope 2 still asks, because the target is another
        // notebook.
        if (!c.Authorised && c.TargetProtected && pw && scope < MdpThisRun)
            return ask(MdpModeFull, AskMoveChapterInto, c);
        // A chapter move that does not ask for the password is always confirmed; this message
        // takes Target as its only parameter.
        return {TMdpVerdict::Confirm, 0,
                FormatParams(QString::fromUtf16(ConfirmMoveChapter), c.Target)};
    case TMdpAction::MoveNoteOut:
        if ((c.NotebookProtected || c.NoteIsCry) && alwaysAsk)
            return ask(MdpModeFull, AskMoveNote, c);
        break;
    case TMdpAction::MoveNoteInto:
        if (!c.Authorised && c.TargetProtected && pw && scope < MdpThisRun)
            return ask(MdpModeFull, AskMoveNoteInto, c);
        break;
    case TMdpAction::PrintNotebook:
        if ((c.NotebookProtected || c.NotebookHasCry) && belowNotebook)
            return ask(MdpModeFull, AskPrintNotebook, c);
        break;
    case TMdpAction::OpenNotebook:
        if (c.NotebookProtected && alwaysAsk) return ask(MdpModeNotebook, AskOpenNotebook, c);
        break;
    case TMdpAction::EnterNotebookPassword:
        return ask(MdpModeNotebook, AskOpenNotebook, c);
    case TMdpAction::SwitchNotebook:
        return switchNotebook(c, belowNotebook, MdpModeNotebook);
    case TMdpAction::CreateProtectedNotebook:
        if (belowNotebook) return ask(MdpModeFull, AskCreateProtected, c);
        break;
    case TMdpAction::RenameProtectedNotebook:
    case TMdpAction::DeleteProtectedNotebook:
        // Asks up to scope 2, but only up to scope 1 for the open notebook. For example, scope 2
        // with IsOpen proceeds, while scope 2 on a closed notebook asks.
        if (c.NotebookProtected && pw && scope <= MdpThisNotebook &&
            (!c.IsOpen || scope <= MdpThisChapter))
            return ask(MdpModeNoChapter,
                       action == TMdpAction::RenameProtectedNotebook ? AskRenameProtected
                                                                     : AskDeleteProtected,
                       c);
        break;
    case TMdpAction::SwitchNotebookInManager:
        // Needed unless the scope is "this run", or the notebook is the open one at scope 2 or
        // more. For example, a closed notebook at scope 2 still asks.
        return switchNotebook(c,
                              pw && scope != MdpThisRun && !(c.IsOpen && scope >= MdpThisNotebook),
                              MdpModeNoChapter);
    case TMdpAction::ManagePassword:
        if (pw) return ask(MdpModePasswordOnly, AskManagePassword, c);
        break;
    case TMdpAction::ChangeScope:
        // Not gated on pw or scope: the full-mode dialog is shown every time.
        return ask(MdpModeFull, AskManagePassword, c);
    }
    // A default decision: Proceed, mode 0, empty message.
    return {};
}
