#include "TextUtils.h"

#include "TextCodec.h"

#include <QDate>
#include <QLocale>
#include <QTime>
#include <charconv>
#include <cmath>
#include <string>

namespace {

constexpr QChar kPlaceholder = u'§';
// Highest placeholder number removed by the clean-up of FormatParams.
constexpr int kLastPlaceholder = 50;

bool IsLowerAscii(QChar c) {
    return c >= u'a' && c <= u'z';
}
bool IsUpperAscii(QChar c) {
    return c >= u'A' && c <= u'Z';
}

// Keeps the case mapping inside the code page: a character of the code page whose other
// case is not in it (µ, ƒ) keeps its case, as the Windows mapping does.
QChar MapCase(QChar c, QChar mapped) {
    if (mapped == c) return c;
    if (UnicodeToWindows1252(c.unicode()) >= 0 && UnicodeToWindows1252(mapped.unicode()) < 0)
        return c;
    return mapped;
}

bool IsCapmotSeparator(QChar c) {
    return QStringView(u" !(,./:;?[{").contains(c);
}

// The character of To at the place of C in From; C itself when From does not hold it.
QChar MapChar(QChar c, QStringView from, QStringView to) {
    const qsizetype i = from.indexOf(c);
    return i < 0 ? c : to[i];
}

// The capital of a French letter as CAPFIRST and MAJ write it: accents dropped except on Ç.
QChar FrenchCapital(QChar c) {
    const QChar mapped = MapChar(c, u"àâäçèéêëîïôöùû", u"AAAÇEEEEIIOOUU");
    if (mapped != c) return mapped;
    return IsLowerAscii(c) ? QChar(c.unicode() - 32) : c;
}

// The plain letter an imported text uses for an accented one (é è ê ë stay).
QChar ImportLetter(QChar c) {
    return MapChar(c, u"ÀÂÄÇÎÏÔÖÙÛÜàâäçîïôöùûü", u"AAACIIOOUUUaaaciioouuu");
}

QString Capmot(const QString& v) {
    QString out = v;
    for (qsizetype i = 0; i < out.size(); ++i)
        if ((i == 0 || IsCapmotSeparator(out[i - 1])) && IsLowerAscii(out[i]))
            out[i] = QChar(out[i].unicode() - 32);
    return out;
}

QString Squote(const QString& v) {
    QString out;
    out.reserve(v.size() + 8);
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (v[i] != u'\'') {
            out += v[i];
        } else if (i + 1 < v.size() && v[i + 1] == u'\'') {
            out += QStringLiteral("''");
            ++i;
        } else {
            out += QStringLiteral("''");
        }
    }
    return out;
}

QString Unhtml(const QString& v) {
    QString out;
    out.reserve(v.size());
    qsizetype i = 0;
    while (i < v.size()) {
        if (v[i] != u'<') {
            out += v[i++];
            continue;
        }
        const qsizetype close = v.indexOf(u'>', i + 1);
        if (close < 0) break;
        i = close + 1;
    }
    return out;
}

QString GroupThousands(const QString& v) {
    QString out;
    out.reserve(v.size() + v.size() / 3);
    const qsizetype n = v.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += u' ';
        out += v[i];
    }
    return out;
}

QString ImportText(const QString& v) {
    QString out;
    const QString t = TrimLu(v);
    out.reserve(t.size());
    for (QChar c : t) {
        if (c == u'\n') continue;
        out += c == u'\r' ? QChar(u' ') : ImportLetter(c);
    }
    return out;
}

QString PlaceholderText(int i) {
    return kPlaceholder + QString::number(i);
}

QString RemoveLeftoverPlaceholders(QString text) {
    if (!text.contains(kPlaceholder)) return text;
    for (int i = 0; i <= kLastPlaceholder; ++i) {
        text = ReplaceText(text, PlaceholderText(i), QString());
        if (!text.contains(kPlaceholder)) break;
    }
    return text;
}

// Reads [sign][digits][.digits] from the whole text. Returns -1 with Value set when the text
// is a number; otherwise the index of the character that stops the reading (the text's
// length when it ends too early).
qsizetype ParseDecimal(const QString& t, long double& value) {
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && (t[i] == u'+' || t[i] == u'-')) ++i;
    bool digits = false;
    while (i < n && t[i].isDigit() && t[i].unicode() < 0x80) {
        ++i;
        digits = true;
    }
    if (i < n && t[i] == u'.') {
        ++i;
        while (i < n && t[i].isDigit() && t[i].unicode() < 0x80) {
            ++i;
            digits = true;
        }
    }
    if (i < n) return i;
    if (!digits) return n;
    std::string ascii = t.toStdString();
    if (!ascii.empty() && ascii.front() == '+') ascii.erase(0, 1);
    long double v = 0;
    const auto r = std::from_chars(ascii.data(), ascii.data() + ascii.size(), v);
    if (r.ec != std::errc()) return n;
    value = v;
    return -1;
}

} // namespace

