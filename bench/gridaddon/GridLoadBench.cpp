// Loading and showing 10,000 notes in 50 chapters in the chapter/note grid, beside a plain
// QStandardItemModel tree filled with the same rows in a QTreeView.
#include "dxDBGridLu.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QTreeView>
#include <benchmark/benchmark.h>

namespace {
constexpr int Chapters = 50;
constexpr int NotesPerChapter = 200;

// Built on the first call by the immediately run lambda and kept for the whole run, so both
// benchmarks read the same 50 × 200 = 10,000 rows. The chapter number is padded to two digits, so
// chapter 7 is written as "Chapitre 07".
const TLuMemTable& bookTable() {
    static TLuMemTable table = [] {
        TLuMemTable t({{QStringLiteral("Book"), 128},
                       {QStringLiteral("Page"), 128},
                       {QStringLiteral("Ext"), 32}});
        // The first line holds the field names, in the order the fields are declared just above.
        QStringList lines{QStringLiteral("Book;Page;Ext")};
        for (int c = 0; c < Chapters; ++c)
            for (int n = 0; n < NotesPerChapter; ++n)
                lines << QStringLiteral("Chapitre %1;Note numéro %2 du chapitre;.rtf")
                             .arg(c, 2, 10, QLatin1Char('0'))
                             .arg(n);
        t.AppendLines(lines);
        return t;
    }();
    return table;
}

// Both benchmarks use this, so both views get the same size and the same forced paint. With Arg 1
// every chapter is expanded before the grab; with Arg 0 only the chapter rows are laid out.
void showAndPaint(QTreeView& view, bool expanded) {
    view.resize(300, 700);
    view.show();
    if (expanded) view.expandAll();
    view.viewport()->grab(); // lays out and paints every visible row
}

void BM_GridLuLoadAndShow(benchmark::State& state) {
    const bool expanded = state.range(0) != 0;
    // A copy of the shared table, made once outside the timed loop, because SetDataSet takes a
    // non-const pointer.
    TLuMemTable table = bookTable();
    for (auto _ : state) {
        // The grid, its columns and its grouping are rebuilt on each iteration, so the time covers
        // setup, loading and the first paint together.
        TdxDBGridLu grid;
        grid.AddColumn(TLuGridColumn(QStringLiteral("Book"), {}, false));
        TLuGridColumn page(QStringLiteral("Page"));
        // The footer counts chapters (groups) and each chapter's row footer counts its notes.
        page.FooterKind = TLuSummaryKind::GroupCount;
        page.FooterFormat = QStringLiteral("#0 Chapitre(s)");
        page.RowFooterKind = TLuSummaryKind::Count;
        page.RowFooterFormat = QStringLiteral("#0 Note(s)");
        grid.AddColumn(page);
        grid.AddColumn(TLuGridColumn(QStringLiteral("Ext"), {}, false));
        grid.SetGroupField(QStringLiteral("Book"));
        grid.SetShowHeader(false);
        grid.SetShowFooter(true);
        ApplyListDefaults(grid.LuAddOn, QColor(255, 255, 236));
        grid.SetDataSet(&table);
        showAndPaint(grid, expanded);
        // Reading the model's tree count keeps the work from being optimised away.
        benchmark::DoNotOptimize(grid.GridModel()->TreeCount());
    }
    state.SetItemsProcessed(state.iterations() * table.RecordCount());
}

void BM_StandardItemModelBaseline(benchmark::State& state) {
    const bool expanded = state.range(0) != 0;
    const TLuMemTable& table = bookTable();
    for (auto _ : state) {
        QStandardItemModel model;
        QStandardItem* root = model.invisibleRootItem();
        QStandardItem* group = nullptr;
        QString current;
        // The rows come chapter by chapter, so a new group item starts whenever the Book value
        // changes. The same Book appearing again later would start a second group.
        for (int row = 0; row < table.RecordCount(); ++row) {
            const QString book = table.Value(row, 0);
            if (!group || book != current) {
                current = book;
                group = new QStandardItem(book);
                root->appendRow(group);
            }
            group->appendRow(new QStandardItem(table.Value(row, 1)));
        }
        QTreeView view;
        view.setUniformRowHeights(true);
        view.setHeaderHidden(true);
        view.setModel(&model);
        showAndPaint(view, expanded);
        benchmark::DoNotOptimize(model.rowCount());
    }
    state.SetItemsProcessed(state.iterations() * table.RecordCount());
}

BENCHMARK(BM_GridLuLoadAndShow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StandardItemModelBaseline)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    // An offscreen platform is used unless one is already set, so the views can show and paint
    // without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
