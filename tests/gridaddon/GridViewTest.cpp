/*
 * Drives the list grid through the chapter fixture. Each test builds chapters and notes, then
 * forces a paint or sends keys, clicks and header signals. It then checks what was drawn, focused,
 * sorted, reported or expanded. Drawn cells are captured through the grid's OnCustomDrawCell
 * callback, which hands over the style the grid chose, so a test can read it or change it before
 * drawing.
 */
#include "GridFixture.h"
#include "TestHome.h"

#include <QDir>
#include <QHeaderView>
#include <QMap>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// What the grid chose for each drawn cell, keyed by the text drawn.
struct DrawLog {
    // QMap::insert overwrites an existing key, so a text drawn twice keeps only its last style;
    // the tests look up texts that appear once.
    QMap<QString, TLuCellStyle> byText;
    void attach(TdxDBGridLu* grid) {
        grid->OnCustomDrawCell = [this](TdxDBGridLu*, TLuNode, int, TLuCellStyle& s) {
            byText.insert(s.Text, s);
        };
    }
};

void paint(TdxDBGridLu* grid) {
    // Grabbing the viewport renders it straight away, so every draw callback has run by the time
    // grab returns.
    grid->viewport()->grab();
}
} // namespace

TEST(GridView, AlternateLineColourOnOneRowLists) {
    const QColor biline = ColorFromTColor(15532031);
    {
        // With {1, 3} the fixture gives group rows A and B, a lone note A1 and notes B1 to B3. In
        // a group of several notes, the alternation starts with the shaded colour on the first
        // note, while a lone note keeps the plain colour.
        ChapterGrid g({1, 3});
        g.grid->FullExpand();
        g.grid->FocusNode(g.node(QStringLiteral("B")));
        DrawLog log;
        log.attach(g.grid);
        paint(g.grid);
        EXPECT_EQ(log.byText.value(QStringLiteral("A1")).Background, g.grid->Color); // alone
        EXPECT_EQ(log.byText.value(QStringLiteral("B1")).Background, biline);
        EXPECT_EQ(log.byText.value(QStringLiteral("B2")).Background, g.grid->Color);
        EXPECT_EQ(log.byText.value(QStringLiteral("B3")).Background, biline);
        // Group rows: shaded band, bold text without the field name.
        const TLuCellStyle a = log.byText.value(QStringLiteral(" A"));
        EXPECT_EQ(a.Background, g.grid->GroupNodeColor);
        EXPECT_TRUE(a.Font.bold());
        EXPECT_EQ(log.byText.value(QStringLiteral(" B")).Background,
                  g.grid->HideSelectionColor); // focused
    }
    {
        // A list without groups: its single row takes the colour.
        ChapterGrid g({1});
        g.grid->SetGroupField(QString());
        // Both selection colours get the same marker, so the focused row can be recognised
        // whichever of the two the grid paints with.
        g.grid->HighlightColor = g.grid->HideSelectionColor = QColor(1, 2, 3);
        g.table.Append({QStringLiteral("A"), QStringLiteral("A2")});
        g.grid->FocusNode({0, 1});
        DrawLog log;
        log.attach(g.grid);
        paint(g.grid);
        EXPECT_EQ(log.byText.value(QStringLiteral("A1")).Background, biline);
        EXPECT_EQ(log.byText.value(QStringLiteral("A2")).Background, QColor(1, 2, 3));
    }
}

