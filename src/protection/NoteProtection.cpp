/*
 * Switches single notes or a chosen set of table rows between the .rtf and .cry forms, working on
 * the in-memory chapter table, the note files and the order file. SwitchNoteProtection handles one
 * row: it either writes the editor's content as the new file or converts the stored bytes through
 * SwitchNoteFile. SwitchTableRows loops over the rows a predicate accepts and lets the progress
 * callback stop it between two notes, and SwitchChapterProtection feeds it a chapter test. A row's
 * Ext changes only after its file was switched, and the order file is then rewritten from the
 * table. Every path ends in focusRow, which fills NoteFile, Chapter and Flags, and a written order
 * file ends in TProtectResult::Close, which derives Ok and Error.
 */
#include "NoteProtection.h"

#include "FileUtils.h"
#include "NoteFileConvert.h"
#include "NoteFiles.h"
#include "OrderFile.h"
#include "PathUtils.h"
#include "Protection_Texts.h"
#include "StoreLayout.h"

#include <QFileInfo>

namespace {
// The extension of the asked form: CryExt when on, RtfExt when off.
QString formExt(bool on) {
    return on ? CryExt : RtfExt;
}

// Compares without regard to case, so an Ext of ".CRY" also counts as the protected form.
bool hasForm(const TLuMemTable& table, int row, bool on) {
    return table.Value(row, BkExtField).compare(formExt(on), Qt::CaseInsensitive) == 0;
}

// Serialises the whole table as ';'-separated lines. Close reads Failures and Interrupted, so it
// must run after the loop has filled them.
void writeOrder(TLuMemTable& table, const TNotebookRef& notebook, TProtectResult& r) {
    const QString orderFile = notebook.OrderFile();
    r.Close(WriteOrderLines(orderFile, table.ToLines(u';')), orderFile);
}

// One refusal text, shared by the note and chapter switches when a protected notebook is asked to
// switch off.
const QString ProtectedNotebookError = QString::fromUtf16(ProtectionTexts::ProtectedNotebookNotes);

// A negative row empties NoteFile and Chapter, and the flags are then computed for an empty
// chapter name. In a protected notebook both flags come out true anyway.
void focusRow(const TLuMemTable& table, const TNotebookRef& notebook, int row, TProtectResult& r) {
    r.NoteFile = row >= 0 ? NoteFilePath(notebook.Dir, table, row) : QString();
    r.Chapter = row >= 0 ? table.Value(row, BkBookField) : QString();
    r.Flags = ComputeCryFlags(table, r.Chapter, notebook.Protected());
}
} // namespace

void TProtectResult::Close(bool orderWritten, const QString& orderFile) {
    OrderWritten = orderWritten;
    // Only one message is kept. An unwritten order file wins over failed notes, and failed notes
    // win over an interruption.
    if (!orderWritten)
        Error = QString::fromUtf16(ProtectionTexts::OrderFileNotWritten) + orderFile;
    else if (!Failures.isEmpty())
        Error = QString::fromUtf16(ProtectionTexts::NotesNotConverted) +
                Failures.join(QStringLiteral(", "));
    else if (Interrupted)
        Error = QString::fromUtf16(ProtectionTexts::SwitchInterrupted);
    // Ok needs all three conditions, so a switch that converted some notes but failed one still
    // reports false.
    Ok = orderWritten && Failures.isEmpty() && !Interrupted;
}

// Only tests that the other-form file exists as a regular file. The callers first check that the
// file at Path itself is missing.
bool AlreadySwitched(const QString& path, bool on) {
    return QFileInfo((on ? CryPathOf(path) : RtfPathOf(path))).isFile();
}

// Returns the target path on success and an empty string on failure, so callers test isEmpty().
QString SwitchNoteFile(const QString& path, bool on) {
    const QString target = on ? CryPathOf(path) : RtfPathOf(path);
    return (on ? EncodeNoteFile(path, target) : DecodeNoteFile(path, target)) ? target : QString();
}

bool RowIsCry(const TLuMemTable& table, int row) {
    return hasForm(table, row, true);
}

// Stops at the first .cry row. An empty table gives false.
bool TableHasCry(const TLuMemTable& table) {
    for (int row = 0; row < table.RecordCount(); ++row)
        if (RowIsCry(table, row)) return true;
    return false;
}

TCryFlags ComputeCryFlags(const TLuMemTable& table, const QString& chapter,
                          bool notebookProtected) {
    // In a protected notebook both flags are true without scanning the table.
    if (notebookProtected) return {true, true};
    return {ChapterHasCry(table, chapter), TableHasCry(table)};
}

