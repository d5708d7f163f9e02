#include "RtfOutput.h"

#include "RtfChars.h"

#include "TextCodec.h"

#include <algorithm>
#include <cstdio>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cstring>

namespace {

// Lines are broken before a control word, an escape or a space once they reach this
// length, and anywhere in a word that would take them past the second one (a line break
// in the text is no text to any reader).
constexpr int kLineLength = 200;
constexpr int kMaxLineLength = 250;
constexpr int kHexPerLine = 128;
constexpr char kHexDigits[] = "0123456789abcdef";

} // namespace

void RtfOutput::breakIfLong() {
    if (column_ >= kLineLength) newLine();
}

void RtfOutput::delimit() {
    if (!needDelimiter_) return;
    out_.append(' ');
    ++column_;
    needDelimiter_ = false;
}

void RtfOutput::word(const char* name) {
    breakIfLong();
    out_.append('\\');
    out_.append(name);
    column_ += 1 + int(std::strlen(name));
    needDelimiter_ = true;
}

void RtfOutput::word(const char* name, int value) {
    breakIfLong();
    char buf[48];
    const int n = std::snprintf(buf, sizeof buf, "\\%s%d", name, value);
    out_.append(buf, n);
    column_ += n;
    needDelimiter_ = true;
}

void RtfOutput::open() {
    breakIfLong();
    out_.append('{');
    ++column_;
    needDelimiter_ = false;
}

void RtfOutput::close() {
    out_.append('}');
    ++column_;
    needDelimiter_ = false;
}

void RtfOutput::newLine() {
    out_.append("\r\n", 2);
    column_ = 0;
    needDelimiter_ = false;
}

void RtfOutput::byte(unsigned char b) {
    breakIfLong();
    const char esc[4] = {'\\', '\'', kHexDigits[b >> 4], kHexDigits[b & 15]};
    out_.append(esc, 4);
    column_ += 4;
    needDelimiter_ = false;
}

void RtfOutput::unicode(char16_t c) {
    // \uN takes a signed 16-bit value; the '?' after it is the fallback (\uc1). The space
    // before it is only a delimiter, but some readers skip one character too many without it.
    breakIfLong();
    char buf[16];
    const int n = std::snprintf(buf, sizeof buf, "\\u%d ?", int(std::int16_t(c)));
    out_.append(buf, n);
    column_ += n;
    needDelimiter_ = false;
}

namespace {
inline bool plainAscii(char16_t c) {
    return c >= 0x20 && c < 0x7F && c != u'\\' && c != u'{' && c != u'}';
}
} // namespace

// A run of ASCII that needs no escaping goes straight into the buffer.
void RtfOutput::plain(const char16_t* p, const char16_t* end) {
    // Only a letter, a digit, a space or a minus sign would run into the word before.
    const char16_t first = *p;
    if (needDelimiter_ && (QChar::isLetterOrNumber(first) || first == u' ' || first == u'-'))
        delimit();
    needDelimiter_ = false;
    const qsizetype n = end - p;
    const qsizetype start = out_.size();
    out_.resize(start + n + (n / kLineLength + 2) * 2);
    char* o = out_.data() + start;
    int column = column_;
    for (; p < end; ++p) {
        if ((*p == u' ' && column >= kLineLength) || column >= kMaxLineLength) {
            *o++ = '\r';
            *o++ = '\n';
            column = 0;
        }
        *o++ = char(*p);
        ++column;
    }
    out_.resize(o - out_.data());
    column_ = column;
}

void RtfOutput::text(QStringView text, bool symbolFont) {
    const char16_t* p = text.utf16();
    const char16_t* const end = p + text.size();
    while (p < end) {
        if (!symbolFont && plainAscii(*p)) {
            const char16_t* q = p + 1;
            while (q < end && plainAscii(*q))
                ++q;
            plain(p, q);
            p = q;
            continue;
        }
        const char16_t c = *p++;
        if (column_ >= kMaxLineLength) newLine();
        switch (c) {
        case u'\\':
        case u'{':
        case u'}':
            if (!symbolFont) {
                const char esc[2] = {'\\', char(c)};
                out_.append(esc, 2);
                column_ += 2;
                needDelimiter_ = false;
                continue;
            }
            break;
        case u'\t':
            word("tab");
            continue;
        case 0x2028:
        case u'\n':
            word("line");
            continue;
        case 0x00A0:
            out_.append("\\~", 2);
            column_ += 2;
            needDelimiter_ = false;
            continue;
        case 0x00AD:
            out_.append("\\-", 2);
            column_ += 2;
            needDelimiter_ = false;
            continue;
        case 0x2011:
            out_.append("\\_", 2);
            column_ += 2;
            needDelimiter_ = false;
            continue;
        default:
            break;
        }
        if (RtfDropsChar(c)) continue;
        if (symbolFont) {
            if (c == u' ') {
                if (column_ >= kLineLength) newLine();
                delimit();
                out_.append(' ');
                ++column_;
            } else {
                unicode(c);
            }
            continue;
        }
        const int b = UnicodeToWindows1252(c);
        if (b >= 0x80)
            byte(static_cast<unsigned char>(b));
        else
            unicode(c);
    }
}

namespace {
// The two hex digits of every byte value.
struct HexPairs {
    char pairs[256][2];
    HexPairs() {
        for (int b = 0; b < 256; ++b) {
            pairs[b][0] = kHexDigits[b >> 4];
            pairs[b][1] = kHexDigits[b & 15];
        }
    }
};
const HexPairs kHexPairs;
} // namespace

void RtfOutput::hex(const QByteArray& data) {
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData());
    const qsizetype n = data.size();
    constexpr qsizetype perLine = kHexPerLine / 2;
    newLine();
    const qsizetype start = out_.size();
    out_.resize(start + n * 2 + (n / perLine + 1) * 2);
    char* out = out_.data() + start;
    for (qsizetype i = 0; i < n; i += perLine) {
        if (i > 0) {
            *out++ = '\r';
            *out++ = '\n';
        }
        const qsizetype end = std::min(n, i + perLine);
        qsizetype k = i;
#if defined(__SSE2__)
        // Pictures are most of what a note weighs: sixteen bytes at a time.
        const __m128i low4 = _mm_set1_epi8(0x0F), nine = _mm_set1_epi8(9);
        const __m128i zero = _mm_set1_epi8('0'), letters = _mm_set1_epi8('a' - '0' - 10);
        const auto ascii = [&](__m128i v) {
            const __m128i over9 = _mm_and_si128(_mm_cmpgt_epi8(v, nine), letters);
            return _mm_add_epi8(_mm_add_epi8(v, zero), over9);
        };
        for (; k + 16 <= end; k += 16, out += 32) {
            const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k));
            const __m128i hi = ascii(_mm_and_si128(_mm_srli_epi16(in, 4), low4));
            const __m128i lo = ascii(_mm_and_si128(in, low4));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(hi, lo));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16), _mm_unpackhi_epi8(hi, lo));
        }
#endif
        for (; k < end; ++k, out += 2)
            std::memcpy(out, kHexPairs.pairs[p[k]], 2);
    }
    out_.resize(out - out_.data());
    column_ = int((n - 1) % perLine + 1) * 2;
}
