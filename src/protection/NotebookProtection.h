#pragma once
// Switching the protection of a whole notebook: the marker Bkp.Txt, every note file, the order
// file and the settings keys `Base`, `DefNote`, `DefBase` of section "Application". The open
// notebook is switched on the main window's table (Recid kept); any notebook of the base is
// switched on its order file's lines (management dialog, plumo-cli). The user manual is never
// protected. Nothing is asked here (MdpGuard.h), and the scope is the window's business:
//
//     scope.NotebookProtectionSwitched(on, isOpen);
//     const TNotebookSwitchTexts texts = NotebookSwitchTexts(CurrentNotebook, on);
//     progress window titled texts.ProgressTitle;
//     const auto r = SwitchOpenNotebookProtection(Memd_BK, notebook, on, focusedRecid,
//                                                 MdpCode.IsDefined(),
//                                                 [&](int i, int n) { gauge(i * 100 / n); });
//     NotebookProtected = r.Protected; ChapterHasCry = r.Flags.ChapterHasCry; ...
//     CurrentNoteFile = r.NoteFile; CurrentChapter = r.Chapter; then texts.FinalMessage.
#include "NoteProtection.h"
#include "NotebookSettings.h"

#include <QString>

struct TNotebookSwitchTexts {
    QString ProgressTitle;
    QString FinalMessage;
};
TNotebookSwitchTexts NotebookSwitchTexts(const QString& name, bool on);

struct TNotebookProtectResult : TProtectResult {
    bool Refused = false;        // the user manual: nothing changed, Error holds the warning
    bool Protected = false;      // the marker exists afterwards (`NotebookProtected`)
    bool BaseCleared = false;    // `Base` and `DefNote` named it and were cleared
    bool DefaultCleared = false; // `DefBase` named it and was cleared
};

// The open notebook, on the main window's table. The marker is written (on) or deleted (off)
// first; a marker that cannot be changed stops everything. Then every row's note is
// converted to the asked form (rows whose file is missing stay as they are), the order file
// is written from the table, and FocusRecid's row gives NoteFile and Chapter. On, the settings
// stop naming the notebook, so that it is never opened on its own at start-up: `DefBase`
// always, `Base` and `DefNote` when a password is defined. A switch that its progress stops
// (Interrupted) puts the marker back as it was: the notes it converted stay converted, and
// the same switch run again completes it.
TNotebookProtectResult SwitchOpenNotebookProtection(TLuMemTable& table,
                                                    const TNotebookRef& notebook, bool on,
                                                    int focusRecid, bool passwordDefined,
                                                    const TProtectProgress& progress = {});

// Any notebook of the base, on the lines of its order file: each line after the header whose
// note file exists in the other form is converted and gets the new extension; the other lines
// are written back unchanged. Without order file only the marker changes (the notebook's
// synchronisation finds the files when it opens).
TNotebookProtectResult SwitchNotebookProtection(const TNotebookRef& notebook, bool on,
                                                bool passwordDefined,
                                                const TProtectProgress& progress = {});
