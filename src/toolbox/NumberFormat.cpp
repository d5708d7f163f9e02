#include "NumberFormat.h"

#include <cmath>

namespace {

QString GroupThousands(const QString& digits, QChar separator) {
    QString out;
    out.reserve(digits.size() + digits.size() / 3);
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

QString Compose(bool negative, const QString& integral, const QString& fraction, bool thousands) {
    const TNumberFormat& f = ProgramNumberFormat();
    QString text = thousands ? GroupThousands(integral, f.ThousandSeparator) : integral;
    if (!fraction.isEmpty()) text += f.DecimalSeparator + fraction;
    return negative ? u'-' + text : text;
}

} // namespace

const TNumberFormat& ProgramNumberFormat() {
    static const TNumberFormat format;
    return format;
}

QString FormatFloatLu(double value, int decimals, bool thousands) {
    if (!std::isfinite(value)) return QString::number(value);
    decimals = std::max(0, decimals);
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(std::fabs(value) * scale) / scale;
    QString text = QString::number(rounded, 'f', decimals);
    const bool negative = value < 0 && rounded != 0.0;
    const qsizetype dot = text.indexOf(u'.');
    const QString integral = dot < 0 ? text : text.left(dot);
    const QString fraction = dot < 0 ? QString() : text.mid(dot + 1);
    return Compose(negative, integral, fraction, thousands);
}

QString FormatIntLu(qint64 value, bool thousands) {
    const bool negative = value < 0;
    QString digits = QString::number(value);
    if (negative) digits.remove(0, 1);
    return Compose(negative, digits, QString(), thousands);
}

QString FormatCurrencyLu(double value) {
    const TNumberFormat& f = ProgramNumberFormat();
    // Both formats put the symbol after the amount with a space; the negative one starts with
    // the minus sign.
    return FormatFloatLu(value, f.CurrencyDecimals, true) + u' ' + f.CurrencyString;
}

QLocale NumberLocale() {
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}
