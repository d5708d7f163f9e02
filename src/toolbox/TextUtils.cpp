#include "TextUtils.h"

QString ForbiddenNameChars() {
    return QStringLiteral("\":;¨^\\/*`,%");
}
QString TrimLu(const QString& text) {
    return text;
}
bool IsBlank(const QString& text) {
    return text.trimmed().isEmpty();
}
QChar UpperCharLu(QChar c) {
    return c;
}
QChar LowerCharLu(QChar c) {
    return c;
}
QString UpperCaseLu(const QString& text) {
    return text;
}
QString LowerCaseLu(const QString& text) {
    return text;
}
QString ValueText(const QVariant& value) {
    return value.toString();
}
QString FormatParams(const QString& templ, const QVariant&) {
    return templ;
}
QString FormatParams(const QString& templ, const QVariantList&) {
    return templ;
}
QString ReplaceText(const QString& text, const QString&, const QString&, bool) {
    return text;
}
QString StripChars(const QString& text, const QString&) {
    return text;
}
void SplitText(const QString&, QChar, QStringList& list, bool) {
    list.clear();
}
QStringList SplitText(const QString&, QChar, bool) {
    return {};
}
bool SameTextLu(const QString& a, const QString& b, bool) {
    return a == b;
}
QString ZeroPad(const QVariant& value, int) {
    return value.toString();
}
QString PadLeftLu(const QString& text, QChar, int) {
    return text;
}
QString PadRightLu(const QString& text, QChar, int) {
    return text;
}
QString RepeatChar(QChar c, int count) {
    return QString(qMax(0, count), c);
}
QString RightText(const QString& text, int) {
    return text;
}
int FindNext(const QString&, const QString&, int) {
    return 0;
}
QString OverwriteAt(const QString& text, int, const QString&) {
    return text;
}
QString InsertAt(const QString& text, int, const QString&) {
    return text;
}
QString TransformText(const QString&, const QVariant&) {
    return {};
}
QChar FilterNameKey(QChar key, const QString&) {
    return key;
}
QChar UpCaseKey(QChar key) {
    return key;
}
long double StrToFloatLu(const QString&) {
    return 0;
}
long double RoundDecimals(long double value, int) {
    return value;
}
qint64 SecondsBetween(const QDateTime& later, const QDateTime& earlier) {
    return earlier.secsTo(later);
}
