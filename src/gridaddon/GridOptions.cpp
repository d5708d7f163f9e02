#include "GridOptions.h"

QColor ColorFromTColor(int value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

bool ListHasField(const QStringList& list, const QString& fieldName) {
    return list.contains(fieldName);
}
