#pragma once
// Number texts of the calculator: the general format with up to 15 significant digits,
// and the reverse reading, which understands the exponent form the format writes.
#include <QString>
#include <QStringView>

// General format: a point as decimal separator, no thousands separator, trailing zeros
// dropped; an exponent form ("1E20", "-2.5E-7") when the integer part has more than 15
// digits or the magnitude is below 0.00001.
QString FormatCalcNumber(double value);

// A text in the exponent form written above is read as such (so a value shown as "1E20"
// keeps its value); any other text goes through the tolerant StrToFloatLu, whose result
// may lie beyond the 64-bit range.
long double ReadCalcNumber(QStringView text);
