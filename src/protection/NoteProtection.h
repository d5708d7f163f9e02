#pragma once
// Switching notes of the open notebook between plain (.rtf) and protected (.cry) form: the
// note shown, every note of a chapter. The switches work on the chapter/note table
// `Memd_BK` held by the main window (Ext changes, Recid stays), on the note files and on
// the order file, which is written from the table afterwards. They ask nothing: the window
// runs the guard (MdpGuard.h) and writes the edited note back first.
//
// A note is converted by encoding or decoding its stored bytes; the new file is complete
// before the old one is deleted for good, and a file already present under the new name is
// never replaced. A note that cannot be converted keeps its file and its Ext, so the table
// always describes the files that exist.
#include "ChapterTable.h"
#include "MemTable.h"
#include "StoreOperation.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Called before each note of a long switch is treated: Index from 1 to Count. Returning false
// stops the switch there, between two notes: the notes not reached keep their form.
using TProtectProgress = std::function<bool(int index, int count)>;

// `ChapterHasCry` and `NotebookHasCry`. Both are true in a protected notebook (Protected: the
// marker exists or the notebook list says so); otherwise a note of Chapter (exact name),
// respectively of the table, has the extension ".cry" (without regard to case).
struct TCryFlags {
    bool ChapterHasCry = false;
    bool NotebookHasCry = false;
};
TCryFlags ComputeCryFlags(const TLuMemTable& table, const QString& chapter, bool notebookProtected);
bool TableHasCry(const TLuMemTable& table);
bool RowIsCry(const TLuMemTable& table, int row);

struct TProtectResult {
    bool Ok = false;      // every note concerned now has the asked form, order file written
    int Converted = 0;    // notes switched
    int Skipped = 0;      // rows whose note file is missing (left as they are)
    QStringList Failures; // note files that could not be switched (left as they are)
    bool OrderWritten = false;
    bool Interrupted = false; // the progress asked to stop before every note was reached
    // The window's `CurrentNoteFile` and `CurrentChapter` afterwards: the path and chapter of
    // the row the switch focuses (the switched note; for the chapter and notebook switches the
    // row of FocusRecid). Empty when that row is gone.
    QString NoteFile;
    QString Chapter;
    TCryFlags Flags;
    QString Error; // why nothing was done, or what went partly wrong

    // Ends a switch once OrderFile was written (or not): Ok, OrderWritten and Error.
    void Close(bool orderWritten, const QString& orderFile);
};

// The note of Path, missing itself, exists in the asked form (".cry" when On): a switch
// stopped after converting it and before its order file was written.
bool AlreadySwitched(const QString& path, bool on);

// Converts one note file to the asked form (".cry" when On) beside it; returns the new path,
// empty when nothing changed (missing file, a file already there, failed write).
QString SwitchNoteFile(const QString& path, bool on);

// The protection of the note on Row switched on or off. Content is the editor's current
// rich text: when given, the new file holds it (the note being open, what the user sees is
// what gets stored); otherwise the stored bytes are converted. Nothing changes when the note
// already has the asked form, and switching off is refused in a protected notebook.
TProtectResult SwitchNoteProtection(TLuMemTable& table, int row, const TNotebookRef& notebook,
                                    bool on,
                                    const std::optional<QByteArray>& content = std::nullopt);

// Every note of Chapter (without regard to case) that has the other form is switched, from
// the first row to the last; the others are left as they are. FocusRecid is the focused row.
// Switching off is refused in a protected notebook.
TProtectResult SwitchChapterProtection(TLuMemTable& table, const QString& chapter,
                                       const TNotebookRef& notebook, bool on, int focusRecid,
                                       const TProtectProgress& progress = {});

// The loop shared by the switches of a chapter and of a whole notebook: every row accepted by
// Concerned whose Ext is the other form is switched, missing files skipped; then the order
// file is written from the table and the focus and flags are filled in.
TProtectResult SwitchTableRows(TLuMemTable& table, const TNotebookRef& notebook, bool on,
                               const std::function<bool(int row)>& concerned, int focusRecid,
                               const TProtectProgress& progress);
