#pragma once
// Short lists of recently used folders, one file per list: DatasDir() + Name + ".Txt", one
// folder per line, most recent first.
#include <QString>
#include <QStringList>

// The folders of the list that still exist, at most 49; empty when there is no list.
void LoadFolderHistory(QStringList& list, const QString& name);
QStringList LoadFolderHistory(const QString& name);
// Puts the folder part of Dir at the top of the list (moving it up when present) and keeps
// the 50 most recent; false when nothing was written.
[[nodiscard]] bool AddFolderHistory(const QString& dir, const QString& name);
