#pragma once
// The notebook list `Memd_LB` (and the management dialog's copy `Memd_LG`): one record per
// folder of Bases/, fields `PatBook` (folder, ending with '/'), `KurBook` (name),
// `ProtBook` ("1" when the protection marker exists, else "0") and `ProtLib` ("Protégé" or
// empty). The lists show it sorted by name.
#include "MemTable.h"

#include <QString>

inline const QString LbPatBook = QStringLiteral("PatBook");
inline const QString LbKurBook = QStringLiteral("KurBook");
inline const QString LbProtBook = QStringLiteral("ProtBook");
inline const QString LbProtLib = QStringLiteral("ProtLib");
enum TLbField { LbPatBookField = 0, LbKurBookField = 1, LbProtBookField = 2, LbProtLibField = 3 };

TLuMemTable MakeNotebookTable();

struct TNotebookListLoad {
    int Count = 0;       // number of records
    int FocusRecid = -1; // the record called Name, -1 when none (focus the first row)
};
// Rebuilds the table from the folders of Bases/. Name (compared without regard to case)
// names the record to focus; Exclude leaves one notebook out (the open one, for the
// "move the note to another notebook" dialog).
TNotebookListLoad LoadNotebookList(TLuMemTable& table, const QString& name = QString(),
                                   const QString& exclude = QString());

// Row of the notebook called Name (without regard to case); -1 when none.
int FindNotebookRow(const TLuMemTable& table, const QString& name);
bool NotebookRowProtected(const TLuMemTable& table, int row);
