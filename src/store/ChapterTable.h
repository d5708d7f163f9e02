#pragma once
// The chapter/note table `Memd_BK` of the open notebook: one record per note in order-file
// order, fields `Book` (chapter), `Page` (note), `Ext` (".rtf" or ".cry") and the record
// number `Recid` (1, 2, 3 ... in load order). The tree shows one group per chapter, chapters
// sorted by name (descending when the notebook has the flag `csDown.txt`), notes inside a
// chapter by `Recid`. TNoteTree gives that display order without a window, so the start row,
// the "next chapter" of a deletion and the up/down moves are decided here.
#include "MemTable.h"

#include <QList>
#include <QString>

inline const QString BkBook = QStringLiteral("Book");
inline const QString BkPage = QStringLiteral("Page");
inline const QString BkExt = QStringLiteral("Ext");
enum TBkField { BkBookField = 0, BkPageField = 1, BkExtField = 2 };

// An empty table with the fields of `Memd_BK`.
TLuMemTable MakeChapterTable();

// A note as the tree names it.
struct TNoteKey {
    QString Book;
    QString Page;
    QString Ext;
    bool IsEmpty() const { return Book.isEmpty(); }
    bool operator==(const TNoteKey&) const = default;
};
TNoteKey NoteKeyOfRow(const TLuMemTable& table, int row);

// A table holding the order-file lines as records (row i is line i + 1), as loading would
// fill it before any file check.
TLuMemTable ChapterTableOfLines(const QStringList& lines);

// True when the key can name a note file inside a notebook: chapter and note not blank and
// neither leading outside the notebook folder (see IsSafeStoreName).
bool NoteKeyNamesFile(const TNoteKey& key);
// notebookDir + chapter + '/' + note + ext; empty when Book or Page is blank or any part
// would lead outside the notebook folder.
QString NoteFilePath(const QString& notebookDir, const TNoteKey& key);
QString NoteFilePath(const QString& notebookDir, const TLuMemTable& table, int row);

struct TChapterTableLoad {
    bool ReadOk = false;    // the order file was read (a missing file leaves the table empty)
    bool HasCry = false;    // some record has the extension ".cry" (`NotebookHasCry`)
    int Dropped = 0;        // records whose note file is missing (or unsafe), removed
    bool Rewritten = false; // the order file was written back without them
};
// Fills the table from the order file, drops the records whose file does not exist and, when
// any was dropped and WriteBack is set, writes the order file back. A record whose file
// exists only in the other form (.rtf for .cry or the reverse) takes that form. An order
// file that exists but cannot be read leaves the table closed (ReadOk false).
TChapterTableLoad LoadChapterTable(TLuMemTable& table, const QString& notebookDir,
                                   const QString& orderFile, bool writeBack = true);

// Recid of the record found without regard to case on Book;Page;Ext when all three are
// given, on Book;Page when the first two are, on Book alone otherwise; -1 when none.
int LocateNote(const TLuMemTable& table, const QString& chapter, const QString& page = QString(),
               const QString& ext = QString());

// True when a note of the chapter is ".cry" (`ChapterHasCry`).
bool ChapterHasCry(const TLuMemTable& table, const QString& chapter);

// Chapter names compared as the lists show them: without regard to case, by French collation.
int CompareStoreNames(const QString& a, const QString& b);

// The tree in display order, every chapter expanded.
class TNoteTree {
public:
    struct Group {
        QString Chapter;
        QList<int> Rows; // table rows, in record-number order
    };
    TNoteTree(const TLuMemTable& table, bool descending);

    const QList<Group>& Groups() const { return groups_; }
    int ChapterCount() const { return int(groups_.size()); }
    bool IsEmpty() const { return groups_.isEmpty(); }
    // Index of a chapter's group; -1 when it has no note.
    int GroupOf(const QString& chapter) const;
    // Table row of the note shown before / after the note of Row, across chapters; -1 at
    // the ends.
    int PreviousNote(int row) const;
    int NextNote(int row) const;
    // First note of the chapter shown after Chapter; -1 when it is the last one.
    int FirstNoteOfNextChapter(const QString& chapter) const;
    // Last note of the last chapter shown; -1 when empty.
    int LastNote() const;
    int FirstNote() const;

private:
    QList<Group> groups_;
    QList<int> groupOfRow_;   // by table row
    QList<int> indexInGroup_; // by table row
};

// The row to show first when a notebook opens. Chapter rows stand for a chapter whose first
// (or last) note is protected while the password is still to be asked.
struct TStartRow {
    bool Valid = false; // false when the table is empty
    bool ChapterRow = false;
    QString Chapter;
    int Recid = -1; // the note's record number; -1 on a chapter row
};
// With the flag `StartEnd.txt`: the last note shown, or its chapter row when that note is
// ".cry", a password is defined and the scope is below "this notebook" (2). Otherwise
// DefNote (the note the setting `DefNote` names) when its file exists and it may be shown,
// else the first note (or the first chapter row under the same protected-note rule).
TStartRow StartRow(const TLuMemTable& table, const QString& notebookDir, const TNoteKey& defNote,
                   bool passwordDefined, int mdpScope);
