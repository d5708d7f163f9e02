#include "StoreOperation.h"

#include "FileUtils.h"
#include "OrderFile.h"
#include "PathUtils.h"
#include "StoreLayout.h"
#include "Store_Texts.h"
#include "TextUtils.h"

#include <QFileInfo>
#include <algorithm>

TNotebookRef TNotebookRef::Named(const QString& name) {
    return {name, NotebookFolder(name)};
}

TNotebookRef TNotebookRef::AtDir(const QString& dir) {
    const QString d = IncludeBackslash(dir);
    return {LastSubDirName(d), d};
}

bool TNotebookRef::IsValid() const {
    return IsSafeStoreName(Name) && !Dir.isEmpty();
}

QString TNotebookRef::OrderFile() const {
    return OrderFilePath(Dir);
}

bool TNotebookRef::Protected() const {
    return HasFlag(Dir, ProtectionMarkerName);
}

bool TNotebookRef::Descending() const {
    return HasFlag(Dir, DescendingFlagName);
}

QString TNotebookRef::NoteExt() const {
    return Protected() ? CryExt : RtfExt;
}

QString TNotebookRef::ChapterDir(const QString& chapter) const {
    return Dir + chapter + u'/';
}

QString ExistingChapterName(const TNotebookRef& notebook, const QString& chapter) {
    const QString found = ExistingPathNoCase(notebook.Dir + chapter);
    return found.isEmpty() ? chapter : QFileInfo(ExcludeBackslashes(found)).fileName();
}

bool AnyNoteExists(const TNotebookRef& notebook, const QStringList& lines) {
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString path = OrderLineToPath(notebook.Dir, lines[i]);
        if (!path.isEmpty() && QFileInfo(path).isFile()) return true;
    }
    return false;
}

void FocusAfterChapter(const TNotebookRef& notebook, const QStringList& lines,
                       const QString& chapter, TStoreResult& result) {
    const TLuMemTable table = ChapterTableOfLines(lines);
    const int next = TNoteTree(table, notebook.Descending()).FirstNoteOfNextChapter(chapter);
    result.Focus = next >= 0 ? NoteKeyOfRow(table, next) : TNoteKey();
    result.FocusLastRow = next < 0;
}

TStoreResult StoreFailure(const char16_t* text, const QString& value) {
    TStoreResult r;
    r.Error = FormatParams(QString::fromUtf16(text), value);
    return r;
}

bool WriteOrderResult(const QString& orderFile, const QStringList& lines, TStoreResult& result) {
    result.Ok = WriteOrderLines(orderFile, lines);
    if (!result.Ok) result.Error = StoreFailure(StoreTexts::ErrOrderFile, orderFile).Error;
    return result.Ok;
}

QStringList ChapterFolderNames(const TNotebookRef& notebook) {
    QStringList names;
    for (const QString& folder :
         ListFilesAs(TListMode::Folders, notebook.Dir, QStringLiteral("*.*")))
        names.append(QFileInfo(ExcludeBackslashes(folder)).fileName());
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return CompareStoreNames(a, b) < 0; });
    return names;
}
