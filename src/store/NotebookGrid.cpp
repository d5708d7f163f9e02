#include "NotebookGrid.h"

#include "ColorUtils.h"
#include "GridOptions.h"
#include "NotebookList.h"
#include "dxDBGridLu.h"

void SetupNotebookGrid(TdxDBGridLu* grid, TLuMemTable* table, const QString& nameCaption,
                       const QString& statusCaption) {
    grid->AddColumn(TLuGridColumn(LbPatBook, {}, false));
    TLuGridColumn name(LbKurBook, nameCaption);
    name.Width = 170;
    grid->AddColumn(name);
    grid->AddColumn(TLuGridColumn(LbProtBook, {}, false, TLuFieldKind::Integer));
    TLuGridColumn status(LbProtLib, statusCaption);
    status.Width = 60;
    grid->AddColumn(status);
    grid->AddColumn(TLuGridColumn(QStringLiteral("RecId"), {}, false, TLuFieldKind::AutoInc));
    grid->SetSortColumn(1, Qt::AscendingOrder);
    grid->HeaderSorting = false;
    grid->IncSearchField = LbKurBook;
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ApplyListDefaults(grid->LuAddOn, LuColors::Window);
    grid->OnCustomDrawCell = [](TdxDBGridLu* g, TLuNode node, int, TLuCellStyle& style) {
        if (g->GetNodeValue(node, LbProtBook).toInt() == 1) {
            style.Font.setUnderline(true);
            // The mark's colour only where it reads: a dark skin keeps its own text colour.
            const QColor mark = ColorFromTColor(4210816);
            if (ContrastRatio(mark, style.Background) >= 4.5) style.TextColor = mark;
        }
    };
    grid->SetDataSet(table);
}

int LoadNotebookGrid(TdxDBGridLu* grid, TLuMemTable& table, const QString& name, int* visibleRows) {
    grid->BeginUpdate();
    const TNotebookListLoad load = LoadNotebookList(table, name);
    const int rows = qMax(0, grid->VisibleRowCount() - 1);
    if (visibleRows) *visibleRows = rows;
    if (load.Count > 0) {
        if (load.FocusRecid < 0)
            grid->GoToFirstDataRow();
        else
            grid->LocateAtOffset(QStringLiteral("RecId"), load.FocusRecid, rows);
    }
    grid->EndUpdate();
    return load.Count;
}
