#include "SyncOrderFile.h"

#include "CaseKey.h"
#include "FileUtils.h"
#include "NoteFileConvert.h"
#include "NoteFiles.h"
#include "NoteWalk.h"
#include "OrderFile.h"
#include "PathUtils.h"
#include "StoreLayout.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>

namespace {
QString RelativeTo(const QString& dir, const QString& path) {
    return path.startsWith(dir) ? path.mid(dir.size()) : QString();
}

// Of "x.cry" and its "x.rtf", whether Mode keeps the .cry.
bool keepsCry(const QString& cry, const QString& rtf, TSyncMode mode) {
    const QDateTime cryDate = FileDateLu(cry);
    const QDateTime rtfDate = FileDateLu(rtf);
    return mode == TSyncMode::AfterRestore ? cryDate < rtfDate : cryDate >= rtfDate;
}

// Of a note file and its Twin in the other form, none listed: true when the twin is the one
// a normal synchronisation would keep.
bool twinFirst(const QString& path, const QString& twin) {
    const bool isCry = ExtractExt(path).compare(CryExt, Qt::CaseInsensitive) == 0;
    return keepsCry(isCry ? path : twin, isCry ? twin : path, TSyncMode::Normal) != isCry;
}

// Of "x.cry" and its "x.rtf", the one that Mode does not keep goes to the trash.
void removeTwins(const QString& dir, TSyncMode mode, TNoteFiles& files, TSyncResult& result) {
    for (const QString& relative : files.Cry) {
        const QString cry = dir + relative;
        const QString rtf = ExistingPathNoCase(RtfPathOf(cry));
        if (rtf.isEmpty()) continue;
        const QString loser = keepsCry(cry, rtf, mode) ? rtf : cry;
        if (DeleteFileLu(loser, true)) {
            files.Plain.remove(RelativeTo(dir, loser));
            ++result.TwinsRemoved;
        } else {
            result.Failures.append(loser);
        }
    }
}

// True when the synchronisation has nothing to do (one comparison with the walked files).
// Every line is the very line of a plain note file (so that the file's own line is there);
// every note file is a plain file directly inside a chapter folder, with a lower-case
// extension, named by a line, and has no twin of the other form; a protected notebook holds
// no unprotected note.
bool IsInSync(const QString& dir, const QStringList& lines, bool isProtected,
              const TNoteFiles& notes) {
    // Each line names one file at most: fewer lines than files leave some unnamed.
    if (!notes.Links.isEmpty() || lines.size() - 1 < notes.Plain.size()) return false;
    QHash<QString, bool> files; // note files, relative -> named by a line
    files.reserve(notes.Plain.size());
    QStringList rtf;
    for (const QString& relative : notes.Plain) {
        const bool isRtf = relative.endsWith(RtfExt);
        if (relative.count(u'/') != 1 || !(isRtf || relative.endsWith(CryExt))) return false;
        if (isRtf) {
            if (isProtected) return false;
            rtf.append(relative);
        }
        files.insert(relative, false);
    }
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
    if (rtf.isEmpty() || notes.Cry.isEmpty()) return true;
    QSet<QString> folded;
    for (const QString& file : rtf)
        folded.insert(file.toCaseFolded());
    for (const QString& file : notes.Cry)
        if (folded.contains((file.chopped(CryExt.size()) + RtfExt).toCaseFolded())) return false;
    return true;
}

// The note files still to look at once the lines are settled, in the order a recursive
// ListFiles gives (folder by folder, names without regard to case). A note file named by its
// very line among Lines (plain, directly in its chapter folder, lower-case extension) needs
// nothing and is left out. The notebook folder itself is listed; a chapter folder holding only
// plain files gives the others from the walk, one holding links or deeper files is listed.
QStringList FilesToList(const QString& dir, const TNoteFiles& notes, const QSet<QString>& lines) {
    const QString mask = QStringLiteral("*.rtf;*.cry");
    struct TFolder {
        QStringList Names; // relative
        bool List = false;
    };
    QHash<QString, TFolder> folders;
    for (const QString& relative : notes.Links)
        if (const qsizetype slash = relative.indexOf(u'/'); slash > 0)
            folders[relative.left(slash)].List = true;
    for (const QString& relative : notes.Plain) {
        const qsizetype slash = relative.indexOf(u'/');
        if (slash <= 0) continue;
        if (relative.indexOf(u'/', slash + 1) >= 0) {
            folders[relative.left(slash)].List = true;
            continue;
        }
        // Its own line, built as NoteFileOrderLine does; found among Lines, it names this very
        // file when the name holds no ';' (which the line would lose).
        const qsizetype dot = relative.size() - RtfExt.size();
        if ((relative.endsWith(RtfExt) || relative.endsWith(CryExt)) && !relative.contains(u';')) {
            QString line = relative;
            line[slash] = u';';
            line.insert(dot, u';');
            if (lines.contains(line)) continue;
        }
        folders[relative.left(slash)].Names.append(relative);
    }
    QStringList files = ListFiles(dir, mask, false);
    if (folders.isEmpty()) return files;
    const QStringList subs =
        QDir(dir).entryList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDir::Name | QDir::IgnoreCase);
    for (const QString& sub : subs) {
        const auto folder = folders.find(sub);
        if (folder == folders.end()) continue;
        if (folder->List) {
            files += ListFiles(dir + sub + u'/', mask, true);
            continue;
        }
        QStringList& names = folder->Names;
        std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
            const int c = a.compare(b, Qt::CaseInsensitive);
            return c != 0 ? c < 0 : a < b;
        });
        for (const QString& relative : names)
            files.append(dir + relative);
    }
    return files;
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
    return SyncOrderFile(
        notebook, mode,
        WalkNoteFiles(IncludeBackslash(QDir::cleanPath(QDir(notebook.Dir).absolutePath()))));
}

