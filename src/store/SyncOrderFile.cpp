#include "SyncOrderFile.h"

#include "FileUtils.h"
#include "NoteFileConvert.h"
#include "NoteFiles.h"
#include "OrderFile.h"
#include "PathUtils.h"
#include "StoreLayout.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {
// Of "x.cry" and its "x.rtf", the one that Mode does not keep goes to the trash.
void removeTwins(const QString& dir, TSyncMode mode, TSyncResult& result) {
    for (const QString& cry : ListFiles(dir, QStringLiteral("*.cry"), true)) {
        const QString rtf = ExistingPathNoCase(RtfPathOf(cry));
        if (rtf.isEmpty()) continue;
        const QDateTime cryDate = FileDateLu(cry);
        const QDateTime rtfDate = FileDateLu(rtf);
        const bool keepCry =
            mode == TSyncMode::AfterRestore ? cryDate < rtfDate : cryDate >= rtfDate;
        const QString loser = keepCry ? rtf : cry;
        if (DeleteFileLu(loser, true))
            ++result.TwinsRemoved;
        else
            result.Failures.append(loser);
    }
}

bool IsNoteFileName(const QString& name) {
    return name.endsWith(RtfExt, Qt::CaseInsensitive) || name.endsWith(CryExt, Qt::CaseInsensitive);
}

// One walk of the notebook and one comparison with its lines: true when the synchronisation
// has nothing to do. Every line is the very line of a plain note file (so that the file's own
// line is there); every note file is a plain file directly inside a chapter folder, with a
// lower-case extension, named by a line, and has no twin of the other form; a protected
// notebook holds no unprotected note.
bool IsInSync(const QString& dir, const QStringList& lines, bool isProtected) {
    QHash<QString, bool> files; // note files, relative -> named by a line
    files.reserve(lines.size());
    QStringList rtf, cry;
    bool plain = true;
    WalkFiles(dir, [&](const QString& relative, bool isLink) {
        if (!plain || !IsNoteFileName(relative)) return;
        const bool isRtf = relative.endsWith(RtfExt);
        plain = !isLink && relative.count(u'/') == 1 && (isRtf || relative.endsWith(CryExt));
        files.insert(relative, false);
        (isRtf ? rtf : cry).append(relative);
    });
    if (!plain || (isProtected && !rtf.isEmpty())) return false;
    qsizetype named = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString path = OrderLineToPath(dir, lines[i]);
        if (path.isEmpty() || lines[i].count(u';') != 2) return false;
        const auto file = files.find(path.mid(dir.size()));
        if (file == files.end()) return false;
        if (!file.value()) ++named;
        file.value() = true;
    }
    if (named != files.size()) return false;
    if (rtf.isEmpty() || cry.isEmpty()) return true;
    QSet<QString> folded;
    for (const QString& file : rtf)
        folded.insert(file.toCaseFolded());
    for (const QString& file : cry)
        if (folded.contains((file.chopped(CryExt.size()) + RtfExt).toCaseFolded())) return false;
    return true;
}

// Deletes the folders between Path's folder and the notebook folder that are left empty.
void removeEmptyParents(const QString& notebookDir, const QString& path) {
    QString dir = ExtractDir(path);
    while (dir.size() > notebookDir.size() && dir.startsWith(notebookDir)) {
        if (!RemoveDirIfEmpty(dir)) break;
        dir = ParentDir(dir);
    }
}
} // namespace

TSyncResult SyncOrderFile(const TNotebookRef& notebook, TSyncMode mode) {
    TSyncResult result;
    const QString dir = IncludeBackslash(QDir::cleanPath(QDir(notebook.Dir).absolutePath()));
    if (!QFileInfo(dir).isDir()) return result;
    const QString orderFile = OrderFilePath(dir);
    const bool isProtected = HasFlag(dir, ProtectionMarkerName);

    QStringList lines = ReadOrderLinesOrHeader(orderFile);
    if (IsInSync(dir, lines, isProtected)) {
        result.Written = UpdateOrderLines(orderFile, lines);
        return result;
    }
    removeTwins(dir, mode, result);

    // Lines, from the last up; the header is never tested.
    for (qsizetype i = lines.size() - 1; i >= 1; --i) {
        QString path = OrderLineToPath(dir, lines[i]);
        if (!path.isEmpty() && !QFileInfo(path).isFile()) {
            // A protection switch stopped half-way: the line follows the note's other form.
            const QString twin = OtherFormPath(path);
            if (!twin.isEmpty() && QFileInfo(twin).isFile()) {
                path = twin;
                lines[i] = NoteFileOrderLine(twin);
            }
        }
        if (path.isEmpty() || !QFileInfo(path).isFile()) {
            lines.removeAt(i);
            ++result.Dropped;
            continue;
        }
        if (isProtected && ExtractExt(path) == RtfExt) {
            const QString cry = CryPathOf(path);
            if (!LeavesFolder(path, dir) && EncodeNoteFile(path, cry)) {
                lines[i] = NoteFileOrderLine(cry);
                ++result.Converted;
            } else {
                result.Failures.append(path);
            }
        }
    }

    QSet<QString> known;
    known.reserve(lines.size());
    for (qsizetype i = 1; i < lines.size(); ++i)
        known.insert(lines[i].toCaseFolded());

    for (const QString& found : ListFiles(dir, QStringLiteral("*.rtf;*.cry"), true)) {
        // A link to a file elsewhere is neither listed nor moved.
        if (LeavesFolder(found, dir)) continue;
        QString path = found;
        const int depth = int(QDir(dir).relativeFilePath(path).count(u'/'));
        if (depth != 1) {
            // Not directly in a chapter folder: into the chapter named after its folder.
            const QString chapter = LastSubDirName(path);
            path = IsSafeStoreName(chapter)
                       ? PlaceNoteFile(found, dir + chapter + u'/', QString(), isProtected)
                       : QString();
            if (path.isEmpty()) {
                result.Failures.append(found);
                continue;
            }
            ++result.Relocated;
            if (ExtractExt(path) != ExtractExt(found)) ++result.Converted;
            removeEmptyParents(dir, found);
        } else if (!path.endsWith(ExtractExt(path))) {
            QString lowerName = ExtractNameNoExt(path) + ExtractExt(path);
            if (!RenameFileLu(path, lowerName, true)) {
                result.Failures.append(found);
                continue;
            }
            path = lowerName;
        }
        QString line = NoteFileOrderLine(path);
        if (QDir::cleanPath(OrderLineToPath(dir, line)) != QDir::cleanPath(path)) {
            // A name that no order line can hold (e.g. with ';'): left alone.
            result.Failures.append(path);
            continue;
        }
        if (known.contains(line.toCaseFolded())) continue;
        if (isProtected && ExtractExt(path) == RtfExt) {
            const QString cry = CryPathOf(path);
            if (EncodeNoteFile(path, cry)) {
                line = NoteFileOrderLine(cry);
                ++result.Converted;
            } else {
                result.Failures.append(path);
            }
        }
        lines.append(line);
        known.insert(line.toCaseFolded());
        ++result.Appended;
    }

    result.Written = UpdateOrderLines(orderFile, lines);
    return result;
}
