#include "GridOptions.h"

#include "CustomColors.h"

QColor ColorFromTColor(int value) {
    return ColorOfStored(quint32(value));
}

bool ListHasField(const QStringList& list, const QString& fieldName) {
    return list.contains(fieldName);
}
