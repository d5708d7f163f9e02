#pragma once
// Finds an expression in the text the user sees, with the search's two options. The note
// search and the editor's selection of the occurrence use the same rules:
// - without "case", letters match whatever their case, accented letters included (each
//   UTF-16 unit compared by its simple case folding, so positions and lengths in the text
//   are those of the expression);
// - with "whole words", the expression is trimmed and an occurrence counts only when the
//   characters on both sides are neither letters nor digits (the start and the end of the
//   text, and line breaks, delimit words too).
#include <QString>
#include <QStringView>

#include <array>

struct TSearchOptions {
    QString Expression; // as typed
    bool CaseSensitive = false;
    bool WholeWords = false;
};

struct TTextMatch {
    qsizetype Position = -1;
    qsizetype Length = 0;
    bool Found() const { return Position >= 0; }
};

class TTextMatcher {
public:
    explicit TTextMatcher(const TSearchOptions& options);

    // False when there is nothing to search: the expression is blank.
    bool IsValid() const { return !needle_.isEmpty(); }
    // The text an occurrence consists of: the trimmed expression with "whole words",
    // otherwise the expression as typed (spaces included).
    const QString& Needle() const { return needle_; }
    const TSearchOptions& Options() const { return options_; }

    // First occurrence at or after From.
    TTextMatch FindIn(QStringView text, qsizetype from = 0) const;
    bool Matches(QStringView text) const { return FindIn(text).Found(); }

private:
    TSearchOptions options_;
    QString needle_;
    QString key_; // the needle, case-folded unless the case counts
    // Horspool shifts, indexed by the low byte of a (folded) text unit.
    std::array<qsizetype, 256> shift_{};
    // The same with 0 for the last unit's byte: the skip loop stops only on a candidate.
    std::array<qsizetype, 256> skip_{};

    template <bool Fold> qsizetype IndexIn(QStringView text, qsizetype from) const;
};

// True for the characters that make up words: letters, digits and combining marks.
bool IsWordChar(char32_t ch);