TProtectResult SwitchNoteProtection(TLuMemTable& table, int row, const TNotebookRef& notebook,
                                    bool on, const std::optional<QByteArray>& content) {
    TProtectResult r;
    // An out-of-range row yields an empty path and gets the same "no note selected" error as a row
    // without a file.
    const QString path =
        row >= 0 && row < table.RecordCount() ? NoteFilePath(notebook.Dir, table, row) : QString();
    if (path.isEmpty()) {
        r.Error = QString::fromUtf16(ProtectionTexts::NoNoteSelected);
        return r;
    }
    // Refused before any file is touched. Focus is still filled so the window's current note and
    // flags stay consistent.
    if (!on && notebook.Protected()) {
        r.Error = ProtectedNotebookError;
        focusRow(table, notebook, row, r);
        return r;
    }
    // Already in the asked form: Ok with Converted 0, and neither the files nor the order file are
    // touched.
    if (hasForm(table, row, on)) {
        r.Ok = true;
        focusRow(table, notebook, row, r);
        return r;
    }
    bool done = false;
    // With content, the new file is written from the editor's bytes rather than from the old file.
    // An old file that does not exist is simply not deleted.
    if (content) {
        const QString target = on ? CryPathOf(path) : RtfPathOf(path);
        done = WriteNewNote(target, *content);
        // One form only: when the old file cannot go, the new one goes again.
        if (done && QFileInfo::exists(path) && !DeleteFileLu(path, false)) {
            DeleteFileLu(target, false);
            done = false;
        }
    } else {
        // A path for which LeavesFolder holds is never converted and counts as a failure.
        done = !LeavesFolder(path, notebook.Dir) && !SwitchNoteFile(path, on).isEmpty();
    }
    // Ext changes only after the file switch succeeded. On failure Close is never called, so
    // OrderWritten stays false and the order file is left as it was.
    if (done) {
        table.SetValue(row, BkExtField, formExt(on));
        r.Converted = 1;
        writeOrder(table, notebook, r);
    } else {
        r.Failures.append(path);
        r.Error = QString::fromUtf16(ProtectionTexts::NoteNotConverted) + path;
    }
    focusRow(table, notebook, row, r);
    return r;
}

// Concerned rows are collected first so the progress count is fixed. For example, with three rows
// the calls are progress(1,3), (2,3), (3,3), and returning false at (2,3) leaves rows two and
// three untouched.
TProtectResult SwitchTableRows(TLuMemTable& table, const TNotebookRef& notebook, bool on,
                               const std::function<bool(int row)>& concerned, int focusRecid,
                               const TProtectProgress& progress) {
    TProtectResult r;
    QList<int> rows;
    for (int row = 0; row < table.RecordCount(); ++row)
        if (concerned(row)) rows.append(row);
    for (int i = 0; i < rows.size(); ++i) {
        if (progress && !progress(i + 1, int(rows.size()))) {
            r.Interrupted = true;
            break;
        }
        const int row = rows[i];
        // Rows already in the asked form are passed over without being counted.
        if (hasForm(table, row, on)) continue;
        const QString path = NoteFilePath(notebook.Dir, table, row);
        // This is the resume case: the old file is gone but the new form exists, so only Ext is
        // updated, and the row counts as converted.
        if (!path.isEmpty() && !QFileInfo(path).isFile() && AlreadySwitched(path, on)) {
            table.SetValue(row, BkExtField, formExt(on));
            ++r.Converted;
            continue;
        }
        // A row without a file is counted as Skipped and keeps its Ext.
        if (path.isEmpty() || !QFileInfo(path).isFile()) {
            ++r.Skipped;
            continue;
        }
        // On failure the row keeps its Ext and its path is listed in Failures.
        if (LeavesFolder(path, notebook.Dir) || SwitchNoteFile(path, on).isEmpty()) {
            r.Failures.append(path);
            continue;
        }
        table.SetValue(row, BkExtField, formExt(on));
        ++r.Converted;
    }
    // Written even after an interruption or failures, so the new Ext of every row converted so far
    // reaches the order file.
    writeOrder(table, notebook, r);
    focusRow(table, notebook, table.RowOfRecid(focusRecid), r);
    return r;
}

TProtectResult SwitchChapterProtection(TLuMemTable& table, const QString& chapter,
                                       const TNotebookRef& notebook, bool on, int focusRecid,
                                       const TProtectProgress& progress) {
    // Switching off in a protected notebook converts nothing and writes no order file. Ok stays
    // false.
    if (!on && notebook.Protected()) {
        TProtectResult r;
        r.Error = ProtectedNotebookError;
        focusRow(table, notebook, table.RowOfRecid(focusRecid), r);
        return r;
    }
    return SwitchTableRows(
        table, notebook, on,
        [&](int row) {
            // The chapter name is matched without regard to case.
            return table.Value(row, BkBookField).compare(chapter, Qt::CaseInsensitive) == 0;
        },
        focusRecid, progress);
}
