/*
 * Implements the grid's painting rules without any drawing. Group row shades come from ShadeBlend,
 * and alternate-line colours from TakesBilineColor and BilineOnColoredColumn. Cell and footer
 * texts are read or blanked by ReadLooseNumber, IsBelowCent, LooksLikeShortNumber and
 * BlankEmptyDate, and summary values are formatted against a mask by FormatSummary.
 */
#include "GridPaintRules.h"

#include "RulerGeometry.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

bool IsNumericKind(TLuFieldKind kind) {
    switch (kind) {
    case TLuFieldKind::Integer:
    case TLuFieldKind::Float:
    case TLuFieldKind::Currency:
    case TLuFieldKind::AutoInc:
        return true;
    default:
        return false;
    }
}

QColor ShadeBlend(const QColor& start, const QColor& end, int level, int groupLevels) {
    // A zero or negative step count also returns Start, so the division below never divides by
    // zero.
    if (level <= 0 || groupLevels <= 0) return start;
    const auto mix = [&](int s, int e) {
        return RoundHalfEven(s + double(level) * double(e - s) / double(groupLevels));
    };
    // The clamp keeps a level beyond groupLevels inside 0..255. For example, Start red 100, End
    // red 200, level 3 of 4 gives 100 + 3*100/4 = 175.
    return QColor(std::clamp(mix(start.red(), end.red()), 0, 255),
                  std::clamp(mix(start.green(), end.green()), 0, 255),
                  std::clamp(mix(start.blue(), end.blue()), 0, 255));
}

bool TakesBilineColor(int indexInGroup, bool topLevel, int rowsInGroup) {
    // indexInGroup is zero-based, so indexes 0, 2, 4 are the first, third and fifth rows.
    if (indexInGroup % 2 != 0) return false;
    return topLevel || rowsInGroup > 1;
}

QColor BilineOnColoredColumn(const QColor& biline) {
    // Level 3 of 12 is a quarter of the way. For example, biline (200,220,240) gives 213.75,
    // 228.75 and 243.75, which round to (214,229,244).
    return ShadeBlend(biline, QColor(255, 255, 255), 3, 12);
}

bool ReadLooseNumber(const QString& text, double& value) {
    QString rest;
    rest.reserve(text.size());
    for (QChar c : text)
        if (c != u'e' && c != u'E' && c != u'%' && c != u' ') rest.append(c);
    while (!rest.isEmpty()) {
        // The longest readable head tells where reading stopped.
        int good = 0;
        for (int len = 1; len <= rest.size(); ++len) {
            bool ok = false;
            rest.left(len).toDouble(&ok);
            if (ok) good = len;
        }
        if (good == rest.size()) {
            value = rest.toDouble();
            return true;
        }
        // Removes every copy of the blocking character, so each pass shortens rest and the loop
        // ends. "12,5" loses its comma and reads as 125.
        rest.remove(rest.at(good));
    }
    return false;
}

bool IsBelowCent(const QString& text) {
    double v = 0;
    if (!ReadLooseNumber(text, v)) return false;
    // An unreadable text gives false, so it is never blanked as zero.
    return std::fabs(v) < 0.01;
}

bool LooksLikeShortNumber(const QString& text) {
    if (text.isEmpty() || text.size() > 6) return false;
    int dots = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isDigit()) continue;
        // A second "." makes dots 2, which fails this test, reaches the "-" test and is rejected.
        if (c == u'.' && ++dots <= 1) continue;
        if (c == u'-' && i == 0) continue;
        return false;
    }
    return true;
}

QString BlankEmptyDate(const QString& text) {
    return text.contains(QLatin1String("1899")) ? QString() : text;
}

QString FormatSummary(const QString& mask, double value) {
    const auto isMaskChar = [](QChar c) {
        return c == u'#' || c == u'0' || c == u',' || c == u'.';
    };
    int start = 0;
    // If the mask has no number characters, start and end reach its size, and the digits are
    // appended after the whole mask. An empty mask gives the bare digits.
    while (start < mask.size() && !isMaskChar(mask.at(start)))
        ++start;
    int end = start;
    while (end < mask.size() && isMaskChar(mask.at(end)))
        ++end;
    const QString number = mask.mid(start, end - start);
    const int dot = int(number.indexOf(u'.'));
    // Decimals count the mask characters after the dot. "#0.00" gives 2, and "#0" gives 0.
    const int decimals = dot < 0 ? 0 : int(number.size()) - dot - 1;
    QString digits = QString::number(value, 'f', decimals);
    if (number.contains(u',')) {
        QLocale c(QLocale::C);
        // The C locale omits group separators by default, so the default options are restored to
        // get them. 1234.5 with ",#0.00 €" gives "1,234.50", then "1 234.50 €".
        c.setNumberOptions(QLocale::DefaultNumberOptions);
        digits = c.toString(value, 'f', decimals).replace(u',', u' ');
    }
    return mask.left(start) + digits + mask.mid(end);
}
