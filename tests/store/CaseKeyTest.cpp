#include "CaseKey.h"

#include <gtest/gtest.h>

// The fast keys must be exactly Qt's mappings, character by character and in mixed text.
TEST(CaseKeyTest, MatchesQtMappingsForEveryCharacter) {
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const QString text = QStringLiteral("Ab") + QChar(char16_t(c)) + u'Z';
        ASSERT_EQ(ToLowerFast(text), text.toLower()) << int(c);
        ASSERT_EQ(ToCaseFoldedFast(text), text.toCaseFolded()) << int(c);
    }
}

TEST(CaseKeyTest, MatchesQtMappingsForNames) {
    for (const QString& text :
         {QString(), QStringLiteral("chapitre 1;note;.rtf"),
          QStringLiteral("Chapitre 01 — Été/Note À.RTF"), QStringLiteral("STRASSE ß µ"),
          QStringLiteral("Œuvre ÿ Ÿ"), QStringLiteral("İstanbul"), QStringLiteral("Ω Σ ς"),
          QString::fromUcs4(U"Note \U0001F600 \U00010400.rtf")}) {
        EXPECT_EQ(ToLowerFast(text), text.toLower()) << text.toStdString();
        EXPECT_EQ(ToCaseFoldedFast(text), text.toCaseFolded()) << text.toStdString();
    }
}
