#include "PathUtils.h"

bool SplitPath(const QString&, TPathElements& e) {
    e = TPathElements();
    return false;
}
QString IncludeBackslash(const QString& path) {
    return path;
}
QString ExcludeBackslashes(const QString& path) {
    return path;
}
QString ExtractDir(const QString&) {
    return {};
}
QString ExtractDirNoBackslash(const QString&) {
    return {};
}
QString ExtractNameExt(const QString&) {
    return {};
}
QString ExtractNameNoExt(const QString&) {
    return {};
}
QString ExtractExt(const QString&, bool) {
    return {};
}
QString LastDirName(const QString&) {
    return {};
}
QString LastSubDirName(const QString&) {
    return {};
}
QString ParentDir(const QString&) {
    return {};
}
bool IsInsideDir(const QString&, const QString&) {
    return false;
}
bool SameDir(const QString&, const QString&) {
    return false;
}
bool IsDriveRoot(const QString&) {
    return false;
}
bool DirIsEmpty(const QString&) {
    return false;
}
QDateTime FileDateLu(const QString&) {
    return {};
}
QString NormalizeExtCase(const QString& path) {
    return path;
}
QString ExistingPathNoCase(const QString&) {
    return {};
}
QString UniqueCopyName(const QString& path) {
    return path;
}
TFolderAccess CheckFolderAccess(const QString&) {
    return {};
}