QString ForbiddenNameChars() {
    return QStringLiteral("\":;¨^\\/*`,%");
}

QString TrimLu(const QString& text) {
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && text[b].unicode() <= u' ')
        ++b;
    while (e > b && text[e - 1].unicode() <= u' ')
        --e;
    return text.mid(b, e - b);
}

bool IsBlank(const QString& text) {
    for (QChar c : text)
        if (c.unicode() > u' ') return false;
    return true;
}

QChar UpperCharLu(QChar c) {
    if (c.unicode() < 0x80) return IsLowerAscii(c) ? QChar(c.unicode() - 32) : c;
    return MapCase(c, c.toUpper());
}

QChar LowerCharLu(QChar c) {
    if (c.unicode() < 0x80) return IsUpperAscii(c) ? QChar(c.unicode() + 32) : c;
    return MapCase(c, c.toLower());
}

QString UpperCaseLu(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        c = UpperCharLu(c);
    return out;
}

QString LowerCaseLu(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        c = LowerCharLu(c);
    return out;
}

QString ValueText(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Double:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::Float:
        return QString::number(value.toFloat(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QDate:
        return QLocale().toString(value.toDate(), QLocale::ShortFormat);
    case QMetaType::QTime:
        return QLocale().toString(value.toTime(), QLocale::ShortFormat);
    case QMetaType::QDateTime:
        return QLocale().toString(value.toDateTime(), QLocale::ShortFormat);
    default:
        return value.toString();
    }
}

QString FormatParams(const QString& templ, const QVariant& values) {
    if (values.typeId() == QMetaType::QVariantList) return FormatParams(templ, values.toList());
    if (values.typeId() == QMetaType::QStringList) {
        QVariantList list;
        for (const QString& s : values.toStringList())
            list.append(s);
        return FormatParams(templ, list);
    }
    QString result = templ;
    const QString text = ValueText(values);
    if (!text.isEmpty()) result = ReplaceText(result, PlaceholderText(0), text);
    return RemoveLeftoverPlaceholders(result);
}

QString FormatParams(const QString& templ, const QVariantList& values) {
    QString result = templ;
    for (int i = 0; i < values.size(); ++i) {
        const QString ph = PlaceholderText(i);
        if (result.contains(ph)) result = ReplaceText(result, ph, ValueText(values[i]));
    }
    return RemoveLeftoverPlaceholders(result);
}

QString ReplaceText(const QString& text, const QString& find, const QString& replacement,
                    bool caseSensitive) {
    if (find.isEmpty()) return text;
    // Case mapping is one character for one, so positions in the mapped texts are valid in
    // the original.
    const QString hay = caseSensitive ? text : LowerCaseLu(text);
    const QString needle = caseSensitive ? find : LowerCaseLu(find);
    QString out;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = hay.indexOf(needle, from);
        if (at < 0) break;
        out += QStringView(text).mid(from, at - from);
        out += replacement;
        from = at + needle.size();
    }
    if (from == 0) return text;
    out += QStringView(text).mid(from);
    return out;
}

QString StripChars(const QString& text, const QString& chars) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (!chars.contains(c)) out += c;
    return out;
}

