#include "WebAddress.h"

#include <QRegularExpression>

namespace {

const QRegularExpression& addressPattern() {
    static const QRegularExpression pattern(
        QStringLiteral(
            R"((?<![\w@.\-/])(?:(?:https?|ftp|file|telnet|gopher|nntp|wais|prospero)://|)"
            R"((?:mailto|news):|www\.)[^\s<>"\x{00A0}\x{2028}\x{2029}\x{FFFC}]+)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

// Drops sentence punctuation and unbalanced closing brackets from the end of a match.
qsizetype trimmedLength(QStringView match) {
    qsizetype n = match.size();
    while (n > 0) {
        const QChar last = match[n - 1];
        if (QStringView(u".,;:!?'").contains(last)) {
            --n;
            continue;
        }
        const QChar open = last == u')'   ? u'('
                           : last == u']' ? u'['
                           : last == u'}' ? u'{'
                                          : QChar();
        if (!open.isNull() && match.first(n).count(open) < match.first(n).count(last)) {
            --n;
            continue;
        }
        break;
    }
    return n;
}

// A match that is only its scheme or "www." is no address.
qsizetype prefixLength(QStringView match) {
    const qsizetype colon = match.indexOf(u':');
    if (match.startsWith(u"www.", Qt::CaseInsensitive)) return 4;
    if (colon < 0) return match.size();
    return match.mid(colon + 1).startsWith(u"//") ? colon + 3 : colon + 1;
}

// Most paragraphs hold no address: a few plain searches spare them the expression.
bool mayHoldAddress(QStringView text) {
    return text.contains(u"://") || text.contains(u"www.", Qt::CaseInsensitive) ||
           text.contains(u"mailto:", Qt::CaseInsensitive) ||
           text.contains(u"news:", Qt::CaseInsensitive);
}

} // namespace

QList<TWebAddress> FindWebAddresses(QStringView text) {
    QList<TWebAddress> found;
    if (!mayHoldAddress(text)) return found;
    auto it = addressPattern().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QStringView match = m.capturedView();
        const qsizetype length = trimmedLength(match);
        if (length <= prefixLength(match)) continue;
        TWebAddress a;
        a.Start = m.capturedStart();
        a.Length = length;
        a.Target = match.first(length).toString();
        if (a.Target.startsWith(u"www.", Qt::CaseInsensitive)) a.Target.prepend(u"http://");
        found.append(a);
    }
    return found;
}

std::optional<TWebAddress> WebAddressAt(QStringView text, qsizetype index) {
    for (const TWebAddress& a : FindWebAddresses(text))
        if (index >= a.Start && index < a.Start + a.Length) return a;
    return std::nullopt;
}
