#include "TextUtils.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TextUtils, FormatParamsFillsAndCleansPlaceholders) {
    struct Case {
        QString templ;
        QVariant values;
        QString expected;
    } cases[] = {
        {u"Le bloc-notes \" §0 \" est protégé"_s, u"Perso"_s,
         u"Le bloc-notes \" Perso \" est protégé"_s},
        {u"§0 de §1"_s, QVariantList{u"3"_s, u"7"_s}, u"3 de 7"_s},
        {u"§0 de §1"_s, u"3"_s, u"3 de "_s},
        {u"[§0]"_s, QString(), u"[]"_s},
        {u"100 §"_s, u"x"_s, u"100 §"_s},
        {u"§60"_s, u"x"_s, u"0"_s},
        // "§1" is found at the start of "§10" before "§10" gets its turn.
        {u"§10"_s, QVariantList{u"a"_s, u"b"_s}, u"b0"_s},
        // A value holding a higher placeholder is filled again when its index comes.
        {u"§0"_s, QVariantList{u"<§1>"_s, u"z"_s}, u"<z>"_s},
        {u"§0 notes, §1 %"_s, QVariantList{12, 2.5}, u"12 notes, 2.5 %"_s},
        {u"§0/§1"_s, QStringList{u"a"_s, u"b"_s}, u"a/b"_s},
        {u"§2 reste"_s, QVariantList{u"a"_s}, u" reste"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatParams(c.templ, c.values), c.expected) << c.templ.toStdString();
    EXPECT_EQ(FormatParams(u"§0 et §1"_s, {u"un"_s, u"deux"_s}), u"un et deux"_s);
}

TEST(TextUtils, ReplaceStripSplitAndCompare) {
    EXPECT_EQ(ReplaceText(u"Été été ÉTÉ"_s, u"été"_s, u"x"_s), u"x x x"_s);
    EXPECT_EQ(ReplaceText(u"Été été"_s, u"été"_s, u"x"_s, true), u"Été x"_s);
    EXPECT_EQ(ReplaceText(u"aa"_s, u"a"_s, u"aa"_s), u"aaaa"_s); // never rescanned
    EXPECT_EQ(ReplaceText(u"abc"_s, QString(), u"x"_s), u"abc"_s);
    EXPECT_EQ(StripChars(u"a:b;c.d"_s, ForbiddenNameChars() + u'.'), u"abcd"_s);

    struct Split {
        QString text;
        bool keepTrailing;
        QStringList pieces;
    } splits[] = {
        {u"a,,b,"_s, false, {u"a"_s, QString(), u"b"_s}},
        {u"a,,b,"_s, true, {u"a"_s, QString(), u"b"_s}},
        {u"a,,b,,"_s, true, {u"a"_s, QString(), u"b"_s, QString()}},
        {u",a"_s, false, {QString(), u"a"_s}},
        {u"  "_s, false, {}},
        {u"a,b,,,"_s, false, {u"a"_s, u"b"_s}},
    };
    for (const Split& s : splits)
        EXPECT_EQ(SplitText(s.text, u',', s.keepTrailing), s.pieces) << s.text.toStdString();
    QStringList list{u"old"_s};
    SplitText(QString(), u',', list);
    EXPECT_TRUE(list.isEmpty());

    EXPECT_TRUE(SameTextLu(u"ÉTÉ Œuvre Ÿ"_s, u"été œuvre ÿ"_s));
    EXPECT_FALSE(SameTextLu(u"Été"_s, u"été"_s, true));
    EXPECT_TRUE(SameTextLu(u" "_s, u" "_s));
}

TEST(TextUtils, CaseMappingFollowsTheCodePage) {
    EXPECT_EQ(UpperCaseLu(u"àéïœšžÿ abc"_s), u"ÀÉÏŒŠŽŸ ABC"_s);
    EXPECT_EQ(LowerCaseLu(u"ÀÉÏŒŠŽŸ ABC"_s), u"àéïœšžÿ abc"_s);
    // µ and ß have no capital in the code page; ƒ none either.
    EXPECT_EQ(UpperCaseLu(u"µßƒ"_s), u"µßƒ"_s);
    EXPECT_EQ(TrimLu(u"\t\x01 a b \r\n"_s), u"a b"_s);
    EXPECT_TRUE(IsBlank(u" \t\x02"_s));
    EXPECT_FALSE(IsBlank(u" x"_s));
}