void SplitText(const QString& text, QChar separator, QStringList& list, bool keepTrailing) {
    list.clear();
    if (IsBlank(text)) return;
    qsizetype end = text.size();
    if (!keepTrailing)
        while (end > 0 && text[end - 1] == separator)
            --end;
    qsizetype start = 0;
    for (qsizetype i = 0; i < end; ++i) {
        if (text[i] == separator) {
            list.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    if (start < end) list.append(text.mid(start, end - start));
}

QStringList SplitText(const QString& text, QChar separator, bool keepTrailing) {
    QStringList list;
    SplitText(text, separator, list, keepTrailing);
    return list;
}

bool SameTextLu(const QString& a, const QString& b, bool caseSensitive) {
    if (caseSensitive) return a == b;
    return LowerCaseLu(a) == LowerCaseLu(b);
}

QString ZeroPad(const QVariant& value, int width) {
    return PadLeftLu(ValueText(value), u'0', width);
}

QString PadLeftLu(const QString& text, QChar padChar, int width) {
    width = qMax(0, width);
    if (text.size() >= width) return text.left(width);
    return QString(width - text.size(), padChar.isNull() ? QChar(u' ') : padChar) + text;
}

QString PadRightLu(const QString& text, QChar padChar, int width) {
    width = qMax(0, width);
    if (text.size() >= width) return text.left(width);
    return text + QString(width - text.size(), padChar.isNull() ? QChar(u' ') : padChar);
}

QString RepeatChar(QChar c, int count) {
    return QString(qMax(0, count), c);
}

QString RightText(const QString& text, int count) {
    if (IsBlank(text)) return text;
    if (count <= 0) return QString();
    if (count < text.size()) return text.right(count);
    return text;
}

int FindNext(const QString& text, const QString& sub, int from) {
    if (sub.isEmpty()) return 0;
    const qsizetype at = text.indexOf(sub[0], qMax(0, from));
    return at < 0 ? 0 : int(at) + 1;
}

QString OverwriteAt(const QString& text, int position, const QString& sub) {
    if (sub.isEmpty() || position <= 0) return text;
    QString out = text;
    const qsizetype need = position + sub.size() - 1;
    if (out.size() < need) out += QString(need - out.size(), u' ');
    out.replace(position - 1, sub.size(), sub);
    return out;
}

QString InsertAt(const QString& text, int position, const QString& sub) {
    if (position <= 1) return sub + text;
    QString out = text;
    if (out.size() < position - 1) out += QString(position - 1 - out.size(), u' ');
    out.insert(position - 1, sub);
    return out;
}

QString TransformText(const QString& kind, const QVariant& value) {
    const QString k = UpperCaseLu(TrimLu(kind));
    const QString v = ValueText(value);
    if (k == u"STRSQL") {
        if (v.isEmpty()) return QStringLiteral("''");
        QString out = Squote(v);
        if (!out.startsWith(u'\'')) out.prepend(u'\'');
        if (!out.endsWith(u'\'')) out.append(u'\'');
        return out;
    }
    if (IsBlank(v)) return QString();
    if (k == u"CAPMOT") return Capmot(v);
    if (k == u"CAPFIRST") return FrenchCapital(v[0]) + v.mid(1);
    if (k == u"MAJ") {
        QString out = v;
        for (QChar& c : out)
            c = FrenchCapital(c);
        return out;
    }
    if (k == u"MIN") {
        QString out = v;
        for (QChar& c : out)
            if (IsUpperAscii(c)) c = QChar(c.unicode() + 32);
        return out;
    }
    if (k == u"IMPORT") return ImportText(v);
    if (k == u"QUOTES") return QString(v).replace(u'\'', QStringLiteral("''"));
    if (k == u"SQUOTE") return Squote(v);
    if (k == u"ASLASH") return v.endsWith(u'\\') ? v : v + u'\\';
    if (k == u"BINDER") return u'"' + StripChars(v, QStringLiteral("\"")) + u'"';
    if (k == u"UNHTML") return Unhtml(v);
    if (k == u"INT") return GroupThousands(v);
    return QString();
}

QChar FilterNameKey(QChar key, const QString& forbidden) {
    const QString set = forbidden.isEmpty() ? ForbiddenNameChars() : forbidden;
    return set.contains(key) ? QChar(0) : key;
}

QChar UpCaseKey(QChar key) {
    return IsLowerAscii(key) ? QChar(key.unicode() - 32) : key;
}

long double StrToFloatLu(const QString& text) {
    const QString trimmed = TrimLu(text);
    if (trimmed.isEmpty() || trimmed == u"-" || trimmed == u"+") return 0;
    QString t;
    t.reserve(trimmed.size());
    for (QChar c : trimmed)
        if (c != u'e' && c != u'E' && c != u' ') t += c;
    long double value = 0;
    while (!t.isEmpty()) {
        const qsizetype bad = ParseDecimal(t, value);
        if (bad < 0 || bad >= t.size()) break;
        const QChar c = t[bad];
        t.remove(c, Qt::CaseSensitive);
        t.remove(LowerCharLu(c), Qt::CaseSensitive);
        t.remove(UpperCharLu(c), Qt::CaseSensitive);
    }
    return value;
}

long double RoundDecimals(long double value, int decimals) {
    // 10^18 is the largest power of ten a signed 64-bit integer holds.
    if (decimals > 18) return value;
    qint64 factor = 1;
    for (int i = 0; i < decimals; ++i)
        factor *= 10;
    if (value == 0) return 0;
    const long double scaled = std::fabs(value) * static_cast<long double>(factor) + 0.5L;
    if (!(scaled < 9223372036854775807.0L)) return value; // also NaN and infinities
    const long double rounded =
        static_cast<long double>(static_cast<qint64>(scaled)) / static_cast<long double>(factor);
    return value > 0 ? rounded : -rounded;
}

qint64 SecondsBetween(const QDateTime& later, const QDateTime& earlier) {
    if (!later.isValid() || !earlier.isValid()) return 0;
    return earlier.msecsTo(later) / 1000;
}