TEST(GridView, CellTextsAndTheWindowsOwnStyle) {
    ChapterGrid g({2});
    g.grid->GridModel()->Column(0).Caption = QStringLiteral("Chapitre");
    // The group row shows the group column's caption before its value, which gives " Chapitre :
    // A".
    g.grid->LuAddOn.Groupes.AffGroupFieldName = true;
    g.grid->LuAddOn.Groupes.GroupNotBold << QStringLiteral("Book");
    TLuGridColumn when(QStringLiteral("Ext"), QStringLiteral("Date"), true, TLuFieldKind::DateTime);
    g.grid->AddColumn(when);
    g.grid->FullExpand();
    // The first date must not be drawn at all, while an ordinary date is drawn as stored.
    g.table.SetValue(0, 2, QStringLiteral("30/12/1899"));
    g.table.SetValue(1, 2, QStringLiteral("01/02/2024"));
    QStringList drawn;
    g.grid->OnCustomDrawCell = [&](TdxDBGridLu* grid, TLuNode node, int column, TLuCellStyle& s) {
        drawn << s.Text;
        // Protected notes underlined, as the windows do it.
        if (grid->IsColumnOfField(column, QStringLiteral("Page")) &&
            grid->GetNodeValue(node, QStringLiteral("Page")) == QStringLiteral("A2"))
            s.Font.setUnderline(true);
    };
    paint(g.grid);
    EXPECT_TRUE(drawn.contains(QStringLiteral(" Chapitre : A")));
    EXPECT_TRUE(drawn.contains(QStringLiteral("01/02/2024")));
    EXPECT_FALSE(drawn.contains(QStringLiteral("30/12/1899")));
}

TEST(GridView, F4IsReportedWithTheFieldInUpperCase) {
    ChapterGrid g({2});
    QSignalSpy f4(g.grid, &TdxDBGridLu::PressKeyF4);
    g.grid->FocusNode(g.node(QStringLiteral("A1")));
    QTest::keyClick(g.grid, Qt::Key_F4);
    ASSERT_EQ(f4.count(), 1);
    // The first argument is 1 here, and the second is the field name in upper case, PAGE.
    EXPECT_EQ(f4.at(0).at(0).toInt(), 1);
    EXPECT_EQ(f4.at(0).at(1).toString(), QStringLiteral("PAGE"));
    // Neither Ctrl+F4 nor F4 on a closed table is reported, so the count must stay at one.
    QTest::keyClick(g.grid, Qt::Key_F4, Qt::ControlModifier);
    g.table.Close();
    QTest::keyClick(g.grid, Qt::Key_F4);
    EXPECT_EQ(f4.count(), 1);
}

TEST(GridView, HeaderClicksSortUnlessTheFieldIsListed) {
    ChapterGrid g({0});
    g.grid->SetGroupField(QString());
    g.grid->SetShowHeader(true);
    // Rows are appended as beta, Alpha, gamma, so before any click the first row is beta.
    for (const char* name : {"beta", "Alpha", "gamma"})
        g.table.Append({QStringLiteral("X"), QString::fromLatin1(name)});
    g.grid->LuAddOn.Columns.SortingDisabled << QStringLiteral("Ext");
    const auto firstPage = [&] { return g.grid->GridModel()->CellText({0, 0}, 1); };
    ASSERT_EQ(firstPage(), QStringLiteral("beta"));
    // The first click sorts column 1 ascending and the second sorts it descending, as the first
    // row turns to Alpha and then to gamma.
    emit g.grid->header()->sectionClicked(1);
    EXPECT_EQ(firstPage(), QStringLiteral("Alpha"));
    emit g.grid->header()->sectionClicked(1);
    EXPECT_EQ(firstPage(), QStringLiteral("gamma"));
    emit g.grid->header()->sectionClicked(2); // listed: no sorting
    EXPECT_EQ(g.grid->GridModel()->SortColumn(), 1);
    // With header sorting off, a click changes nothing and gamma stays first.
    g.grid->HeaderSorting = false;
    emit g.grid->header()->sectionClicked(1);
    EXPECT_EQ(firstPage(), QStringLiteral("gamma"));
}

