/*
 * Translates between RTF list markers and QTextListFormat styles in both directions. When reading,
 * a bullet glyph with its font, or a \levelnfc number, becomes a Qt style. When writing, a Qt
 * style becomes an nfc number, or a font, charset and byte for its bullet.
 */
#include "RtfLists.h"

QTextListFormat::Style RtfBulletStyle(QChar bullet, const QString& fontName) {
    const char16_t c = bullet.unicode();
    // Symbol fonts reach us as bytes or as their private-use mirror U+F0xx.
    const int byte = c < 0x100 ? c : (c >= 0xF000 && c <= 0xF0FF) ? c - 0xF000 : -1;
    const bool wingdings = fontName.startsWith(QLatin1String("Wingdings"), Qt::CaseInsensitive);
    // These byte values count as squares only in a Wingdings font; in any other font they fall
    // through to the code-point tests.
    if (wingdings && (byte == 0xA7 || byte == 'n' || byte == 'q' || byte == 0xA8 || byte == 0xFA))
        return QTextListFormat::ListSquare;
    if (c == 0x25AA || c == 0x25A0 || c == 0x25A1) return QTextListFormat::ListSquare;
    if (byte == 'o' || c == 0x25CB || c == 0x25E6) return QTextListFormat::ListCircle;
    return QTextListFormat::ListDisc;
}

QTextListFormat::Style RtfNfcStyle(int nfc) {
    switch (nfc) {
    case 1:
        return QTextListFormat::ListUpperRoman;
    case 2:
        return QTextListFormat::ListLowerRoman;
    case 3:
        return QTextListFormat::ListUpperAlpha;
    case 4:
        return QTextListFormat::ListLowerAlpha;
    case 23:
        return QTextListFormat::ListDisc;
    case 255:
        return QTextListFormat::ListStyleUndefined;
    default:
        return QTextListFormat::ListDecimal;
    }
}

int RtfStyleNfc(QTextListFormat::Style style) {
    switch (style) {
    case QTextListFormat::ListUpperRoman:
        return 1;
    case QTextListFormat::ListLowerRoman:
        return 2;
    case QTextListFormat::ListUpperAlpha:
        return 3;
    case QTextListFormat::ListLowerAlpha:
        return 4;
    case QTextListFormat::ListDecimal:
        return 0;
    default:
        // Every style not listed above, including the undefined style, is written with the bullet
        // nfc.
        return 23;
    }
}

bool RtfIsBulletStyle(QTextListFormat::Style style) {
    return style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle ||
           style == QTextListFormat::ListSquare;
}

RtfBulletGlyph RtfBulletGlyphFor(QTextListFormat::Style style) {
    switch (style) {
    case QTextListFormat::ListCircle:
        return {"Courier New", 0, 'o'};
    case QTextListFormat::ListSquare:
        return {"Wingdings", 2, 0xA7};
    default:
        return {"Symbol", 2, 0xB7};
    }
}
