#include "MenuMnemonics.h"

namespace {

bool IsAsciiLetter(QChar c) {
    const char16_t u = c.toLower().unicode();
    return u >= u'a' && u <= u'z';
}

// Position of the letter after a single "&", -1 when none.
qsizetype MnemonicAt(const QString& title) {
    for (qsizetype i = 0; i + 1 < title.size(); ++i) {
        if (title[i] != u'&') continue;
        if (title[i + 1] != u'&') return i + 1;
        ++i; // "&&" is a plain "&"
    }
    return -1;
}

} // namespace

QString WithMnemonic(const QString& title, QSet<QChar>& used, const QString& reserved) {
    if (const qsizetype at = MnemonicAt(title); at >= 0) {
        used.insert(title[at].toLower());
        return title;
    }
    const auto free = [&](qsizetype i) {
        const QChar c = title[i];
        return IsAsciiLetter(c) && !used.contains(c.toLower()) &&
               !reserved.contains(c, Qt::CaseInsensitive);
    };
    const auto startsWord = [&](qsizetype i) { return i == 0 || !title[i - 1].isLetterOrNumber(); };
    qsizetype chosen = -1;
    for (qsizetype i = 0; i < title.size() && chosen < 0; ++i)
        if (free(i) && startsWord(i)) chosen = i;
    for (qsizetype i = 0; i < title.size() && chosen < 0; ++i)
        if (free(i)) chosen = i;
    if (chosen < 0) return title;
    used.insert(title[chosen].toLower());
    QString out = title;
    out.insert(chosen, u'&');
    return out;
}
