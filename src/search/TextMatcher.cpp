#include "TextMatcher.h"

#include <QChar>

#include <memory>

namespace {
// Simple case folding of every UTF-16 unit, looked up instead of computed: matching folds
// each unit it looks at.
const char16_t* FoldTable() {
    static const std::unique_ptr<char16_t[]> table = [] {
        auto t = std::make_unique<char16_t[]>(0x10000);
        for (char32_t c = 0; c < 0x10000; ++c)
            t[c] = QChar::isSurrogate(c) ? char16_t(c) : char16_t(QChar::toCaseFolded(c));
        return t;
    }();
    return table.get();
}

// Code point that ends just before Pos, or 0 at the start.
char32_t CodePointBefore(QStringView text, qsizetype pos) {
    if (pos <= 0) return 0;
    const QChar low = text[pos - 1];
    if (low.isLowSurrogate() && pos >= 2 && text[pos - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(text[pos - 2], low);
    return low.unicode();
}

// Code point that starts at Pos, or 0 at the end.
char32_t CodePointAt(QStringView text, qsizetype pos) {
    if (pos >= text.size()) return 0;
    const QChar high = text[pos];
    if (high.isHighSurrogate() && pos + 1 < text.size() && text[pos + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(high, text[pos + 1]);
    return high.unicode();
}

QString NeedleOf(const TSearchOptions& options) {
    if (options.WholeWords) return options.Expression.trimmed();
    // A blank expression is nothing to search, even typed with spaces.
    return options.Expression.trimmed().isEmpty() ? QString() : options.Expression;
}
} // namespace

bool IsWordChar(char32_t ch) {
    return ch != 0 && (QChar::isLetterOrNumber(ch) || QChar::isMark(ch));
}

TTextMatcher::TTextMatcher(const TSearchOptions& options)
    : options_(options), needle_(NeedleOf(options)), key_(needle_) {
    if (!options_.CaseSensitive) {
        const char16_t* fold = FoldTable();
        for (QChar& c : key_)
            c = QChar(fold[c.unicode()]);
    }
    const qsizetype m = key_.size();
    shift_.fill(m);
    for (qsizetype i = 0; i + 1 < m; ++i)
        shift_[key_[i].unicode() & 0xFF] = m - 1 - i;
    skip_ = shift_;
    if (m > 0) skip_[key_[m - 1].unicode() & 0xFF] = 0;
}

// Horspool's search; units sharing a low byte share a shift, which only makes it shorter.
// Far from the end, three shifts are taken at a time without a bound check: a shift is at
// most the needle's length, and a candidate (shift 0) stays put.
template <bool Fold> qsizetype TTextMatcher::IndexIn(QStringView text, qsizetype from) const {
    const char16_t* fold = Fold ? FoldTable() : nullptr;
    const auto unit = [fold](char16_t c) { return Fold ? fold[c] : c; };
    const char16_t* key = reinterpret_cast<const char16_t*>(key_.constData());
    const char16_t* t = text.utf16();
    const qsizetype m = key_.size(), last = m - 1;
    if (text.size() - from < m) return -1;
    const char16_t keyLast = key[last];
    // Candidate starts run below End.
    const char16_t* const end = t + text.size() - last;
    const auto skip = [&](const char16_t* p) { return skip_[unit(p[last]) & 0xFF]; };
    for (const char16_t* p = t + from; p < end;) {
        while (p + 2 * m < end) {
            p += skip(p);
            p += skip(p);
            const qsizetype k = skip(p);
            if (k == 0) break;
            p += k;
        }
        if (p >= end) break;
        const char16_t c = unit(p[last]);
        if (c == keyLast) {
            qsizetype j = last - 1;
            while (j >= 0 && unit(p[j]) == key[j])
                --j;
            if (j < 0) return p - t;
        }
        p += shift_[c & 0xFF];
    }
    return -1;
}

TTextMatch TTextMatcher::FindIn(QStringView text, qsizetype from) const {
    if (needle_.isEmpty() || from < 0) return {};
    const bool fold = !options_.CaseSensitive;
    for (qsizetype pos = fold ? IndexIn<true>(text, from) : IndexIn<false>(text, from); pos >= 0;
         pos = fold ? IndexIn<true>(text, pos + 1) : IndexIn<false>(text, pos + 1)) {
        const qsizetype end = pos + needle_.size();
        if (!options_.WholeWords ||
            (!IsWordChar(CodePointBefore(text, pos)) && !IsWordChar(CodePointAt(text, end))))
            return {pos, needle_.size()};
    }
    return {};
}
