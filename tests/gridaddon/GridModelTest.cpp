/*
 * Tests TLuGridModel directly on in-memory tables shaped like the chapter list: grouping by Book
 * and the tree order of group and data rows, field values read through nodes, record lookup,
 * footer summaries, batched rebuilds, column sorting, and how the model follows its table. A
 * TLuNode pairs a group index with a row inside that group, and row -1 is the group row itself.
 * Without a group field, all records sit in group 0.
 */
#include "GridModel.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
// Rows may be shorter than the three fields, as {"A", "1"} is; the table has no RecId field.
TLuMemTable chapterTable(const QList<QStringList>& rows) {
    TLuMemTable t({{QStringLiteral("Book"), 128},
                   {QStringLiteral("Page"), 128},
                   {QStringLiteral("Ext"), 32}});
    for (const QStringList& r : rows)
        t.Append(r);
    return t;
}

void addChapterColumns(TLuGridModel& m) {
    // Book and Ext are hidden and Page is shown. The AutoInc RecId column reads the 1-based record
    // number, as the values checked below show.
    m.AddColumn(TLuGridColumn(QStringLiteral("Book"), QStringLiteral("Chapitre"), false));
    m.AddColumn(TLuGridColumn(QStringLiteral("Page"), QStringLiteral("Note")));
    m.AddColumn(TLuGridColumn(QStringLiteral("Ext"), {}, false));
    m.AddColumn(TLuGridColumn(QStringLiteral("RecId"), {}, false, TLuFieldKind::AutoInc));
}

QStringList groupKeys(const TLuGridModel& m) {
    QStringList keys;
    for (int g = 0; g < m.GroupCount(); ++g)
        keys << m.GroupKey(g);
    return keys;
}
} // namespace

TEST(GridModel, GroupsSortLikeAFrenchReaderAndKeepRecordOrderInside) {
    TLuMemTable t = chapterTable(
        {{"zoo", "z1"}, {"Été", "e1"}, {"abc", "a1"}, {"Été", "e2"}, {"Fin", "f1"}, {"abc", "a2"}});
    TLuGridModel m;
    addChapterColumns(m);
    m.SetGroupField(QStringLiteral("Book"));
    m.SetTable(&t);
    EXPECT_EQ(groupKeys(m), (QStringList{"abc", "Été", "Fin", "zoo"}));
    EXPECT_EQ(m.CellText({1, 0}, 1), QStringLiteral("e1"));
    EXPECT_EQ(m.CellText({1, 1}, 1), QStringLiteral("e2"));
    m.SetGroupsDescending(true);
    EXPECT_EQ(groupKeys(m), (QStringList{"zoo", "Fin", "Été", "abc"}));

    // Tree order: a group row, its rows, the next group row.
    EXPECT_EQ(m.TreeCount(), 10);
    // Descending, the groups are zoo(1), Fin(1), Été(2), abc(2): 4 group rows plus 6 data rows
    // make 10. Position 3 is f1, after zoo, z1 and the Fin row. Position 9 is a2.
    EXPECT_EQ(m.NodeAtTreePos(0), (TLuNode{0, -1}));
    EXPECT_EQ(m.NodeAtTreePos(3), (TLuNode{1, 0}));
    EXPECT_EQ(m.TreePos({3, 1}), 9);
    EXPECT_EQ(m.NextInTree({2, 1}), (TLuNode{3, -1}));
    EXPECT_EQ(m.PrevInTree({3, -1}), (TLuNode{2, 1}));
    EXPECT_TRUE(m.NextInTree({3, 1}).IsNull());
    EXPECT_TRUE(m.PrevInTree({0, -1}).IsNull());
    // Recid 2 is e1, the second table record, and it is the first row of group 2 in descending
    // order.
    EXPECT_EQ(m.NodeOfRecid(2), (TLuNode{2, 0}));
}

TEST(GridModel, NodeValuesFollowTheFieldKindAndReadGroupRowsFromTheirFirstRecord) {
    TLuMemTable t = chapterTable({{"B", "b1", ".rtf"}, {"A", "a1", ""}, {"A", "a2", ".cry"}});
    TLuGridModel m;
    addChapterColumns(m);
    m.SetGroupField(QStringLiteral("Book"));
    m.SetTable(&t);
    const TLuNode groupA{0, -1};
    // Field names match whatever their case. Group A reads its first record, a1, which is table
    // record 2.
    EXPECT_EQ(m.NodeValue(groupA, QStringLiteral("PAGE")), QVariant(QStringLiteral("a1")));
    EXPECT_EQ(m.NodeValue(groupA, QStringLiteral("recid")).toInt(), 2);
    EXPECT_EQ(m.NodeValue({0, 0}, QStringLiteral("Ext")), QVariant(QString())); // empty value
    // The null node gives 0 for the AutoInc field and an empty string for a text field, as does an
    // unknown field name.
    EXPECT_EQ(m.NodeValue({}, QStringLiteral("RecId")), QVariant(0));           // no row
    EXPECT_EQ(m.NodeValue({}, QStringLiteral("Page")), QVariant(QString()));
    EXPECT_EQ(m.NodeValue({1, 0}, QStringLiteral("Missing")), QVariant(QString()));
}

