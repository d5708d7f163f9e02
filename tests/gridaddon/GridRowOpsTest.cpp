#include "GridFixture.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(GridRows, GetNodeValueOnACollapsedChapterReadsItsFirstNote) {
    ChapterGrid g({2, 3});
    const TLuNode chapterB = g.node(QStringLiteral("B"));
    ASSERT_FALSE(g.grid->IsNodeExpanded(chapterB));
    EXPECT_EQ(g.grid->GetNodeValue(chapterB, QStringLiteral("page")).toString(),
              QStringLiteral("B1"));
    EXPECT_EQ(g.grid->GetNodeValue(chapterB, QStringLiteral("RecId")), QVariant(qlonglong(3)));
    EXPECT_EQ(g.grid->GetNodeValue({}, QStringLiteral("RecId")), QVariant(0));
    EXPECT_TRUE(g.grid->IsColumnOfField(1, QStringLiteral("PAGE")));
    EXPECT_FALSE(g.grid->IsColumnOfField(1, QStringLiteral("Book")));
}

TEST(GridRows, AnEmptyGridIgnoresEveryOperation) {
    ChapterGrid g(QList<int>{});
    QSignalSpy changes(g.grid, &TdxDBGridLu::ChangeNodeEx);
    EXPECT_TRUE(g.grid->IsGridEmpty());
    EXPECT_FALSE(g.grid->LocateAtOffset(QStringLiteral("RecId"), 1, 3));
    EXPECT_EQ(g.grid->FocusedRowOffset(), 0);
    g.grid->ScrollFocusedRowTo(2);
    g.grid->GoToFirstDataRow();
    g.grid->DeleteFocusedRecord();
    EXPECT_FALSE(g.grid->FocusedIsDataRow());
    EXPECT_EQ(changes.count(), 0);

    g.grid->SetDataSet(nullptr);
    EXPECT_TRUE(g.grid->IsGridEmpty());
    EXPECT_FALSE(g.grid->LocateAtOffset(QStringLiteral("RecId"), 1, 0));
}

TEST(GridRows, LocateAtOffsetOpensTheGroupAndScrollsThroughVisibleRows) {
    ChapterGrid g({5, 5, 5, 5, 5, 5}, 4);
    g.grid->GoToFirstDataRow();
    ASSERT_EQ(g.focusedPage(), QStringLiteral("A1"));

    // Not found: focus and scrolling stay.
    const int scroll = g.grid->verticalScrollBar()->value();
    EXPECT_FALSE(g.grid->LocateAtOffset(QStringLiteral("Page"), QStringLiteral("zz"), 0));
    EXPECT_EQ(g.focusedPage(), QStringLiteral("A1"));
    EXPECT_EQ(g.grid->verticalScrollBar()->value(), scroll);

    g.grid->FullCollapse();
    // Two rows above, plus one for the group level: C3, C2, C1, then C at the top.
    EXPECT_TRUE(g.grid->LocateAtOffset(QStringLiteral("Page"), QStringLiteral("c3"), 2));
    EXPECT_EQ(g.focusedPage(), QStringLiteral("C3"));
    EXPECT_TRUE(g.grid->IsNodeExpanded(g.node(QStringLiteral("C"))));
    EXPECT_EQ(g.pageOf(g.top()), QStringLiteral("C"));
    // A negative offset counts only the group level.
    EXPECT_TRUE(g.grid->LocateAtOffset(QStringLiteral("Page"), QStringLiteral("C4"), -5));
    EXPECT_EQ(g.pageOf(g.top()), QStringLiteral("C3"));
    // An offset larger than the rows above: the first row becomes the top row.
    EXPECT_TRUE(g.grid->LocateAtOffset(QStringLiteral("Page"), QStringLiteral("A2"), 40));
    EXPECT_EQ(g.pageOf(g.top()), QStringLiteral("A"));
    EXPECT_EQ(g.grid->verticalScrollBar()->value(), 0);
}

// The offset is what ScrollFocusedRowTo takes back: visible rows only, and a focused row out
// of view counts from the nearest edge, so that a rebuilt tree always shows it.
TEST(GridRows, FocusedRowOffsetCountsVisibleRowsAndKeepsTheRowInView) {
    ChapterGrid g({5, 5, 5, 5}, 4);
    g.grid->FocusNode(g.node(QStringLiteral("C2")));
    g.grid->ScrollFocusedRowTo(2);
    // Top row C: C2 is two steps below it.
    EXPECT_EQ(g.grid->FocusedRowOffset(), 2);

    // A and B closed, scrolled back to the top: C2 is below the view, taken at its last row.
    g.grid->verticalScrollBar()->setValue(0);
    ASSERT_EQ(g.pageOf(g.top()), QStringLiteral("A"));
    const int below = g.grid->FocusedRowOffset();
    EXPECT_EQ(below, g.grid->VisibleRowCount() - 1);
    g.grid->ScrollFocusedRowTo(below);
    EXPECT_EQ(g.pageOf(g.top()), QStringLiteral("B"));
    // The focused row above the top row: taken at the top.
    g.grid->FullExpand();
    g.grid->FocusNode(g.node(QStringLiteral("A2")));
    g.grid->verticalScrollBar()->setValue(5);
    EXPECT_EQ(g.grid->FocusedRowOffset(), 0);

    // All open: the offset is taken, then the located row is scrolled one more row down.
    g.grid->FocusNode(g.node(QStringLiteral("B2")));
    g.grid->verticalScrollBar()->setValue(3); // A3 at the top
    const int offset = g.grid->FocusedRowOffset();
    EXPECT_EQ(offset, 5 < g.grid->VisibleRowCount() ? 5 : g.grid->VisibleRowCount() - 1);
}

