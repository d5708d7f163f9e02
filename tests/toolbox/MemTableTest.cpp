/*
 * Tests TLuMemTable, an in-memory table with named columns, and the functions that load it from
 * and save it to ";"-separated text files. chapterTable builds the same three columns (Book, Page
 * and Ext) for each test.
 */
#include "MemTable.h"
#include "TestHome.h"

#include <gtest/gtest.h>

namespace {
TLuMemTable chapterTable() {
    return TLuMemTable({{QStringLiteral("Book"), 128},
                        {QStringLiteral("Page"), 128},
                        {QStringLiteral("Ext"), 32}});
}
} // namespace

TEST(MemTable, LoadsHeaderMatchedColumnsShortAndEmptyLines) {
    TLuMemTable t = chapterTable();
    // The first line is a header. Its names match the columns regardless of case and in any order,
    // and an unknown name is ignored. A short line leaves the missing columns empty, and an empty
    // line still makes a record.
    t.AppendLines({QStringLiteral("ext;BOOK;Unknown;page"), QStringLiteral(".rtf;Chap;zz;Note"),
                   QStringLiteral(".cry;Seul"), QString()});
    ASSERT_EQ(t.RecordCount(), 3);
    // Values come back in the table's column order, not the file's.
    EXPECT_EQ(t.Values(0), (QStringList{"Chap", "Note", ".rtf"}));
    EXPECT_EQ(t.Values(1), (QStringList{"Seul", "", ".cry"}));
    EXPECT_EQ(t.Values(2), (QStringList{"", "", ""}));
    // Record numbers start at 1 and follow loading order. RowOfRecid maps a number back to its row
    // and gives -1 for an unknown number.
    EXPECT_EQ(t.Recid(0), 1);
    EXPECT_EQ(t.Recid(2), 3);
    EXPECT_EQ(t.RowOfRecid(2), 1);
    EXPECT_EQ(t.RowOfRecid(9), -1);
}

TEST(MemTable, RecordNumbersFollowInsertionAndSurviveRemoval) {
    TLuMemTable t = chapterTable();
    t.Append({"a", "1", ".rtf"});
    t.Append({"a", "2", ".rtf"});
    t.Append({"b", "3", ".rtf"});
    t.Remove(1);
    // Removing row 1 (record 2) moves record 3 up to row 1.
    EXPECT_EQ(t.RowOfRecid(3), 1);
    // The new record takes number 4, not the freed 2.
    EXPECT_EQ(t.Recid(t.Append({"c", "4", ".rtf"})), 4);
    // Record number 2 lands at row 1, between records 1 and 3, so rows stay in record-number
    // order. The column name "page" is matched regardless of case.
    EXPECT_EQ(t.AppendWithRecid({"x", "0", ".rtf"}, 2), 1);
    EXPECT_EQ(t.Value(1, u"page"), QStringLiteral("0"));
    const QString longName(300, u'n');
    t.SetValue(0, u"Page", longName);
    EXPECT_EQ(t.Value(0, 1), longName); // values are held in full
}

TEST(MemTable, OpenAndSaveTableFile) {
    TestHome home;
    TLuMemTable t = chapterTable();
    // A missing file opens as an empty table and counts as success.
    EXPECT_TRUE(OpenTableFile(t, home.path(QStringLiteral("none.txt"))));
    EXPECT_TRUE(t.IsEmpty());

    const QString path =
        home.writeFile(QStringLiteral("Bks.txt"), "Book;Page;Ext\r\n\xC9t\xE9;Note 1;.rtf\r\n");
    ASSERT_TRUE(OpenTableFile(t, path));
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.Value(0, 0), QStringLiteral("Été"));
    t.Append({QStringLiteral("Été"), QStringLiteral("Note 2"), QStringLiteral(".cry")});

    // Saving into a missing folder fails and leaves the table open with its records.
    EXPECT_FALSE(SaveTableFile(t, home.path(QStringLiteral("no/dir/Bks.txt"))));
    EXPECT_EQ(t.RecordCount(), 2); // still open after a failed write
    ASSERT_TRUE(SaveTableFile(t, path));
    // A successful save closes the table and writes back the same byte encoding and CRLF line
    // ends.
    EXPECT_FALSE(t.Active());
    EXPECT_EQ(TestHome::readFile(path),
              QByteArray("Book;Page;Ext\r\n\xC9t\xE9;Note 1;.rtf\r\n\xC9t\xE9;Note 2;.cry\r\n"));
}