TEST(TextUtils, PaddingAndPositions) {
    EXPECT_EQ(ZeroPad(42, 5), u"00042"_s);
    EXPECT_EQ(ZeroPad(123456, 3), u"123"_s); // cut to the width
    EXPECT_EQ(PadLeftLu(u"ab"_s, QChar(0), 4), u"  ab"_s);
    EXPECT_EQ(PadRightLu(u"ab"_s, u'.', 4), u"ab.."_s);
    EXPECT_EQ(PadRightLu(u"abcdef"_s, u'.', 4), u"abcd"_s);
    EXPECT_EQ(PadLeftLu(u"ab"_s, u'.', -1), QString());
    EXPECT_EQ(RepeatChar(u'-', 3), u"---"_s);
    EXPECT_EQ(RepeatChar(u'-', -2), QString());

    EXPECT_EQ(RightText(u"abcdef"_s, 2), u"ef"_s);
    EXPECT_EQ(RightText(u"abc"_s, 9), u"abc"_s);
    EXPECT_EQ(RightText(u"abc"_s, 0), QString());
    EXPECT_EQ(RightText(u"   "_s, 1), u"   "_s);

    EXPECT_EQ(FindNext(u"a;b;c"_s, u";"_s, 0), 2);
    EXPECT_EQ(FindNext(u"a;b;c"_s, u";"_s, 2), 4);
    EXPECT_EQ(FindNext(u"a;b;c"_s, u";"_s, 4), 0);
    EXPECT_EQ(FindNext(u"abc"_s, QString(), 0), 0);

    EXPECT_EQ(OverwriteAt(u"abcdef"_s, 1, u"XY"_s), u"XYcdef"_s);
    EXPECT_EQ(OverwriteAt(u"abcdef"_s, 3, u"XY"_s), u"abXYef"_s);
    EXPECT_EQ(OverwriteAt(u"ab"_s, 5, u"XY"_s), u"ab  XY"_s);
    EXPECT_EQ(OverwriteAt(u"ab"_s, 0, u"XY"_s), u"ab"_s);
    EXPECT_EQ(OverwriteAt(u"ab"_s, 2, QString()), u"ab"_s);
    EXPECT_EQ(InsertAt(u"abc"_s, 1, u"X"_s), u"Xabc"_s);
    EXPECT_EQ(InsertAt(u"abc"_s, 3, u"X"_s), u"abXc"_s);
    EXPECT_EQ(InsertAt(u"ab"_s, 5, u"X"_s), u"ab  X"_s);
}