// A count larger than the view still leaves the focused row in view.
TEST(GridRows, ScrollFocusedRowToNeverHidesTheFocusedRow) {
    ChapterGrid g({5, 5, 5, 5}, 4);
    g.grid->FullExpand();
    g.grid->FocusNode(g.node(QStringLiteral("D5")));
    g.grid->ScrollFocusedRowTo(15);
    const QRect row = g.grid->visualRect(g.grid->currentIndex());
    EXPECT_GE(row.top(), 0);
    EXPECT_LE(row.bottom(), g.grid->viewport()->height());
}

TEST(GridRows, GoToFirstDataRowOpensOnlyTheFirstGroup) {
    ChapterGrid g({3, 2});
    g.grid->GoToFirstDataRow();
    EXPECT_EQ(g.focusedPage(), QStringLiteral("A1"));
    EXPECT_TRUE(g.grid->FocusedIsDataRow());
    EXPECT_TRUE(g.grid->IsNodeExpanded(g.node(QStringLiteral("A"))));
    EXPECT_FALSE(g.grid->IsNodeExpanded(g.node(QStringLiteral("B"))));
    EXPECT_EQ(g.pageOf(g.top()), QStringLiteral("A"));
}

TEST(GridRows, DeleteFocusedRecordFocusesTheNeighbourTheWindowsExpect) {
    struct Case {
        QList<int> chapters;
        QString focus;
        QString expected; // empty: no row left
        int recordsLeft;
    } cases[] = {
        {{2, 2}, "A2", "B1", 3}, // last note of a chapter: first note of the next one
        {{2, 2}, "A1", "A2", 3},
        {{2, 2}, "B2", "B1", 3}, // the very last row: the data row before it
        {{2, 1}, "B1", "A2", 2}, // ... even in another, closed chapter
        {{1}, "A1", "", 0},      // the only note
        {{2, 2}, "B", "B", 4},   // a chapter row: nothing is deleted
    };
    for (const Case& c : cases) {
        ChapterGrid g(c.chapters);
        g.grid->FocusNode(g.node(c.focus));
        const QString removed = c.focus;
        g.grid->DeleteFocusedRecord();
        EXPECT_EQ(g.table.RecordCount(), c.recordsLeft) << c.focus.toStdString();
        if (c.expected.isEmpty()) {
            EXPECT_TRUE(g.grid->IsGridEmpty());
            continue;
        }
        EXPECT_EQ(g.focusedPage(), c.expected) << c.focus.toStdString();
        if (c.focus.size() > 1) {
            EXPECT_EQ(g.grid->GridModel()->LocateRow(QStringLiteral("Page"), removed, false), -1);
        }
    }
}

TEST(GridRows, FocusChangesAreNotifiedExceptWhileTheGridIsEmpty) {
    ChapterGrid g({2, 2});
    QSignalSpy changes(g.grid, &TdxDBGridLu::ChangeNodeEx);
    g.grid->FocusNode(g.node(QStringLiteral("B2")));
    EXPECT_EQ(changes.count(), 1);
    g.grid->FocusNode(g.node(QStringLiteral("B2")));
    EXPECT_EQ(changes.count(), 1);

    // A reload inside one update: the rows come back closed, the first row focused, once.
    g.grid->BeginUpdate();
    g.table.Close();
    g.fill({1, 1});
    g.grid->EndUpdate();
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(g.focusedPage(), QStringLiteral("A"));
    EXPECT_FALSE(g.grid->IsNodeExpanded(g.node(QStringLiteral("A"))));

    // An emptied list says nothing.
    g.table.Close();
    EXPECT_TRUE(g.grid->IsGridEmpty());
    EXPECT_EQ(changes.count(), 2);
}

TEST(GridRows, ChangesKeepOpenGroupsAndFollowTheFocusedRecord) {
    ChapterGrid g({2, 2, 2});
    g.grid->SetNodeExpanded(g.node(QStringLiteral("B")), true);
    g.grid->FocusNode(g.node(QStringLiteral("B2")));
    QSignalSpy resets(g.grid->GridModel(), &QAbstractItemModel::modelReset);
    g.grid->BeginUpdate();
    g.table.Append({QStringLiteral("A"), QStringLiteral("A3"), QStringLiteral(".rtf")});
    g.table.Append({QStringLiteral("0"), QStringLiteral("01"), QStringLiteral(".rtf")});
    EXPECT_FALSE(g.grid->updatesEnabled());
    g.grid->EndUpdate();
    EXPECT_TRUE(g.grid->updatesEnabled());
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(g.focusedPage(), QStringLiteral("B2"));
    EXPECT_TRUE(g.grid->IsNodeExpanded(g.node(QStringLiteral("B"))));
    EXPECT_FALSE(g.grid->IsNodeExpanded(g.node(QStringLiteral("A"))));
}