TEST(GridModel, LocatesRecordsWithoutRegardToCase) {
    TLuMemTable t = chapterTable({{"Chap", "Note", ".rtf"}, {"chap", "note", ".cry"}});
    TLuGridModel m;
    addChapterColumns(m);
    m.SetTable(&t);
    // Fields are separated by ';' and take a list of values. With the last argument true, case is
    // ignored and the first match wins, so "CHAP"/"NOTE" finds row 0. With false the match is
    // exact, so "note" finds row 1.
    EXPECT_EQ(m.LocateRow(QStringLiteral("Book;Page"), QStringList{"CHAP", "NOTE"}, true), 0);
    EXPECT_EQ(
        m.LocateRow(QStringLiteral("Book;Page;Ext"), QVariantList{"chap", "NOTE", ".CRY"}, true),
        1);
    EXPECT_EQ(m.LocateRow(QStringLiteral("Page"), QStringLiteral("note"), false), 1);
    EXPECT_EQ(m.LocateRow(QStringLiteral("RecId"), 2, false), 1);
    EXPECT_EQ(m.LocateRow(QStringLiteral("RecId"), -1, false), -1);
    EXPECT_EQ(m.LocateRow(QStringLiteral("Nope"), QStringLiteral("x"), true), -1);
    // Two field names given a single value match nothing.
    EXPECT_EQ(m.LocateRow(QStringLiteral("Book;Page"), QStringLiteral("chap"), true), -1);
}

TEST(GridModel, FootersAndUpdates) {
    TLuMemTable t = chapterTable({{"A", "1"}, {"A", "2"}, {"B", "3"}});
    TLuGridModel m;
    addChapterColumns(m);
    // Column 1 is Page. Its footer counts groups (A and B give 2), and its row footer counts one
    // group's records (A gives 2).
    m.Column(1).FooterKind = TLuSummaryKind::GroupCount;
    m.Column(1).FooterFormat = QStringLiteral("#0 Chapitre(s)");
    m.Column(1).RowFooterKind = TLuSummaryKind::Count;
    m.Column(1).RowFooterFormat = QStringLiteral("#0 Note(s)");
    m.SetGroupField(QStringLiteral("Book"));
    m.SetTable(&t);
    EXPECT_EQ(m.FooterText(1), QStringLiteral("2 Chapitre(s)"));
    EXPECT_EQ(m.RowFooterText(0, 1), QStringLiteral("2 Note(s)"));

    // Group footers are an extra, unfocusable child of each group.
    EXPECT_EQ(m.rowCount(m.IndexOf({0, -1})), 2);
    QSignalSpy resets(&m, &QAbstractItemModel::modelReset);
    m.SetShowRowFooter(true);
    EXPECT_EQ(resets.count(), 1);
    m.SetShowRowFooter(true); // the same value still rebuilds them
    EXPECT_EQ(resets.count(), 2);
    const QModelIndex footer = m.index(2, 1, m.IndexOf({0, -1}));
    EXPECT_EQ(m.KindOf(footer), TLuRowKind::Footer);
    EXPECT_EQ(m.data(footer).toString(), QStringLiteral("2 Note(s)"));
    // A footer row cannot be selected and maps to a null node, so node-based code does not take it
    // for a record.
    EXPECT_FALSE(m.flags(footer) & Qt::ItemIsSelectable);
    EXPECT_TRUE(m.NodeOf(footer).IsNull());

    // Between BeginUpdate and EndUpdate the rows are rebuilt once.
    resets.clear();
    m.BeginUpdate();
    t.Append({"C", "4"});
    t.Append({"C", "5"});
    t.Remove(0);
    EXPECT_EQ(resets.count(), 0);
    m.EndUpdate();
    EXPECT_EQ(resets.count(), 1);
    // After record ("A", "1") is removed, A keeps one record and C appears with two.
    EXPECT_EQ(groupKeys(m), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(m.ItemCount(0), 1);
}

TEST(GridModel, SortsDataRowsByAColumnAndForgetsADestroyedTable) {
    // The model outlives the table created in the inner block.
    TLuGridModel m;
    {
        TLuMemTable t({{QStringLiteral("Nom")}, {QStringLiteral("Taille")}});
        t.Append({"beta", "10"});
        t.Append({"Alpha", "9"});
        t.Append({"épi", "100"});
        m.AddColumn(TLuGridColumn(QStringLiteral("Nom")));
        // The Integer field kind makes this column sort as numbers.
        m.AddColumn(TLuGridColumn(QStringLiteral("Taille"), {}, true, TLuFieldKind::Integer));
        m.SetTable(&t);
        // Ascending by name ignores case and accents: "Alpha", then "beta", then "épi".
        m.SetSortColumn(0, Qt::AscendingOrder);
        EXPECT_EQ(m.CellText({0, 0}, 0), QStringLiteral("Alpha"));
        EXPECT_EQ(m.CellText({0, 2}, 0), QStringLiteral("épi"));
        m.SetSortColumn(1, Qt::DescendingOrder); // as numbers, not as texts
        // As numbers, 100 > 10 > 9; as texts, "9" would come first in descending order.
        EXPECT_EQ(m.CellText({0, 0}, 1), QStringLiteral("100"));
        EXPECT_EQ(m.CellText({0, 2}, 1), QStringLiteral("9"));
    }
    // Once the table is destroyed, the model no longer points at it and shows no rows.
    EXPECT_EQ(m.Table(), nullptr);
    EXPECT_EQ(m.rowCount(), 0);
}

TEST(GridModel, FollowsATableAssignedAnotherOnesRecordsButNotItsCopies) {
    TLuMemTable t = chapterTable({{"A", "1"}});
    TLuGridModel m;
    addChapterColumns(m);
    m.SetGroupField(QStringLiteral("Book"));
    m.SetTable(&t);
    TLuMemTable copy = t; // a copy has no observer
    copy.Append({"B", "2"});
    EXPECT_EQ(m.GroupCount(), 1);
    // Assigning into the shown table replaces its records (A, B), and the model rebuilds. Later
    // appends to the copy do not reach the model.
    t = copy; // the shown table takes other records: the rows follow
    EXPECT_EQ(groupKeys(m), (QStringList{"A", "B"}));
    copy.Append({"C", "3"});
    EXPECT_EQ(m.GroupCount(), 2);
}
