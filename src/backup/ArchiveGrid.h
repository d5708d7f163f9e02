#pragma once
// What the two archive lists (the restore list and the archived notebooks) share: the date
// column, the grid's look and keys, the text of the rows and the deletion of an archive.
#include "GridColumn.h"

#include <QString>
#include <QStringList>

class QDialog;
class QEvent;
class QObject;
class QWidget;
class TLuMemTable;
class TdxDBGridLu;

// The field holding each row's archive path.
inline const QString ArchivePathField = QStringLiteral("Pat");

// A date column over ISO text, shown in French as "dddd  dd mmmm yyyy  hh:nn:ss".
TLuGridColumn FrenchDateColumn(const QString& field, const QString& caption);
// Finishes Grid over Table: the owner's background colour, the footer, sorted on
// SortColumn newest first, the first row focused, its keys watched by Dialog.
void FinishArchiveGrid(TdxDBGridLu* grid, TLuMemTable* table, QWidget* owner, int sortColumn,
                       QDialog* dialog);
// True for the Delete key pressed on a focused row of Grid.
bool DeleteKeyOnRow(TdxDBGridLu* grid, QObject* watched, QEvent* event);
// One line per row, in the grid's order: the Fields separated by tabs.
QString GridRowsText(TdxDBGridLu* grid, const QStringList& fields);
// Sends the focused row's archive to the trash, after Question when it is not empty, and
// removes the row; Failure (§0 the path) is shown when it cannot go. With no row left, the
// list closes as cancelled after a short while. True when the row was removed.
bool DeleteFocusedArchive(QDialog* dialog, TdxDBGridLu* grid, TLuMemTable& table,
                          const QString& question, const QString& failure);
