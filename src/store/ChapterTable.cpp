#include "ChapterTable.h"

#include "FileUtils.h"
#include "OrderFile.h"
#include "PathUtils.h"
#include "StoreLayout.h"

#include <QCollator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <unordered_map>

TLuMemTable MakeChapterTable() {
    return TLuMemTable({{BkBook, 128}, {BkPage, 128}, {BkExt, 32}});
}

TLuMemTable ChapterTableOfLines(const QStringList& lines) {
    TLuMemTable table = MakeChapterTable();
    table.AppendLines(lines, u';');
    return table;
}

TNoteKey NoteKeyOfRow(const TLuMemTable& table, int row) {
    return {table.Value(row, BkBookField), table.Value(row, BkPageField),
            table.Value(row, BkExtField)};
}

bool NoteKeyNamesFile(const TNoteKey& key) {
    return IsSafeStoreName(key.Book) && !key.Page.trimmed().isEmpty() &&
           IsSafeStoreName(key.Page + key.Ext);
}

QString NoteFilePath(const QString& notebookDir, const TNoteKey& key) {
    if (!NoteKeyNamesFile(key)) return {};
    QString dir = notebookDir;
    if (!dir.endsWith(u'/')) dir += u'/';
    return dir + key.Book + u'/' + key.Page + key.Ext;
}

QString NoteFilePath(const QString& notebookDir, const TLuMemTable& table, int row) {
    return NoteFilePath(notebookDir, NoteKeyOfRow(table, row));
}

namespace {
// Which note files exist, one folder listing per chapter instead of one query per note. A
// name the listing does not hold exactly is asked to the file system, which decides on
// case-insensitive systems.
class TFileChecker {
public:
    explicit TFileChecker(const QString& notebookDir) : dir_(notebookDir) {}
    bool Exists(const TNoteKey& key) {
        // Order files list a chapter's notes together: most lookups hit the chapter before.
        if (!last_ || lastBook_ != key.Book) {
            auto it = listed_.find(key.Book);
            if (it == listed_.end())
                it = listed_.emplace(key.Book, FileNamesIn(dir_ + key.Book)).first;
            last_ = &it->second;
            lastBook_ = key.Book;
        }
        const QString name = key.Page + key.Ext;
        return last_->contains(QFile::encodeName(name)) ||
               QFileInfo(dir_ + key.Book + u'/' + name).isFile();
    }

private:
    QString dir_;
    // Node-based: the address of a listed set stays valid while others are added.
    std::unordered_map<QString, QSet<QByteArray>> listed_;
    const QSet<QByteArray>* last_ = nullptr;
    QString lastBook_;
};
} // namespace

TChapterTableLoad LoadChapterTable(TLuMemTable& table, const QString& notebookDir,
                                   const QString& orderFile, bool writeBack) {
    TChapterTableLoad result;
    result.ReadOk = OpenTableFile(table, orderFile, u';');
    if (!result.ReadOk) {
        // Closed, so that nothing writes the order back from an empty table.
        table.Close();
        return result;
    }
    TFileChecker files(IncludeBackslash(notebookDir));
    QList<int> missing;
    int fixed = 0;
    for (int row = 0; row < table.RecordCount(); ++row) {
        TNoteKey key = NoteKeyOfRow(table, row);
        const bool named = NoteKeyNamesFile(key);
        bool present = named && files.Exists(key);
        if (named && !present) {
            // A protection switch stopped half-way: the note is there in its other form.
            key.Ext = OtherNoteExt(key.Ext);
            if (!key.Ext.isEmpty() && files.Exists(key)) {
                table.SetValue(row, BkExtField, key.Ext);
                ++fixed;
                present = true;
            }
        }
        if (!present)
            missing.append(row);
        else if (key.Ext.compare(CryExt, Qt::CaseInsensitive) == 0)
            result.HasCry = true;
    }
    for (qsizetype i = missing.size() - 1; i >= 0; --i)
        table.Remove(missing[i]);
    result.Dropped = int(missing.size());
    if ((result.Dropped > 0 || fixed > 0) && writeBack)
        result.Rewritten = WriteOrderLines(orderFile, table.ToLines(u';'));
    return result;
}

int LocateNote(const TLuMemTable& table, const QString& chapter, const QString& page,
               const QString& ext) {
    if (chapter.trimmed().isEmpty()) return -1;
    const bool usePage = !page.trimmed().isEmpty();
    const bool useExt = usePage && !ext.trimmed().isEmpty();
    for (int row = 0; row < table.RecordCount(); ++row) {
        if (table.Value(row, BkBookField).compare(chapter, Qt::CaseInsensitive) != 0) continue;
        if (usePage && table.Value(row, BkPageField).compare(page, Qt::CaseInsensitive) != 0)
            continue;
        if (useExt && table.Value(row, BkExtField).compare(ext, Qt::CaseInsensitive) != 0) continue;
        return table.Recid(row);
    }
    return -1;
}

