/*
 * Tests switching protection for one note with SwitchNoteProtection and for a whole chapter with
 * SwitchChapterProtection, along with the flags from ComputeCryFlags and TableHasCry. The fixture
 * loads the notebook's order file into a chapter table. Each switch converts note files, updates
 * the extension field of the affected rows and rewrites the order file, and the tests check files,
 * table and order lines together. The returned TProtectResult reports counts, failures, the focus
 * note's file and chapter, and the cry flags to show afterwards.
 */
#include "NoteProtection.h"

#include "CryCodec.h"
#include "StoreFixture.h"
#include "StoreLayout.h"

#include <QFileInfo>

namespace {
// Holds the chapter table used by each test; load must run before rowOf, which turns a chapter and
// page into a row through the note's recid.
class NoteProtection : public StoreFixture {
protected:
    TLuMemTable table = MakeChapterTable();

    void load(const TNotebookRef& nb) { LoadChapterTable(table, nb.Dir, nb.OrderFile(), false); }
    int rowOf(const QString& chapter, const QString& page) {
        return table.RowOfRecid(LocateNote(table, chapter, page));
    }
    static QByteArray read(const TNotebookRef& nb, const QString& relative) {
        return TestHome::readFile(nb.Dir + relative);
    }
};
} // namespace

TEST_F(NoteProtection, ShownNoteOnStoresTheEditorContentThenOffAgain) {
    const TNotebookRef nb =
        makeNotebook(QStringLiteral("Perso"),
                     {QStringLiteral("Juin;Courses;.rtf"), QStringLiteral("Juin;Liste;.rtf")});
    load(nb);
    const int row = rowOf(QStringLiteral("Juin"), QStringLiteral("Courses"));
    const int recid = table.Recid(row);
    // The editor content differs from the bytes on disk, so the checks below show that switching
    // on stores what the editor holds.
    const QByteArray edited = "{\\rtf1\\ansi Pain, lait, \\'e9pices\\par}";

    const TProtectResult on = SwitchNoteProtection(table, row, nb, true, edited);
    ASSERT_TRUE(on.Ok) << on.Error.toStdString();
    EXPECT_EQ(on.Converted, 1);
    EXPECT_FALSE(exists(nb, QStringLiteral("Juin/Courses.rtf")));
    EXPECT_EQ(read(nb, QStringLiteral("Juin/Courses.cry")), CryEncode(edited));
    EXPECT_EQ(table.Value(row, BkExtField), CryExt);
    // The row keeps its recid while its extension changes.
    EXPECT_EQ(table.Recid(row), recid);
    EXPECT_EQ(noteLines(nb), (QStringList{QStringLiteral("Juin;Courses;.cry"),
                                          QStringLiteral("Juin;Liste;.rtf")}));
    EXPECT_EQ(on.NoteFile, nb.Dir + QStringLiteral("Juin/Courses.cry"));
    EXPECT_EQ(on.Chapter, QStringLiteral("Juin"));
    EXPECT_TRUE(on.Flags.ChapterHasCry);
    EXPECT_TRUE(on.Flags.NotebookHasCry);

    // Again on: nothing to do.
    const TProtectResult again = SwitchNoteProtection(table, row, nb, true, edited);
    EXPECT_TRUE(again.Ok);
    EXPECT_EQ(again.Converted, 0);

    // Switching off with the same editor content writes that content back in clear.
    const TProtectResult off = SwitchNoteProtection(table, row, nb, false, edited);
    ASSERT_TRUE(off.Ok) << off.Error.toStdString();
    EXPECT_EQ(read(nb, QStringLiteral("Juin/Courses.rtf")), edited);
    EXPECT_FALSE(exists(nb, QStringLiteral("Juin/Courses.cry")));
    EXPECT_EQ(noteLines(nb).first(), QStringLiteral("Juin;Courses;.rtf"));
    EXPECT_EQ(off.NoteFile, nb.Dir + QStringLiteral("Juin/Courses.rtf"));
    EXPECT_FALSE(off.Flags.ChapterHasCry);
    EXPECT_FALSE(off.Flags.NotebookHasCry);
}

