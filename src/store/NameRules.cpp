/*
 * Applies the name rules of the store's dialogs to cleaned text. Each *Ok function cleans the text
 * with CleanTypedName and requires a usable name. It then compares the result without regard to
 * case with the old name and with entries on disk: BasesDir, ArchiveDir, or a notebook or chapter
 * folder. Notebook names are also checked against the reserved list. The date helpers format a
 * date in French, capitalise each word and drop the full stops to give chapter and note names.
 */
#include "NameRules.h"

#include "PathUtils.h"
#include "ProgramFolders.h"
#include "StoreLayout.h"
#include "Store_Texts.h"
#include "TextUtils.h"

#include <QLocale>

namespace {
// A cleaned name that can become a file or folder name.
bool usable(const QString& name) {
    // A text that cleans down to nothing fails here: ". ." loses its dots, and the remaining " "
    // is trimmed to "".
    return !name.isEmpty() && IsSafeStoreName(name);
}

QString chapterDir(const QString& notebookDir, const QString& chapter) {
    // The folder of Chapter inside notebookDir, ending with a separator.
    return IncludeBackslash(notebookDir) + chapter + u'/';
}
} // namespace

QString StoreForbiddenChars() {
    // The toolbox's forbidden set plus the full stop; for example, "v1.2" becomes "v12".
    return ForbiddenNameChars() + u'.';
}

QString CleanTypedName(const QString& text) {
    // Stripping comes before trimming, so "a ." becomes "a " and then "a".
    return TrimLu(StripChars(text, StoreForbiddenChars()));
}

bool IsReservedNotebookName(const QString& name) {
    // Names of the whole-base backups, of the user manual and of the program's own folders.
    const QStringList reserved = {QString::fromUtf16(StoreTexts::WholeBaseBackup),
                                  QString::fromUtf16(StoreTexts::WholeBase),
                                  QString::fromUtf16(StoreTexts::UserManual),
                                  LastDirName(BasesDir()),
                                  LastDirName(ArchiveDir()),
                                  LastDirName(DatasDir()),
                                  LastDirName(HelpDir()),
                                  LastDirName(PrintDir()),
                                  LastDirName(TempDir()),
                                  QStringLiteral("Backups"),
                                  QStringLiteral("Manual"),
                                  QStringLiteral("AppSkins")};
    // SameTextLu compares without regard to case, so "backups" is reserved just as "Backups" is.
    for (const QString& r : reserved)
        if (SameTextLu(name, r)) return true;
    return false;
}

namespace {
// A cleaned name no notebook, archive or reserved name takes.
bool notebookNameFree(const QString& name) {
    if (!usable(name) || IsReservedNotebookName(name)) return false;
    // An archived notebook keeps its name: "Work" is refused while ArchiveDir holds "work.hzp".
    if (EntryExistsNoCase(ArchiveDir(), name + QStringLiteral(".hzp"))) return false;
    return !NameOrStemTaken(BasesDir(), name);
}
} // namespace

bool NewNotebookNameOk(const QString& text) {
    return notebookNameFree(CleanTypedName(text));
}

bool RenameNotebookNameOk(const QString& oldName, const QString& text) {
    const QString name = CleanTypedName(text);
    // A change of case alone is refused: renaming "Work" to "WORK" fails on this comparison.
    return !SameTextLu(name, oldName) && notebookNameFree(name);
}

bool NewChapterNamesOk(const QString& notebookDir, const QString& chapter, const QString& note) {
    const QString c = CleanTypedName(chapter);
    // The note is only checked for being usable; the chapter folder must not exist yet, so the
    // note's file cannot clash with anything.
    return usable(c) && usable(CleanTypedName(note)) && !EntryExistsNoCase(notebookDir, c);
}

bool RenameChapterNameOk(const QString& notebookDir, const QString& oldName, const QString& text) {
    const QString name = CleanTypedName(text);
    return usable(name) && !SameTextLu(name, oldName) && !EntryExistsNoCase(notebookDir, name);
}

bool NewNoteNamesOk(const QString& notebookDir, const QString& chapter, const QString& note) {
    const QString c = CleanTypedName(chapter);
    const QString n = CleanTypedName(note);
    // Unlike NewChapterNamesOk, the chapter may already exist; only the note has to be free inside
    // that chapter's folder.
    return usable(c) && usable(n) && !NameOrStemTaken(chapterDir(notebookDir, c), n);
}

bool RenameNoteNameOk(const QString& notebookDir, const QString& chapter, const QString& oldName,
                      const QString& text) {
    const QString n = CleanTypedName(text);
    return usable(n) && !SameTextLu(n, oldName) &&
           !NameOrStemTaken(chapterDir(notebookDir, chapter), n);
}

bool MoveToChapterNameOk(const QString& text, const QString& currentNotebook) {
    const QString name = CleanTypedName(text);
    // There is no disk check, because an existing chapter is a valid place to move the note to.
    return usable(name) && !SameTextLu(name, currentNotebook);
}

namespace {
QString dateName(const QDate& date, const QString& format) {
    // A fixed French locale gives the same month and day names whatever the system language.
    const QString text = QLocale(QLocale::French, QLocale::France).toString(date, format);
    // CAPMOT capitalises each word; the full stops of abbreviated names are then removed, so the
    // name already passes StoreForbiddenChars.
    return StripChars(TransformText(QStringLiteral("CAPMOT"), text), QStringLiteral("."));
}
} // namespace

QString DateChapterName(const QDate& date) {
    return dateName(date, QStringLiteral("( yyyy-MM )  MMMM yyyy"));
}

QString DateNoteName(const QDate& date) {
    return dateName(date, QStringLiteral("( yyyy-MM-dd )  ddd d MMM yyyy"));
}

bool IsUserManual(const QString& notebookName) {
    return SameTextLu(notebookName, QString::fromUtf16(StoreTexts::UserManual));
}
