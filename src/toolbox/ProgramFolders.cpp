#include "ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>

QString ProgramDir() {
    return QCoreApplication::applicationDirPath() + u'/';
}
QString ProgramName() {
    return QCoreApplication::applicationName();
}
QString ExePath() {
    return QCoreApplication::applicationFilePath();
}
QString ResourcePath(const QString& relative) {
    return ProgramDir() + relative;
}
QString DatasDir() {
    return ProgramDir() + QStringLiteral("Datas/");
}
QString HelpDir() {
    return ProgramDir() + QStringLiteral("Help/");
}
QString PrintDir() {
    return ProgramDir() + QStringLiteral("Print/");
}
QString TempDir() {
    return ProgramDir() + ProgramName() + QStringLiteral("_TMP/");
}
QString WinTempDir() {
    return QDir::tempPath() + u'/';
}
QString ComputerName() {
    return {};
}
QString SpecialFolder(TSpecialFolder) {
    return {};
}
QStringList ProtectedFolders() {
    return {};
}
bool InitProgramFolders() {
    return false;
}
bool CleanupProgramFolders() {
    return false;
}
