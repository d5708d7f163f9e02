#include "Settings.h"

QString IniFileName() {
    return {};
}
void SetIniFileName(const QString&) {}
QString IniReadString(const QString&, const QString&, const QString& d) {
    return d;
}
bool IniReadBool(const QString&, const QString&, bool d) {
    return d;
}
int IniReadInt(const QString&, const QString&, int d) {
    return d;
}
bool IniWriteString(const QString&, const QString&, const QString&) {
    return false;
}
bool IniWriteBool(const QString&, const QString&, bool) {
    return false;
}
bool IniWriteInt(const QString&, const QString&, int) {
    return false;
}
QString IniFileReadString(const QString&, const QString&, const QString&, const QString& d) {
    return d;
}
bool IniFileWriteString(const QString&, const QString&, const QString&, const QString&) {
    return false;
}
