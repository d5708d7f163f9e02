/*
 * Builds the chapter/note grid that the grid tests use: a window holding a TdxDBGridLu over an
 * in-memory table, grouped by Book, with helpers that turn page texts into tree nodes and back.
 * The constructor fills the table before attaching it to the grid. It then shows the window and
 * resizes it so that about visibleRows rows fit.
 */
#include "GridFixture.h"

#include <QApplication>
#include <QVBoxLayout>

ChapterGrid::ChapterGrid(const QList<int>& notesPerChapter, int visibleRows)
    : window(std::make_unique<QWidget>()) {
    grid = new TdxDBGridLu(window.get());
    grid->setObjectName(QStringLiteral("Dbg_Bk"));
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid);
    grid->AddColumn(TLuGridColumn(QStringLiteral("Book"), {}, false));
    TLuGridColumn page(QStringLiteral("Page"));
    // The Page footer counts groups, giving for example "2 Chapitre(s)" for two chapters.
    page.FooterKind = TLuSummaryKind::GroupCount;
    page.FooterFormat = QStringLiteral("#0 Chapitre(s)");
    grid->AddColumn(page);
    grid->AddColumn(TLuGridColumn(QStringLiteral("Ext"), {}, false));
    grid->AddColumn(TLuGridColumn(QStringLiteral("RecId"), {}, false, TLuFieldKind::AutoInc));
    grid->SetGroupField(QStringLiteral("Book"));
    grid->SetShowHeader(false);
    ApplyListDefaults(grid->LuAddOn, ColorFromTColor(15532031));
    fill(notesPerChapter);
    grid->SetDataSet(&table);
    window->resize(240, 100);
    window->show();
    // Height for the number of rows wanted.
    const int rowHeight = grid->visualRect(grid->model()->index(0, 1)).height();
    if (rowHeight > 0) window->resize(240, rowHeight * visibleRows + 2 * grid->frameWidth());
    QApplication::processEvents();
}

void ChapterGrid::fill(const QList<int>& notesPerChapter) {
    for (int c = 0; c < notesPerChapter.size(); ++c) {
        // Chapter c is the letter 'A' + c, so index 2 gives "C", with notes "C1", "C2", and so on,
        // each stored with ".rtf".
        const QString chapter(QChar(u'A' + c));
        for (int n = 1; n <= notesPerChapter[c]; ++n)
            table.Append({chapter, chapter + QString::number(n), QStringLiteral(".rtf")});
    }
}

TLuNode ChapterGrid::node(const QString& page) const {
    const int row = grid->GridModel()->LocateRow(QStringLiteral("Page"), page, false);
    // Only chapter names are one character long, since note names add a number. They are looked up
    // among the group keys, and the group row is the node with item -1.
    if (page.size() == 1) // a chapter's own row
        for (int g = 0; g < grid->GridModel()->GroupCount(); ++g)
            if (grid->GridModel()->GroupKey(g) == page) return TLuNode{g, -1};
    return grid->GridModel()->NodeOfTableRow(row);
}

QString ChapterGrid::pageOf(TLuNode n) const {
    // A group row's Page value comes from its first note, so the group key is returned instead to
    // name the chapter.
    if (grid->GridModel()->IsGroupRow(n)) return grid->GridModel()->GroupKey(n.Group);
    return grid->GetNodeValue(n, QStringLiteral("Page")).toString();
}

QString ChapterGrid::focusedPage() const {
    return pageOf(grid->FocusedNode());
}
