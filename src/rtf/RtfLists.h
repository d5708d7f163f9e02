#pragma once
// How bullets and numbers in RTF map to Qt list styles, both ways.
#include <QString>
#include <QTextListFormat>

// A bullet character (as decoded, possibly in the symbol private-use area) in a font.
QTextListFormat::Style RtfBulletStyle(QChar bullet, const QString& fontName);

// Word's \levelnfc numbers: 0 decimal, 1/2 upper/lower roman, 3/4 upper/lower letter,
// 23 bullet, 255 none.
QTextListFormat::Style RtfNfcStyle(int nfc);
int RtfStyleNfc(QTextListFormat::Style style);
bool RtfIsBulletStyle(QTextListFormat::Style style);

// What a bullet is written with: a font, its charset and the byte in that font.
struct RtfBulletGlyph {
    const char* font;
    int charset;
    unsigned char byte;
};
RtfBulletGlyph RtfBulletGlyphFor(QTextListFormat::Style style);