TSyncResult SyncOrderFile(const TNotebookRef& notebook, TSyncMode mode, TNoteFiles notes) {
    TSyncResult result;
    const QString dir = IncludeBackslash(QDir::cleanPath(QDir(notebook.Dir).absolutePath()));
    if (!QFileInfo(dir).isDir()) return result;
    const QString orderFile = OrderFilePath(dir);
    const bool isProtected = HasFlag(dir, ProtectionMarkerName);

    QStringList lines = ReadOrderLinesOrHeader(orderFile);
    if (IsInSync(dir, lines, isProtected, notes)) {
        result.Written = UpdateOrderLines(orderFile, lines);
        return result;
    }
    const bool keepBoth = mode == TSyncMode::KeepBoth;
    if (!keepBoth) removeTwins(dir, mode, notes, result);
    // A file that went (a twin, a note converted below) leaves the plain files.
    QSet<QString>& plain = notes.Plain;
    const auto relativeOf = [&dir](const QString& path) { return RelativeTo(dir, path); };
    const auto isFile = [&](const QString& path) {
        return !path.isEmpty() && (plain.contains(relativeOf(path)) || QFileInfo(path).isFile());
    };

    // Lines, from the last up; the header is never tested.
    for (qsizetype i = lines.size() - 1; i >= 1; --i) {
        QString path = OrderLineToPath(dir, lines[i]);
        bool present = isFile(path);
        if (!path.isEmpty() && !present) {
            // A protection switch stopped half-way: the line follows the note's other form.
            const QString twin = OtherFormPath(path);
            if (!twin.isEmpty() && QFileInfo(twin).isFile()) {
                path = twin;
                lines[i] = NoteFileOrderLine(twin);
                present = true;
            }
        }
        if (!present) {
            lines.removeAt(i);
            ++result.Dropped;
            continue;
        }
        if (isProtected && ExtractExt(path) == RtfExt) {
            const QString cry = CryPathOf(path);
            if (!LeavesFolder(path, dir) && EncodeNoteFile(path, cry)) {
                plain.remove(relativeOf(path));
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
        known.insert(ToCaseFoldedFast(lines[i]));

    // KeepBoth: a note file's other form among the walked ones, without regard to case. The
    // .cry files are few; the folded names of all the others are gathered only when a .cry
    // is looked at.
    QHash<QString, QString> foldedCry;
    QHash<QString, QString> foldedAll;
    const auto twinOf = [&](const QString& path) {
        const bool isCry = ExtractExt(path).compare(CryExt, Qt::CaseInsensitive) == 0;
        QHash<QString, QString>& folded = isCry ? foldedAll : foldedCry;
        if (folded.isEmpty())
            for (const QString& relative :
                 isCry ? QList<QString>(plain.begin(), plain.end()) : notes.Cry)
                folded.insert(ToCaseFoldedFast(relative), relative);
        const auto twin = folded.constFind(ToCaseFoldedFast(relativeOf(OtherFormPath(path))));
        return twin == folded.cend() ? QString() : dir + *twin;
    };
    for (const QString& found :
         FilesToList(dir, notes, QSet<QString>(lines.begin() + 1, lines.end()))) {
        // A link to a file elsewhere is neither listed nor moved.
        QString relative = relativeOf(found);
        if (!plain.contains(relative) && LeavesFolder(found, dir)) continue;
        if (relative.isEmpty()) relative = QDir(dir).relativeFilePath(found);
        QString path = found;
        const int depth = int(relative.count(u'/'));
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
        if (known.contains(ToCaseFoldedFast(line))) continue;
        // The twin of a note that keeps its line (or that gets it) stays on disk unlisted.
        if (keepBoth) {
            const QString twin = twinOf(path);
            if (!twin.isEmpty() && (known.contains(ToCaseFoldedFast(NoteFileOrderLine(twin))) ||
                                    twinFirst(path, twin)))
                continue;
        }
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
        known.insert(ToCaseFoldedFast(line));
        ++result.Appended;
    }

    result.Written = UpdateOrderLines(orderFile, lines);
    return result;
}
