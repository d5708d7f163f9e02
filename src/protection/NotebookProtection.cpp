/*
 * Switches the protection of a whole notebook. The marker is changed first by switchMarker, and
 * its failure stops everything. The notes are then converted either on the open notebook's table,
 * through SwitchTableRows with every row concerned, or on the lines of the order file, whose last
 * field receives the new extension. finish closes the switch: it puts the marker back after an
 * interruption, or, when switching on, makes the settings forget the notebook. NotebookSwitchTexts
 * supplies the progress title and final message with the name filled in.
 */
#include "NotebookProtection.h"

#include "NameRules.h"
#include "OrderFile.h"
#include "PathUtils.h"
#include "Protection_Texts.h"
#include "StoreLayout.h"
#include "TextUtils.h"

#include <QFileInfo>

namespace {

// The marker first: when it cannot be changed nothing else is. False when the switch must
// not go on.
bool switchMarker(const TNotebookRef& notebook, bool on, TNotebookProtectResult& r) {
    using namespace ProtectionTexts;
    // The user manual is refused only when switching on. Refused then tells the caller that the
    // Error is a warning.
    if (on && IsUserManual(notebook.Name)) {
        r.Refused = true;
        r.Error = QString::fromUtf16(UserManualRefused);
    } else if (!notebook.IsValid() || !QFileInfo(notebook.Dir).isDir()) {
        r.Error = QString::fromUtf16(NotebookNotFound) + notebook.Dir;
    } else if (!(on ? SetFlag(notebook.Dir, ProtectionMarkerName)
                    : ClearFlag(notebook.Dir, ProtectionMarkerName))) {
        r.Error = QString::fromUtf16(MarkerNotChanged) + notebook.Dir;
    }
    // Read back after the attempt, so it reflects the marker on disk whether or not the change
    // succeeded. It is false for an invalid notebook.
    r.Protected = notebook.IsValid() && notebook.Protected();
    // The switch continues only when none of the three branches set an error.
    return r.Error.isEmpty();
}

// The end of a switch. An interrupted one puts the marker back as it was, so that the same
// command completes it; only a protected notebook stops being named in the settings.
void finish(const TNotebookRef& notebook, bool on, bool passwordDefined,
            TNotebookProtectResult& r) {
    // An interrupted switch reverts the marker and leaves the settings alone. A failed revert is
    // appended on a new line to the interruption text that Close already set.
    if (r.Interrupted) {
        if (!(on ? ClearFlag(notebook.Dir, ProtectionMarkerName)
                 : SetFlag(notebook.Dir, ProtectionMarkerName)))
            r.Error += u'\n' + QString::fromUtf16(ProtectionTexts::MarkerNotChanged) + notebook.Dir;
        r.Protected = notebook.Protected();
        return;
    }
    // Switching off leaves the settings untouched.
    if (!on) return;
    const TForgetResult f = ForgetNotebookInSettings(notebook.Name, passwordDefined);
    r.BaseCleared = f.BaseCleared;
    r.DefaultCleared = f.DefaultCleared;
}

// The line with its last field replaced by Ext.
QString withExt(const QString& line, const QString& ext) {
    // Keeps everything up to and including the last ';'. For example, "a;b;old" with E gives
    // "a;b;E". A line without ';' gives lastIndexOf -1 + 1 = 0, so the whole line becomes Ext.
    return line.left(line.lastIndexOf(u';') + 1) + ext;
}
} // namespace

// Both texts receive the notebook name in place of §0.
TNotebookSwitchTexts NotebookSwitchTexts(const QString& name, bool on) {
    using namespace ProtectionTexts;
    return {
        FormatParams(QString::fromUtf16(on ? ProgressProtectNotebook : ProgressUnprotectNotebook),
                     name),
        FormatParams(QString::fromUtf16(on ? DoneProtectNotebook : DoneUnprotectNotebook), name)};
}

TNotebookProtectResult SwitchOpenNotebookProtection(TLuMemTable& table,
                                                    const TNotebookRef& notebook, bool on,
                                                    int focusRecid, bool passwordDefined,
                                                    const TProtectProgress& progress) {
    TNotebookProtectResult r;
    if (!switchMarker(notebook, on, r)) return r;
    // Assigns only the TProtectResult part, so Refused and Protected, set by switchMarker, are
    // kept.
    static_cast<TProtectResult&>(r) = SwitchTableRows(
        table, notebook, on, [](int) { return true; }, focusRecid, progress);
    // Runs after SwitchTableRows has already closed the result, so Interrupted and its message are
    // in place.
    finish(notebook, on, passwordDefined, r);
    return r;
}

TNotebookProtectResult SwitchNotebookProtection(const TNotebookRef& notebook, bool on,
                                                bool passwordDefined,
                                                const TProtectProgress& progress) {
    TNotebookProtectResult r;
    if (!switchMarker(notebook, on, r)) return r;
    const QString orderFile = notebook.OrderFile();
    QStringList lines;
    const bool haveOrder = ReadOrderLines(orderFile, lines);
    const QString from = on ? RtfExt : CryExt;
    const int count = int(lines.size()) - 1;
    for (int i = 1; i < lines.size(); ++i) {
        if (progress && !progress(i, count)) {
            r.Interrupted = true;
            break;
        }
        const QString path = OrderLineToPath(notebook.Dir, lines[i]);
        // Lines whose note has an extension other than the source form are left as they are. An
        // empty path falls through and is counted as Skipped.
        if (!path.isEmpty() && ExtractExt(path).compare(from, Qt::CaseInsensitive) != 0) continue;
        // This is the resume case: the source file is gone and the target form exists, so only the
        // line's extension is updated.
        if (!path.isEmpty() && !QFileInfo(path).isFile() && AlreadySwitched(path, on)) {
            lines[i] = withExt(lines[i], on ? CryExt : RtfExt);
            ++r.Converted;
            continue;
        }
        if (path.isEmpty() || !QFileInfo(path).isFile()) {
            ++r.Skipped;
            continue;
        }
        // A note reached through a link to elsewhere is not the notebook's to convert.
        const QString target =
            LeavesFolder(path, notebook.Dir) ? QString() : SwitchNoteFile(path, on);
        if (target.isEmpty()) {
            r.Failures.append(path);
            continue;
        }
        // The new extension is taken from the path SwitchNoteFile actually returned.
        lines[i] = withExt(lines[i], ExtractExt(target));
        ++r.Converted;
    }
    // A missing order file counts as written, so the switch can still be Ok with only the marker
    // changed.
    r.Close(!haveOrder || WriteOrderLines(orderFile, lines), orderFile);
    finish(notebook, on, passwordDefined, r);
    return r;
}
