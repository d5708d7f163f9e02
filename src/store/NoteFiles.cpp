/*
 * Chooses and writes note files in chapter folders. FreeNotePath picks a stem that is free under
 * the given extension and under both note extensions. It tries the toolbox's UniqueCopyName first
 * and falls back to its own copy-name loop. PlaceNoteFile and WriteNewNote use it to move,
 * re-encode or create notes. RemoveDirIfEmpty clears the folders that moves and deletes leave
 * behind.
 */
#include "NoteFiles.h"

#include "CryCodec.h"
#include "FileUtils.h"
#include "NoteFileConvert.h"
#include "PathUtils.h"
#include "StoreLayout.h"
#include "TextCodec.h"
#include "TextUtils.h"
#include "Toolbox_Texts.h"

#include <QDir>
#include <QFileInfo>

namespace {
bool stemFree(const QString& dir, const QString& stem, const QString& ext) {
    // All three extensions are checked without regard to case: for "Idea" with .rtf, an existing
    // "idea.CRY" makes the stem taken.
    for (const QString& e : {ext, RtfExt, CryExt})
        if (!ExistingPathNoCase(dir + stem + e).isEmpty()) return false;
    return true;
}
} // namespace

QString FreeNotePath(const QString& chapterDir, const QString& stem, const QString& ext) {
    const QString dir = IncludeBackslash(chapterDir);
    const QString lowerExt = ext.toLower();
    // The toolbox's choice, when it is free with the other note extension too.
    const QString first = ExtractNameNoExt(UniqueCopyName(dir + stem + lowerExt));
    // The toolbox's proposal is used only after stemFree has checked it against all three
    // extensions.
    if (stemFree(dir, first, lowerExt)) return dir + first + lowerExt;
    // Otherwise the first copy name free with both extensions, in the toolbox's naming.
    QString base = stem;
    const QString copy = QString::fromUtf16(ToolboxTexts::CopySuffix);
    const qsizetype cut = base.indexOf(copy);
    // An existing copy suffix is cut first, so "Plan - Copie" leads to "Plan - Copie (2)" rather
    // than a second suffix.
    if (cut >= 0) base.truncate(cut);
    if (stemFree(dir, base + copy, lowerExt)) return dir + base + copy + lowerExt;
    // The loop has no upper bound and ends only when a free name is found.
    for (int n = 2;; ++n) {
        const QString candidate =
            base + FormatParams(QString::fromUtf16(ToolboxTexts::CopySuffixNumbered), n);
        if (stemFree(dir, candidate, lowerExt)) return dir + candidate + lowerExt;
    }
}

QString PlaceNoteFile(const QString& source, const QString& destChapterDir, const QString& stem,
                      bool toCry) {
    // Returns empty at once, with nothing moved, when the source is not a file or the destination
    // folder cannot be made.
    if (!QFileInfo(source).isFile() || !QDir().mkpath(destChapterDir)) return {};
    const QString ext = ExtractExt(source);
    const QString name = stem.isEmpty() ? ExtractNameNoExt(source) : stem;
    // Only an .rtf source is re-encoded; any other extension, .cry included, is moved as it is.
    if (toCry && ext == RtfExt) {
        const QString dest = FreeNotePath(destChapterDir, name, CryExt);
        return EncodeNoteFile(source, dest) ? dest : QString();
    }
    QString dest = FreeNotePath(destChapterDir, name, ext);
    return MoveFileLu(source, dest, false, false) ? dest : QString();
}

bool WriteNewNote(const QString& path, const QByteArray& content) {
    // Refuses to write when a file of that name exists in any case.
    if (!ExistingPathNoCase(path).isEmpty()) return false;
    const bool cry = ExtractExt(path) == CryExt;
    return WriteFileAtomic(path, cry ? CryEncode(content) : content);
}

bool RemoveDirIfEmpty(const QString& dir) {
    // Hidden and system entries count, so a folder that holds only such files is kept.
    if (!QFileInfo(dir).isDir() ||
        !QDir(dir).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        return false;
    return DeleteDirLu(dir, false);
}
