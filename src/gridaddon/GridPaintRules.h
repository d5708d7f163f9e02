#pragma once
// The rules the list grid follows to colour and word its cells, apart from the drawing.
#include <QColor>
#include <QString>

enum class TLuFieldKind { Text, Integer, Float, Currency, DateTime, AutoInc };

bool IsNumericKind(TLuFieldKind kind);

// Shade of a group level: each of red, green and blue goes from Start to End in
// GroupLevels steps; level 0 (and below) gives Start. Halves round to the even integer.
QColor ShadeBlend(const QColor& start, const QColor& end, int level, int groupLevels);

// Whether a data row takes the alternate-line colour: the first, third, fifth ... row of
// its group, unless it is alone in a group (a single row at the top level still takes it).
bool TakesBilineColor(int indexInGroup, bool topLevel, int rowsInGroup);

// The alternate-line colour of a cell whose column has a colour of its own: a quarter of
// the way from the alternate-line colour to white.
QColor BilineOnColoredColumn(const QColor& biline);

// The number a cell or footer text stands for: every "e", "%" and space removed, then, as
// long as the rest does not read as a number, every occurrence of the character where the
// reading stopped. False when nothing readable is left.
bool ReadLooseNumber(const QString& text, double& value);

// A text whose number has a magnitude below 0.01 (zero amounts are shown blank).
bool IsBelowCent(const QString& text);

// A footer text of another field counts as a number when it has one to six characters, all
// digits except at most one "." and an optional leading "-".
bool LooksLikeShortNumber(const QString& text);

// Empty dates read "30/12/1899" and friends: such a text is shown blank.
QString BlankEmptyDate(const QString& text);

// Formats a count or a sum with a footer mask such as "#0 Note(s)" or ",#0.00 €": the first
// run of "#", "0", "," and "." is the number (a "," asks for thousands separated by a space,
// the digits after "." for the decimals), the rest is kept as it stands.
QString FormatSummary(const QString& mask, double value);
