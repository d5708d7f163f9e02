#include "CalcNumber.h"

#include "TextUtils.h"

#include <QRegularExpression>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {
constexpr int kSignificantDigits = 15;
constexpr int kMinFixedExponent = -5; // 0.00001 is still written without exponent
} // namespace

QString FormatCalcNumber(double value) {
    if (value == 0 || !std::isfinite(value)) return QStringLiteral("0");
    // The 'e' form rounds to 15 significant digits and gives the exponent after rounding;
    // QByteArray::number ignores the C locale, so the point stays a point.
    const QByteArray s = QByteArray::number(value, 'e', kSignificantDigits - 1);
    const bool negative = s.startsWith('-');
    const qsizetype ePos = s.indexOf('e');
    QByteArray digits = s.mid(negative ? 1 : 0, ePos - (negative ? 1 : 0));
    digits.replace(".", "");
    const int exponent = std::atoi(s.constData() + ePos + 1);
    while (digits.size() > 1 && digits.endsWith('0'))
        digits.chop(1);

    QByteArray out;
    if (negative) out += '-';
    if (exponent >= kSignificantDigits || exponent < kMinFixedExponent) {
        out += digits.left(1);
        if (digits.size() > 1) out += '.' + digits.mid(1);
        out += 'E' + QByteArray::number(exponent);
    } else if (exponent >= 0) {
        const qsizetype intDigits = exponent + 1;
        if (digits.size() <= intDigits) {
            out += digits + QByteArray(intDigits - digits.size(), '0');
        } else {
            out += digits.left(intDigits) + '.' + digits.mid(intDigits);
        }
    } else {
        out += "0." + QByteArray(-exponent - 1, '0') + digits;
    }
    return QString::fromLatin1(out);
}

long double ReadCalcNumber(QStringView text) {
    static const QRegularExpression exponentForm(QStringLiteral("^-?[0-9](\\.[0-9]+)?E-?[0-9]+$"));
    if (exponentForm.match(text).hasMatch()) {
        // The largest values, rounded up to 15 digits, lie just beyond the 64-bit range.
        const double v = text.toDouble();
        return std::isinf(v) ? std::copysign(std::numeric_limits<double>::max(), v) : v;
    }
    return StrToFloatLu(text.toString());
}