TEST(GridView, IncrementalSearchFindsNotesInClosedChaptersWithoutRegardToCase) {
    ChapterGrid g({2, 3});
    g.table.Append({QStringLiteral("B"), QStringLiteral("Été"), QStringLiteral(".rtf")});
    g.grid->GoToFirstDataRow();
    QTest::keyClicks(g.grid, "b2");
    EXPECT_EQ(g.focusedPage(), QStringLiteral("B2"));
    EXPECT_EQ(g.grid->IncSearchText(), QStringLiteral("b2"));
    QTest::keyClicks(g.grid, "x"); // nothing starts so: the focus stays
    EXPECT_EQ(g.focusedPage(), QStringLiteral("B2"));
    EXPECT_EQ(g.grid->IncSearchText(), QStringLiteral("b2"));
    QTest::keyClick(g.grid, Qt::Key_Backspace);
    EXPECT_EQ(g.grid->IncSearchText(), QStringLiteral("b"));
    QTest::keyClick(g.grid, Qt::Key_Escape);
    EXPECT_TRUE(g.grid->IncSearchText().isEmpty());
    // A key event that carries only the text é, with no key code, still searches and finds Été, so
    // case is ignored for accented letters too.
    QTest::sendKeyEvent(QTest::Click, g.grid, Qt::Key_unknown, QStringLiteral("é"), Qt::NoModifier);
    EXPECT_EQ(g.focusedPage(), QStringLiteral("Été"));
    // Moving by other means ends the search.
    QTest::keyClick(g.grid, Qt::Key_Up);
    EXPECT_TRUE(g.grid->IncSearchText().isEmpty());
}

TEST(GridView, LoadingCreatesThePdfFolderAndShowsGroupFooters) {
    TestHome home;
    ChapterGrid g({2, 1});
    EXPECT_TRUE(QDir(home.path(QStringLiteral("Pdf"))).exists());
    EXPECT_EQ(g.grid->LuAddOn.Advanced.PdfPath, home.path(QStringLiteral("Pdf")));
    EXPECT_FALSE(g.grid->ShowRowFooter()); // no column counts the notes of a group

    TdxDBGridLu grid;
    TLuGridColumn page(QStringLiteral("Page"));
    page.RowFooterKind = TLuSummaryKind::Count;
    page.RowFooterFormat = QStringLiteral("#0 Note(s)");
    grid.AddColumn(page);
    grid.SetGroupField(QStringLiteral("Book"));
    grid.SetDataSet(&g.table);
    grid.Loaded();
    EXPECT_TRUE(grid.ShowRowFooter());
    grid.FullExpand();
    // Under the first group, its two notes sit at rows 0 and 1, so row 2 is the footer; a count of
    // 2 in the format #0 Note(s) gives 2 Note(s).
    const QModelIndex footer = grid.model()->index(2, 0, grid.model()->index(0, 0));
    EXPECT_EQ(footer.data().toString(), QStringLiteral("2 Note(s)"));

    // A choice the window made before the grid was loaded stands.
    TdxDBGridLu chosen;
    chosen.AddColumn(page);
    // Turning the footer off before Loaded must survive loading, even though a column counts
    // notes.
    chosen.SetShowRowFooter(false);
    chosen.Loaded();
    EXPECT_FALSE(chosen.ShowRowFooter());
}

TEST(GridView, TheExpandButtonOpensAndClosesAGroup) {
    ChapterGrid g({2, 2});
    const QModelIndex b = g.grid->GridModel()->IndexOf(g.node(QStringLiteral("B")), 1);
    const QRect row = g.grid->visualRect(b);
    // The expand button sits in the indentation band to the left of the row; half the indentation
    // width, at the row's vertical centre, lands on it.
    const QPoint button(g.grid->indentation() / 2, row.center().y());
    QTest::mouseClick(g.grid->viewport(), Qt::LeftButton, {}, button);
    EXPECT_TRUE(g.grid->IsNodeExpanded(g.node(QStringLiteral("B"))));
    QTest::mouseClick(g.grid->viewport(), Qt::LeftButton, {}, button);
    EXPECT_FALSE(g.grid->IsNodeExpanded(g.node(QStringLiteral("B"))));
}