TEST_F(NoteProtection, WithoutEditorContentTheStoredBytesAreKeptExactly) {
    const TNotebookRef nb =
        makeNotebook(QStringLiteral("Perso"), {QStringLiteral("Juin;Note;.rtf")});
    // With no editor content passed, the file's own bytes, trailing CRLF included, must survive
    // both conversions unchanged.
    const QByteArray bytes = QByteArray("{\\rtf1 ") + QByteArray(2736 + 2, 'x') + "\r\n}";
    put(nb, QStringLiteral("Juin/Note.rtf"), bytes);
    load(nb);
    ASSERT_TRUE(SwitchNoteProtection(table, 0, nb, true).Ok);
    EXPECT_EQ(CryDecode(read(nb, QStringLiteral("Juin/Note.cry"))), bytes);
    ASSERT_TRUE(SwitchNoteProtection(table, 0, nb, false).Ok);
    EXPECT_EQ(read(nb, QStringLiteral("Juin/Note.rtf")), bytes);
}

TEST_F(NoteProtection, RefusalsLeaveFilesAndTableAsTheyWere) {
    // A stray file already holds the protected name: it is never replaced.
    const TNotebookRef nb =
        makeNotebook(QStringLiteral("Perso"), {QStringLiteral("Juin;Note;.rtf")});
    put(nb, QStringLiteral("Juin/Note.cry"), "c3RyYXk=");
    load(nb);
    // Fails because Juin/Note.cry already exists; one failure is reported, and neither the row's
    // extension nor either file changes.
    const TProtectResult twin = SwitchNoteProtection(table, 0, nb, true, QByteArray("new"));
    EXPECT_FALSE(twin.Ok);
    EXPECT_EQ(twin.Failures.size(), 1);
    EXPECT_EQ(table.Value(0, BkExtField), RtfExt);
    EXPECT_EQ(read(nb, QStringLiteral("Juin/Note.cry")), QByteArray("c3RyYXk="));
    // makeNotebook fills each note file with its own order line, so this shows the .rtf was not
    // touched.
    EXPECT_EQ(read(nb, QStringLiteral("Juin/Note.rtf")), QByteArray("Juin;Note;.rtf"));

    // In a protected notebook every note stays protected.
    const TNotebookRef locked =
        makeNotebook(QStringLiteral("Secret"), {QStringLiteral("Juin;Note;.cry")});
    // The marker file makes the notebook protected, so switching a note or chapter off is refused
    // while the flags still report cry.
    put(locked, ProtectionMarkerName);
    TLuMemTable lockedTable = MakeChapterTable();
    LoadChapterTable(lockedTable, locked.Dir, locked.OrderFile(), false);
    const TProtectResult off = SwitchNoteProtection(lockedTable, 0, locked, false);
    EXPECT_FALSE(off.Ok);
    EXPECT_FALSE(off.Error.isEmpty());
    EXPECT_TRUE(exists(locked, QStringLiteral("Juin/Note.cry")));
    EXPECT_TRUE(off.Flags.ChapterHasCry && off.Flags.NotebookHasCry);
    EXPECT_FALSE(SwitchChapterProtection(lockedTable, QStringLiteral("Juin"), locked, false, 1).Ok);
    EXPECT_TRUE(exists(locked, QStringLiteral("Juin/Note.cry")));

    // No row.
    EXPECT_FALSE(SwitchNoteProtection(table, 5, nb, true).Ok);
}

