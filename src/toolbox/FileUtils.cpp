#include "FileUtils.h"

bool MoveToTrash(const QString&) {
    return false;
}
bool DeleteFileLu(const QString&, bool) {
    return false;
}
bool DeleteDirLu(const QString&, bool) {
    return false;
}
bool RenameFileLu(const QString&, QString&, bool, bool) {
    return false;
}
bool MoveFileLu(const QString&, QString&, bool, bool) {
    return false;
}
bool RenameFolderLu(const QString&, QString&) {
    return false;
}
QStringList ListFiles(const QString&, const QString&, bool) {
    return {};
}
QStringList ListFilesAs(TListMode, const QString&, const QString&, bool) {
    return {};
}
