#include "FolderHistory.h"

void LoadFolderHistory(QStringList& list, const QString&) {
    list.clear();
}
QStringList LoadFolderHistory(const QString&) {
    return {};
}
bool AddFolderHistory(const QString&, const QString&) {
    return false;
}
