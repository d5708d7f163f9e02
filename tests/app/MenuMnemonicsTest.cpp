#include "MenuMnemonics.h"

#include <gtest/gtest.h>

TEST(MenuMnemonics, EachTitleGetsAFreeLetterPreferablyAWordStart) {
    QSet<QChar> used;
    const QString reserved = QStringLiteral("CKP");
    struct Case {
        const char16_t* title;
        const char16_t* expected;
    };
    const Case cases[] = {
        {u"Gestion des bloc-notes", u"&Gestion des bloc-notes"},
        {u"Chapitres", u"C&hapitres"}, // C is reserved, no other word
        {u"Notes", u"&Notes"},
        {u"Sauvegarde && Restauration", u"&Sauvegarde && Restauration"},
        {u"&&Tout", u"&&&Tout"}, // "&&" is a plain "&"
        {u"Paramétrage", u"P&aramétrage"},
        {u"A Propos", u"A P&ropos"}, // A is taken, P reserved
        {u"&Fichier", u"&Fichier"},  // kept as it is
        {u"É", u"É"},                // no letter Alt can type
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithMnemonic(QString::fromUtf16(c.title), used, reserved),
                  QString::fromUtf16(c.expected));
    EXPECT_TRUE(used.contains(u'f'));
}
