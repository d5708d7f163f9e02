#pragma once
// The code pages an RTF file can use for its \'hh bytes and plain text bytes: embedded
// tables for the single-byte pages, ICU (through QStringDecoder) for the double-byte ones.
#include <QByteArray>
#include <QString>
#include <memory>

class QStringDecoder;

// Pseudo code pages: the Symbol font's own layout, and other symbol fonts (Wingdings...),
// whose bytes map to the private-use area U+F020..U+F0FF as Windows does.
constexpr int kRtfCodePageSymbol = 42;
constexpr int kRtfCodePageSymbolPua = -42;

struct RtfCodePage {
    int id = 1252;
    bool doubleByte = false;
    char16_t single[256] = {}; // every byte that is not a lead byte
    bool lead[256] = {};       // double-byte pages: first byte of a pair
    const char* icuName = nullptr;
};

// The table for a Windows code page number; pages without a table give Windows-1252.
const RtfCodePage& RtfCodePageFor(int codePage);

// The code page of a font charset (\fcharsetN). Charsets 0 and 1 use the document's
// code page (\ansicpg); charset 2 is a symbol font.
int RtfCharsetCodePage(int charset, int documentCodePage, bool symbolFontName);

// Decodes one double-byte pair into Out (room for two UTF-16 units); returns the count.
class RtfDoubleByteDecoder {
public:
    RtfDoubleByteDecoder();
    ~RtfDoubleByteDecoder();
    int decode(const RtfCodePage& page, unsigned char lead, unsigned char trail, char16_t* out);

private:
    std::unique_ptr<QStringDecoder> decoder_;
    int page_ = 0;
};
