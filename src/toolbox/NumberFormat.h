#pragma once
// The program-wide number format, the same whatever the regional settings: a point as
// decimal separator, a space as thousands separator, amounts in euros written after the
// number ("1 234.50 €", negative "-1 234.50 €"). Dates keep the system's formats.
#include <QChar>
#include <QLocale>
#include <QString>

struct TNumberFormat {
    QChar DecimalSeparator = u'.';
    QChar ThousandSeparator = u' ';
    QString CurrencyString = QStringLiteral("€");
    int CurrencyFormat = 3; // amount, space, symbol
    int NegCurrFormat = 8;  // minus, amount, space, symbol
    int CurrencyDecimals = 2;
};

const TNumberFormat& ProgramNumberFormat();

// Value with Decimals decimals (rounded half away from zero), thousands grouped when asked.
QString FormatFloatLu(double value, int decimals, bool thousands = true);
QString FormatIntLu(qint64 value, bool thousands = true);
QString FormatCurrencyLu(double value);
// For number fields of the windows: reads and writes a point as decimal separator.
QLocale NumberLocale();