TEST(TextUtils, TransformTextKinds) {
    struct Case {
        const char* kind;
        QString value;
        QString expected;
    } cases[] = {
        {"CAPMOT", u"( 2024-05 )  mai 2024"_s, u"( 2024-05 )  Mai 2024"_s},
        {"capmot", u"l'été à paris"_s, u"L'été à Paris"_s},
        {"CAPMOT", u"a.b/c:d;e?f[g{h!i,j"_s, u"A.B/C:D;E?F[G{H!I,J"_s},
        {"CAPMOT", u"   "_s, QString()},
        {"CAPFIRST", u"écrire à"_s, u"Ecrire à"_s},
        {"CAPFIRST", u"ça"_s, u"Ça"_s},
        {"MAJ", u"àâä ç èéêë îï ôö ùû ü xy"_s, u"AAA Ç EEEE II OO UU ü XY"_s},
        {"MIN", u"ABC Été"_s, u"abc Été"_s},
        {"IMPORT", u"  Çà\r\nÎle Où Été  "_s, u"Ca Ile Ou Été"_s},
        {"IMPORT", u" \r\n"_s, QString()},
        {"QUOTES", u"l'a''b"_s, u"l''a''''b"_s},
        {"SQUOTE", u"l'a''b"_s, u"l''a''b"_s},
        {"STRSQL", QString(), u"''"_s},
        {"STRSQL", u"l'a"_s, u"'l''a'"_s},
        {"STRSQL", u"'x'"_s, u"''x''"_s},
        {"STRSQL", u"  "_s, u"'  '"_s},
        {"ASLASH", u"C:\\Notes"_s, u"C:\\Notes\\"_s},
        {"ASLASH", u"C:\\Notes\\"_s, u"C:\\Notes\\"_s},
        {"BINDER", u"a\"b"_s, u"\"ab\""_s},
        {"UNHTML", u"<b>gras</b> et <i plus"_s, u"gras et "_s},
        {"INT", u"1234567"_s, u"1 234 567"_s},
        {"INT", u"123456"_s, u"123 456"_s},
        {"INT", u"12"_s, u"12"_s},
        {"AUTRE", u"abc"_s, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TransformText(QString::fromLatin1(c.kind), c.value), c.expected)
            << c.kind << " " << c.value.toStdString();
    EXPECT_EQ(TransformText(u"INT"_s, 1234), u"1 234"_s);
}

TEST(TextUtils, NameKeysAreFiltered) {
    EXPECT_EQ(ForbiddenNameChars(), u"\":;¨^\\/*`,%"_s);
    for (QChar c : ForbiddenNameChars())
        EXPECT_EQ(FilterNameKey(c), QChar(0)) << int(c.unicode());
    EXPECT_EQ(FilterNameKey(u'a'), QChar(u'a'));
    EXPECT_EQ(FilterNameKey(u'.', u"."_s), QChar(0));
    EXPECT_EQ(FilterNameKey(u':', u"."_s), QChar(u':'));
    EXPECT_EQ(UpCaseKey(u'q'), QChar(u'Q'));
    EXPECT_EQ(UpCaseKey(u'é'), QChar(u'é'));
}

TEST(TextUtils, StrToFloatLuIsTolerant) {
    struct Case {
        const char16_t* text;
        long double value;
    } cases[] = {
        {u"-", 0},        {u"+", 0},        {u"  ", 0},
        {u"1e3", 13},     {u"3,5", 35},     {u"12 345.6", 12345.6L},
        {u"abc", 0},      {u"-2.5", -2.5L}, {u"1.2.3", 123},
        {u"12,5 €", 125}, {u"--5", 5},      {u".5", 0.5L},
        {u"1E-2", 12},    {u"+7", 7},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(double(StrToFloatLu(QString::fromUtf16(c.text))), double(c.value))
            << QString::fromUtf16(c.text).toStdString();
}

// The product is formed in binary floating point: 2.675 and 1.005 are stored slightly below
// their decimal form and round down.
TEST(TextUtils, RoundDecimalsHalfAwayFromZero) {
    struct Case {
        double value;
        int decimals;
        double expected;
    } cases[] = {
        {1.125, 2, 1.13},    {-1.125, 2, -1.13}, {2.5, 0, 3},     {-2.5, 0, -3},
        {2.675, 2, 2.67},    {0.0, 3, 0},        {7.46, -1, 7},   {1e300, 2, 1e300},
        {9.5e18, 0, 9.5e18}, {1.5, 25, 1.5},     {1.005, 2, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(double(RoundDecimals(c.value, c.decimals)), c.expected)
            << c.value << " " << c.decimals;
}

TEST(TextUtils, SecondsBetweenTruncates) {
    const QDateTime t0(QDate(2024, 5, 1), QTime(10, 0, 0));
    EXPECT_EQ(SecondsBetween(t0.addMSecs(2999), t0), 2);
    EXPECT_EQ(SecondsBetween(t0, t0.addMSecs(2999)), -2);
    EXPECT_EQ(SecondsBetween(t0.addDays(1), t0), 86400);
    EXPECT_EQ(SecondsBetween(QDateTime(), t0), 0);
}
