#include "WebAddress.h"

#include <gtest/gtest.h>

TEST(WebAddress, FoundInTextWithTheirTarget) {
    struct Case {
        const char* Text;
        QStringList Found;   // the addresses as written
        QStringList Targets; // what opening them asks for
    } cases[] = {
        {"voir http://exemple.fr/page?a=1&b=2 demain", {"http://exemple.fr/page?a=1&b=2"}, {}},
        {"site www.plumo.org.", {"www.plumo.org"}, {"http://www.plumo.org"}},
        {"(https://a.b/c_(d)) et [ftp://f.g/h]", {"https://a.b/c_(d)", "ftp://f.g/h"}, {}},
        {"Ecrire à mailto:jean@exemple.fr, merci", {"mailto:jean@exemple.fr"}, {}},
        {"FILE:///home/moi/notes.txt;", {"FILE:///home/moi/notes.txt"}, {}},
        {"HTTPS://MAJ.FR!", {"HTTPS://MAJ.FR"}, {}},
        {"rien ici: http:// ni www. ni awww.x.fr ni jean.www.fr", {}, {}},
        {"deux:http://a.fr\thttp://b.fr", {"http://a.fr", "http://b.fr"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        const QString text = QString::fromUtf8(c.Text);
        const QList<TWebAddress> found = FindWebAddresses(text);
        QStringList written, targets;
        for (const TWebAddress& a : found) {
            written << text.mid(a.Start, a.Length);
            targets << a.Target;
        }
        EXPECT_EQ(written, c.Found);
        // An empty Targets list in a case stands for "same as Found".
        EXPECT_EQ(targets, c.Targets.isEmpty() ? c.Found : c.Targets);
    }
}

TEST(WebAddress, AtAPositionOnlyInsideTheAddress) {
    const QString text = QStringLiteral("lien www.a.fr ici");
    EXPECT_FALSE(WebAddressAt(text, 4));  // the space before
    ASSERT_TRUE(WebAddressAt(text, 5));   // first character
    EXPECT_TRUE(WebAddressAt(text, 12));  // last character
    EXPECT_FALSE(WebAddressAt(text, 13)); // the space after
    EXPECT_EQ(WebAddressAt(text, 8)->Target, QStringLiteral("http://www.a.fr"));
}
