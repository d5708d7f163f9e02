#pragma once
// The notebook list grids (`Dbg_LB` of the main window, `Dbg_LG` of the management dialog):
// the columns of the notebook table, sorted by name, incremental search on the names, and a
// protected notebook's name underlined in colour 4210816.
class TdxDBGridLu;
class TLuMemTable;
class QString;

void SetupNotebookGrid(TdxDBGridLu* grid, TLuMemTable* table, const QString& nameCaption,
                       const QString& statusCaption);

// Rebuilds the table from the folders of Bases/ inside a grid update and focuses the notebook
// called Name (without regard to case) at the list's visible-rows offset, else the first row.
// Returns the number of rows; VisibleRows receives the offset used.
int LoadNotebookGrid(TdxDBGridLu* grid, TLuMemTable& table, const QString& name,
                     int* visibleRows = nullptr);
