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