TEST_F(NoteProtection, ChapterSwitchTouchesOnlyThatChapter) {
    const TNotebookRef nb =
        makeNotebook(QStringLiteral("Perso"),
                     {QStringLiteral("Juin;Courses;.rtf"), QStringLiteral("Mai;Courses;.rtf"),
                      QStringLiteral("Juin;Liste;.cry"), QStringLiteral("juin;Absente;.rtf"),
                      QStringLiteral("Juin;Budget;.rtf")});
    // The note keeps its order line but its file is gone, so the chapter switch counts it as
    // skipped.
    QFile::remove(nb.Dir + QStringLiteral("juin/Absente.rtf"));
    put(nb, QStringLiteral("Juin/Liste.cry"), CryEncode("{\\rtf1 liste}"));
    load(nb);
    // LoadChapterTable would drop the missing note; the window's table may still hold it.
    table.Append({QStringLiteral("juin"), QStringLiteral("Absente"), RtfExt});
    const int focus = LocateNote(table, QStringLiteral("Juin"), QStringLiteral("Budget"));
    const QByteArray listeBefore = read(nb, QStringLiteral("Juin/Liste.cry"));
    QList<std::pair<int, int>> calls;

    // JUIN matches the Juin and juin rows but not Mai, so chapter matching here ignores case,
    // unlike ComputeCryFlags.
    const TProtectResult r =
        SwitchChapterProtection(table, QStringLiteral("JUIN"), nb, true, focus, [&](int i, int n) {
            calls.append({i, n});
            return true;
        });
    EXPECT_TRUE(r.Ok) << r.Error.toStdString();
    EXPECT_EQ(r.Converted, 2);
    EXPECT_EQ(r.Skipped, 1);
    // Progress runs once per matching row, numbered 1 to 4, including the already protected Liste
    // and the missing Absente; only Courses and Budget are converted.
    EXPECT_EQ(calls, (QList<std::pair<int, int>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));
    EXPECT_TRUE(exists(nb, QStringLiteral("Juin/Courses.cry")));
    EXPECT_TRUE(exists(nb, QStringLiteral("Juin/Budget.cry")));
    EXPECT_TRUE(exists(nb, QStringLiteral("Mai/Courses.rtf")));
    EXPECT_FALSE(exists(nb, QStringLiteral("Mai/Courses.cry")));
    EXPECT_EQ(read(nb, QStringLiteral("Juin/Liste.cry")), listeBefore);
    // The order file is rewritten in table row order, so the Absente row appended last now comes
    // last.
    EXPECT_EQ(noteLines(nb),
              (QStringList{QStringLiteral("Juin;Courses;.cry"), QStringLiteral("Mai;Courses;.rtf"),
                           QStringLiteral("Juin;Liste;.cry"), QStringLiteral("Juin;Budget;.cry"),
                           QStringLiteral("juin;Absente;.rtf")}));
    // NoteFile and Chapter describe the focus row, with the chapter spelled as in that row rather
    // than as in the argument.
    EXPECT_EQ(r.NoteFile, nb.Dir + QStringLiteral("Juin/Budget.cry"));
    EXPECT_EQ(r.Chapter, QStringLiteral("Juin"));
    EXPECT_TRUE(r.Flags.NotebookHasCry);

    const TProtectResult off =
        SwitchChapterProtection(table, QStringLiteral("Juin"), nb, false, focus);
    EXPECT_TRUE(off.Ok);
    // Switching off converts Courses, Budget and the Liste that was protected beforehand; Liste
    // decodes to its content and Courses to its order line.
    EXPECT_EQ(off.Converted, 3);
    EXPECT_EQ(read(nb, QStringLiteral("Juin/Liste.rtf")), QByteArray("{\\rtf1 liste}"));
    EXPECT_EQ(read(nb, QStringLiteral("Juin/Courses.rtf")), QByteArray("Juin;Courses;.rtf"));
    EXPECT_FALSE(off.Flags.ChapterHasCry);
    EXPECT_FALSE(off.Flags.NotebookHasCry);
}

// The chapter flag needs a .cry row in exactly that chapter, with the extension matched whatever
// its case; the notebook flag needs one in any chapter; a protected notebook sets both.
TEST(CryFlags, FollowTheTableUnlessTheNotebookIsProtected) {
    const TLuMemTable table = ChapterTableOfLines(
        {OrderHeader, QStringLiteral("A;n1;.rtf"), QStringLiteral("B;n2;.CRY")});
    struct Case {
        QString chapter;
        bool protectedNotebook;
        bool chapterHasCry;
        bool notebookHasCry;
    };
    const Case cases[] = {
        {QStringLiteral("A"), false, false, true},
        {QStringLiteral("B"), false, true, true},
        {QStringLiteral("b"), false, false, true}, // the current chapter is named exactly
        {QStringLiteral("A"), true, true, true},
    };
    for (const Case& c : cases) {
        const TCryFlags f = ComputeCryFlags(table, c.chapter, c.protectedNotebook);
        EXPECT_EQ(f.ChapterHasCry, c.chapterHasCry) << c.chapter.toStdString();
        EXPECT_EQ(f.NotebookHasCry, c.notebookHasCry) << c.chapter.toStdString();
    }
    EXPECT_FALSE(TableHasCry(ChapterTableOfLines({OrderHeader, QStringLiteral("A;n1;.rtf")})));
}
