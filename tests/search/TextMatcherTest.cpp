#include "TextMatcher.h"

#include <gtest/gtest.h>

TEST(TextMatcher, CaseAndWholeWordRules) {
    const struct {
        const char* expression;
        bool caseSensitive;
        bool wholeWords;
        const char* text;
        qsizetype position; // -1: not found
        qsizetype length;
    } cases[] = {
        {"maïs", false, false, "Le MAÏS grillé", 3, 4},
        {"MAÏS", false, false, "Le maïs grillé", 3, 4},
        {"ÉTÉ", false, false, "un été chaud", 3, 3},
        {"MAÏS", true, false, "Le maïs grillé", -1, 0},
        {"Maïs", true, false, "maïs, Maïs", 6, 4},
        {"ma", false, false, "Le maïs", 3, 2},
        {"ma", false, true, "Le maïs", -1, 0},
        {"maïs", false, true, "maïs", 0, 4},           // whole text
        {"maïs", false, true, "Le maïs\nsuite", 3, 4}, // end of a line
        {"le", false, true, "Le maïs", 0, 2},          // start of the text
        {"mie", false, true, "ami, de mie.", 8, 3},
        {"mie", false, true, "amie; mie", 6, 3},
        {"été", false, true, "étés, l'été", 8, 3},
        {"2", false, true, "12 2", 3, 1},
        {" chat ", false, true, "le chat noir", 3, 4}, // trimmed in whole-word mode
        {" chat", false, false, "chat le chat", 7, 5}, // the space counts otherwise
        {"chat ", false, false, "le chat", -1, 0},
        {"pomme de", false, true, "une pomme de terre", 4, 8},
        {"e\u0301", false, true, "cafe\u0301 e\u0301", 6,
         2},                                       // a combining accent is part of a word
        {"x", false, true, "\U0001D400x x", 4, 1}, // letters outside the BMP
        {"a-b", false, true, "xa-b a-b", 5, 3},
        {"aab", true, false, "aaab", 1, 3},
        {"x)", false, false, "xĩ x)", 3, 2}, // ĩ and ) share their low byte
        {"longer than", false, false, "long", -1, 0},
        {"z", false, false, "abcZ", 3, 1},
    };
    for (const auto& c : cases) {
        const TTextMatcher m({QString::fromUtf8(c.expression), c.caseSensitive, c.wholeWords});
        const TTextMatch found = m.FindIn(QString::fromUtf8(c.text));
        EXPECT_EQ(found.Position, c.position) << c.expression << " in " << c.text;
        if (found.Found()) {
            EXPECT_EQ(found.Length, c.length) << c.expression << " in " << c.text;
        }
    }
}

TEST(TextMatcher, BlankExpressionsAndNeedle) {
    for (bool words : {false, true}) {
        for (const char* blank : {"", "   ", "\t"}) {
            const TTextMatcher m({QString::fromUtf8(blank), false, words});
            EXPECT_FALSE(m.IsValid()) << '"' << blank << '"';
            EXPECT_FALSE(m.Matches(u"   du texte   "));
        }
    }
    EXPECT_EQ(TTextMatcher({QStringLiteral(" chat "), false, true}).Needle(),
              QStringLiteral("chat"));
    EXPECT_EQ(TTextMatcher({QStringLiteral(" chat "), false, false}).Needle(),
              QStringLiteral(" chat "));
    // Searching on from a position finds the next occurrence.
    const TTextMatcher m({QStringLiteral("ab"), false, true});
    const QString text = QStringLiteral("ab xab ab");
    EXPECT_EQ(m.FindIn(text).Position, 0);
    EXPECT_EQ(m.FindIn(text, 1).Position, 7);
    EXPECT_EQ(m.FindIn(text, 8).Position, -1);
}

// Long texts take the search's fast skipping: an occurrence at every place, near misses
// before it and units that share the last letter's low byte are all found exactly where a
// plain scan finds them.
TEST(TextMatcher, OccurrenceAnywhereInALongText) {
    const char16_t* needles[] = {u"s", u"maïs", u"MAÏS", u"ornithorynque", u"x)"};
    for (const char16_t* n : needles) {
        const QString needle = QString::fromUtf16(n);
        const TTextMatcher m({needle, false, false});
        const QString folded = needle.toCaseFolded();
        // Filler of near misses: the needle less its last unit, and a unit sharing its byte.
        const QString miss = folded.chopped(1) + QChar(folded.back().unicode() ^ 0x100);
        for (qsizetype at = 0; at <= 120; ++at) {
            QString text;
            while (text.size() < at)
                text += miss;
            text.truncate(at);
            text += needle.toUpper();
            text += miss + miss + miss;
            qsizetype expected = -1;
            for (qsizetype i = 0; expected < 0 && i + folded.size() <= text.size(); ++i)
                if (text.mid(i, folded.size()).toCaseFolded() == folded) expected = i;
            EXPECT_EQ(m.FindIn(text).Position, expected) << needle.toStdString() << " at " << at;
            EXPECT_EQ(m.FindIn(text, expected + 1).Position, -1) << needle.toStdString();
        }
    }
}
