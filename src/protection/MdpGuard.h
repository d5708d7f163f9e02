#pragma once
// Which guarded action asks for the password, in which dialog mode and with which message;
// and, where the program confirms instead once the password is not needed, the confirmation.
// The decision only reads the situation; the caller shows the dialogs, then applies the
// dialog's result with TMdpScope::Grant().
//
//     const TMdpDecision d = MdpGuard(TMdpAction::RenameChapter,
//                                     {.Name = chapter, .ChapterHasCry = ChapterHasCry},
//                                     MdpCode.IsDefined(), MdpScope.Value());
//     switch (d.Verdict) {
//     case TMdpVerdict::AskPassword: if (!AskMdp(d.Message, d.Mode)) return; break;
//     case TMdpVerdict::Confirm:     if (!ConfirmDlg(d.Message)) return; break;
//     case TMdpVerdict::Refuse:      warn(d.Message); return;
//     case TMdpVerdict::Proceed:     break;
//     }
//
// Actions in two steps (moving a chapter or a note to another notebook) ask first about what
// leaves, then about the target; a password given in the first step is passed to the second
// as Authorised.
#include <QString>

enum class TMdpAction {
    OpenNote,              // loading a note; NoteIsCry; Name = note
    SwitchNote,            // one note on (SwitchOn) or off; Name unused
    SwitchChapterNotes,    // every note of a chapter on or off; Name = chapter
    RenameChapter,         // ChapterHasCry; Name = chapter
    DeleteChapter,         // ChapterHasCry; Name = chapter
    MoveChapterOut,        // NotebookProtected, ChapterHasCry; Name = chapter
    MoveChapterInto,       // Authorised, TargetProtected; Name = chapter, Target
    MoveNoteOut,           // NotebookProtected, NoteIsCry; Name = note
    MoveNoteInto,          // Authorised, TargetProtected; Name = note, Target
    PrintNotebook,         // NotebookProtected, NotebookHasCry; Name = notebook
    OpenNotebook,          // NotebookProtected (the notebook to open); Name = notebook. Call
                           // TMdpScope::OpenAnotherNotebook() first.
    EnterNotebookPassword, // "Saisir le mot de passe...": Name = notebook; always asks
    SwitchNotebook,        // from the main menu: the open notebook, SwitchOn; Name = notebook
    CreateProtectedNotebook,
    RenameProtectedNotebook, // management dialog: NotebookProtected, IsOpen; Name = notebook
    DeleteProtectedNotebook, // management dialog: NotebookProtected, IsOpen; Name = notebook
    SwitchNotebookInManager, // management dialog: SwitchOn, IsOpen; Name = notebook
    ManagePassword,          // before the password-management dialog
    ChangeScope              // "Mot de passe et durée de validité": always asks, even without
                             // password (the empty entry then confirms the new scope)
};

struct TMdpContext {
    QString Name = {};   // the note, chapter or notebook the message names (§0)
    QString Target = {}; // the destination notebook (§1)
    bool SwitchOn = false;
    bool NoteIsCry = false;
    bool ChapterHasCry = false;
    bool NotebookHasCry = false;
    bool NotebookProtected = false;
    bool TargetProtected = false;
    bool IsOpen = false;     // the notebook concerned is the open one
    bool Authorised = false; // the password was given in the first step of this action
};

enum class TMdpVerdict {
    Proceed,     // nothing to ask
    AskPassword, // the password dialog in Mode with Message decides
    Confirm,     // a confirmation with Message decides
    Refuse       // the action is not allowed; Message says why (a warning)
};

struct TMdpDecision {
    TMdpVerdict Verdict = TMdpVerdict::Proceed;
    int Mode = 0;
    QString Message;
};

TMdpDecision MdpGuard(TMdpAction action, const TMdpContext& context, bool passwordDefined,
                      int scope);
