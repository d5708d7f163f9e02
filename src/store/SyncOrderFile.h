#pragma once
// Reconciling a notebook's order file with the note files on disk (opening a notebook
// without order file, the repair command, restore).
#include "NoteWalk.h"
#include "StoreOperation.h"

#include <QStringList>

enum class TSyncMode {
    Normal = 0,       // of an .rtf/.cry pair the newer file stays (equal dates: the .cry)
    AfterRestore = 3, // the older stays (equal dates: the .rtf)
    // Both stay: taking in what another program did, nothing is removed. The form a line
    // names keeps it; of a pair no line names, the one Normal would keep gets the line. The
    // other is left unlisted (the repair command settles the pair).
    KeepBoth = 100
};

struct TSyncResult {
    bool Written = false; // the order file holds the lines gathered (written, or already so)
    int TwinsRemoved = 0;
    int Dropped = 0;      // lines without file, or naming a path outside the notebook
    int Converted = 0;    // .rtf notes re-encoded as .cry in a protected notebook
    int Relocated = 0;    // note files moved into the chapter folder their line names
    int Appended = 0;     // note files found on disk without a line
    QStringList Failures; // files that could not be handled (left where they are)
};

// 1. Of each note present as both "x.rtf" and "x.cry", one goes to the trash by date and Mode
//    (none with KeepBoth).
// 2. Lines whose file is missing (or that name anything outside the notebook) are dropped;
//    in a protected notebook the .rtf notes of the other lines become .cry.
// 3. Every .rtf/.cry file of the notebook folder and its sub-folders that no line names
//    (without regard to case) is appended, in name order, under its folder's name as
//    chapter; in a protected notebook an .rtf becomes .cry first. A file that is not
//    directly inside a chapter folder (deeper, or in the notebook folder itself) is first
//    moved into the chapter folder named after its innermost folder, under a free name,
//    so that its line names where it is; an upper-case extension is made lower case.
// 4. The order file is written with what was gathered, whatever failed before, unless it
//    already holds exactly that. A notebook in step costs one walk and one comparison.
TSyncResult SyncOrderFile(const TNotebookRef& notebook, TSyncMode mode = TSyncMode::Normal);
// The same with the notebook's note files as a walk found them just before (WalkNoteFiles),
// nothing having been removed since. A note file added since may be left for the next
// synchronisation; a line naming one is kept.
TSyncResult SyncOrderFile(const TNotebookRef& notebook, TSyncMode mode, TNoteFiles walked);