bool ChapterHasCry(const TLuMemTable& table, const QString& chapter) {
    for (int row = 0; row < table.RecordCount(); ++row)
        if (table.Value(row, BkBookField) == chapter &&
            table.Value(row, BkExtField).compare(CryExt, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

int CompareStoreNames(const QString& a, const QString& b) {
    static const QCollator collator = [] {
        QCollator c{QLocale(QLocale::French, QLocale::France)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    const int r = collator.compare(a, b);
    return r != 0 ? r : a.compare(b);
}

TNoteTree::TNoteTree(const TLuMemTable& table, bool descending) {
    QHash<QString, int> index;
    const int n = table.RecordCount();
    for (int row = 0; row < n; ++row) {
        const QString book = table.Value(row, BkBookField);
        auto it = index.find(book);
        if (it == index.end()) {
            it = index.insert(book, int(groups_.size()));
            groups_.append(Group{book, {}});
        }
        groups_[*it].Rows.append(row);
    }
    std::sort(groups_.begin(), groups_.end(), [descending](const Group& a, const Group& b) {
        const int c = CompareStoreNames(a.Chapter, b.Chapter);
        return descending ? c > 0 : c < 0;
    });
    groupOfRow_.fill(-1, n);
    indexInGroup_.fill(-1, n);
    for (int g = 0; g < groups_.size(); ++g)
        for (int i = 0; i < groups_[g].Rows.size(); ++i) {
            groupOfRow_[groups_[g].Rows[i]] = g;
            indexInGroup_[groups_[g].Rows[i]] = i;
        }
}

int TNoteTree::GroupOf(const QString& chapter) const {
    for (int g = 0; g < groups_.size(); ++g)
        if (groups_[g].Chapter == chapter) return g;
    return -1;
}

int TNoteTree::PreviousNote(int row) const {
    if (row < 0 || row >= groupOfRow_.size()) return -1;
    const int g = groupOfRow_[row];
    const int i = indexInGroup_[row];
    if (i > 0) return groups_[g].Rows[i - 1];
    return g > 0 ? groups_[g - 1].Rows.last() : -1;
}

int TNoteTree::NextNote(int row) const {
    if (row < 0 || row >= groupOfRow_.size()) return -1;
    const int g = groupOfRow_[row];
    const int i = indexInGroup_[row];
    if (i + 1 < groups_[g].Rows.size()) return groups_[g].Rows[i + 1];
    return g + 1 < groups_.size() ? groups_[g + 1].Rows.first() : -1;
}

int TNoteTree::FirstNoteOfNextChapter(const QString& chapter) const {
    const int g = GroupOf(chapter);
    return g >= 0 && g + 1 < groups_.size() ? groups_[g + 1].Rows.first() : -1;
}

int TNoteTree::LastNote() const {
    return groups_.isEmpty() ? -1 : groups_.last().Rows.last();
}

int TNoteTree::FirstNote() const {
    return groups_.isEmpty() ? -1 : groups_.first().Rows.first();
}

namespace {
bool isCry(const TLuMemTable& table, int row) {
    return table.Value(row, BkExtField).compare(CryExt, Qt::CaseInsensitive) == 0;
}

TStartRow noteOrChapter(const TLuMemTable& table, int row, bool asChapter) {
    TStartRow r;
    r.Valid = true;
    r.Chapter = table.Value(row, BkBookField);
    r.ChapterRow = asChapter;
    r.Recid = asChapter ? -1 : table.Recid(row);
    return r;
}
} // namespace

TStartRow StartRow(const TLuMemTable& table, const QString& notebookDir, const TNoteKey& defNote,
                   bool passwordDefined, int mdpScope) {
    if (table.IsEmpty()) return {};
    const TNoteTree tree(table, HasFlag(notebookDir, DescendingFlagName));
    const bool locked = passwordDefined && mdpScope < 2;
    if (HasFlag(notebookDir, LastNoteFlagName)) {
        const int row = tree.LastNote();
        return noteOrChapter(table, row, locked && isCry(table, row));
    }
    const QString path = NoteFilePath(notebookDir, defNote);
    if (!path.isEmpty() && QFileInfo(path).isFile() &&
        (defNote.Ext.compare(CryExt, Qt::CaseInsensitive) != 0 || !locked)) {
        const int recid = LocateNote(table, defNote.Book, defNote.Page, defNote.Ext);
        if (recid >= 0) return noteOrChapter(table, table.RowOfRecid(recid), false);
    }
    const int first = tree.FirstNote();
    return noteOrChapter(table, first, locked && isCry(table, first));
}
