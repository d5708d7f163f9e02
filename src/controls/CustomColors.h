#pragma once
// The sixteen custom colours of the colour dialog, kept in "CustomColors.Txt" in the program
// folder: one line each, "Color" + a letter from A to P + "=" + the colour in hexadecimal
// as Windows stores it (blue, green, red from the high byte down); an empty slot holds
// FFFFFFFF. Colours here are such stored values.
#include <QColor>
#include <QList>
#include <QString>
#include <QtGlobal>

constexpr int CustomColorCount = 16;
constexpr quint32 EmptyCustomColor = 0xFFFFFFFF;

QString CustomColorsFile();

// Always sixteen slots; a missing or unreadable file, or a line that is not understood,
// leaves slots empty (the result is false only when the file could not be read).
bool ReadCustomColors(const QString& path, QList<quint32>& colors);
[[nodiscard]] bool WriteCustomColors(const QString& path, const QList<quint32>& colors);
// Puts a captured colour first in the file: removed from where it stood, the others moved
// down, sixteen kept.
bool AddCustomColorFirst(const QString& path, quint32 color);

// Stored value <-> colour.
QColor ColorOfStored(quint32 value);
quint32 StoredOfColor(const QColor& color);
