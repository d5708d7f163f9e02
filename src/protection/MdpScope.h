#pragma once
// How long a given password stays valid (`MdpScope`), the events that shorten it, and what
// the password dialog does with it in each of its modes.
//
// The main window holds one TMdpScope for the run and tells it what happens:
//
//     scope.EnterChapter(CurrentChapter, focusedChapter);      // before loading a row
//     scope.OpenAnotherNotebook(CurrentNotebook);               // switching notebook
//     ... guard (MdpGuard.h), and when it asks:
//     TFrm_CtrlMdp dialog: radio checked = MdpDialogInitialChoice(mode, scope.Value()),
//                          radio enabled = MdpDialogChoiceEnabled(mode, level),
//                          scope panel shown = MdpDialogShowsScopes(mode);
//     on Ok: scope.Grant(mode, checkedRadio);                   // on cancel: nothing changes
#include <QString>

// Values of `MdpScope`, in increasing validity.
enum TMdpScopeLevel : int {
    MdpAlwaysAsk = 0,    // every guarded action asks
    MdpThisChapter = 1,  // until another chapter is entered
    MdpThisNotebook = 2, // until another notebook is opened
    MdpThisRun = 3       // until the program ends
};

// Modes of the password dialog.
enum TMdpDialogMode : int {
    MdpModeFull = 0,         // the four scopes can be chosen
    MdpModePasswordOnly = 1, // no scope panel: the scope stays as it is
    MdpModeNotebook = 2,     // a whole notebook is concerned: "this notebook" or "this run"
    MdpModeNoChapter = 3     // any scope but "this chapter"
};

// The open-notebook name the main window holds after the password was given for a notebook
// that is about to be opened: opening it then keeps the scope.
inline const QString MdpOpenMarker = QStringLiteral("@");

// The radio button checked when the dialog opens in Mode while the scope is Current.
int MdpDialogInitialChoice(int mode, int current);
// Whether the radio button of Level can be chosen in Mode.
bool MdpDialogChoiceEnabled(int mode, int level);
// Whether the scope panel is shown in Mode.
bool MdpDialogShowsScopes(int mode);

class TMdpScope {
public:
    int Value() const { return value_; }

    // Start-up: always ask.
    void StartUp() { value_ = MdpAlwaysAsk; }
    // The scope the dialog's result leaves in Mode, Chosen being the checked radio button:
    // mode 1 keeps the scope, mode 2 never gives less than "this notebook", mode 3 never
    // gives "this chapter".
    void Grant(int mode, int chosen);
    // A row of another chapter is entered (exact comparison of the names): "this chapter"
    // ends.
    void EnterChapter(const QString& currentChapter, const QString& newChapter);
    // Another notebook is about to open, CurrentNotebook being the name the main window
    // holds: back to "always ask" unless the scope is "this run" or the name is the marker.
    void OpenAnotherNotebook(const QString& currentNotebook);
    // A protected notebook was opened (or its password given): at least "this notebook".
    void ProtectedNotebookOpened() { AtLeast(MdpThisNotebook); }
    // The chapter/note table became empty, or a restore replaced the open notebook: back to
    // "always ask" unless the scope is "this run".
    void TableEmptied() { keepOnlyRun(); }
    void Restored() { keepOnlyRun(); }
    // The protection of a notebook was switched; IsOpen tells whether it is the open one
    // (from the main menu it always is). On: at least "this notebook". Off: "always ask"
    // when it was below "this notebook".
    void NotebookProtectionSwitched(bool on, bool isOpen = true);
    void AtLeast(int level);

private:
    int value_ = MdpAlwaysAsk;
    void keepOnlyRun();
};
