#include "RtfParser.h"

#include "RtfChars.h"
#include "RtfFields.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Deeper groups keep only whether their text is shown; their formatting is their parent's.
constexpr int kMaxDepth = 512;
constexpr int kMaxFields = 64;
constexpr int kMaxColors = 65536;

enum ByteClass : std::uint8_t { Text, Backslash, Open, Close, Ignored };

constexpr std::array<std::uint8_t, 256> makeClasses() {
    std::array<std::uint8_t, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[c] = ((c < 0x20 && c != '\t') || c == 0x7F) ? Ignored : Text;
    t['\\'] = Backslash;
    t['{'] = Open;
    t['}'] = Close;
    return t;
}
constexpr std::array<std::uint8_t, 256> kClass = makeClasses();

constexpr std::array<std::int8_t, 256> makeHex() {
    std::array<std::int8_t, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[c] = -1;
    for (int c = 0; c < 10; ++c)
        t['0' + c] = std::int8_t(c);
    for (int c = 0; c < 6; ++c) {
        t['a' + c] = std::int8_t(10 + c);
        t['A' + c] = std::int8_t(10 + c);
    }
    return t;
}
constexpr std::array<std::int8_t, 256> kHex = makeHex();

inline bool isLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
inline bool isDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

bool isDestinationWord(RtfKw kw) {
    switch (kw) {
    case RtfKw::rtf:
    case RtfKw::fonttbl:
    case RtfKw::colortbl:
    case RtfKw::stylesheet:
    case RtfKw::info:
    case RtfKw::pict:
    case RtfKw::field:
    case RtfKw::fldinst:
    case RtfKw::fldrslt:
    case RtfKw::pntext:
    case RtfKw::listtext:
    case RtfKw::pn:
    case RtfKw::pntxtb:
    case RtfKw::pntxta:
    case RtfKw::listtable:
    case RtfKw::list:
    case RtfKw::listlevel:
    case RtfKw::leveltext:
    case RtfKw::levelnumbers:
    case RtfKw::listname:
    case RtfKw::listoverridetable:
    case RtfKw::listoverride:
    case RtfKw::shppict:
    case RtfKw::nonshppict:
    case RtfKw::shp:
    case RtfKw::shprslt:
    case RtfKw::object:
    case RtfKw::result:
    case RtfKw::objdata:
    case RtfKw::objclass:
    case RtfKw::header:
    case RtfKw::headerl:
    case RtfKw::headerr:
    case RtfKw::headerf:
    case RtfKw::footer:
    case RtfKw::footerl:
    case RtfKw::footerr:
    case RtfKw::footerf:
    case RtfKw::footnote:
    case RtfKw::annotation:
    case RtfKw::atnid:
    case RtfKw::atnauthor:
    case RtfKw::atndate:
    case RtfKw::atnref:
    case RtfKw::xe:
    case RtfKw::tc:
    case RtfKw::txe:
    case RtfKw::rxe:
    case RtfKw::comment:
    case RtfKw::nonesttables:
    case RtfKw::ftnsep:
    case RtfKw::ftnsepc:
    case RtfKw::ftncn:
    case RtfKw::aftnsep:
    case RtfKw::aftnsepc:
    case RtfKw::aftncn:
    case RtfKw::bkmkstart:
    case RtfKw::bkmkend:
    case RtfKw::generator:
    case RtfKw::filetbl:
    case RtfKw::revtbl:
    case RtfKw::keywords:
    case RtfKw::upr:
    case RtfKw::ud:
    case RtfKw::shpinst:
    case RtfKw::shptxt:
    case RtfKw::sp:
    case RtfKw::sn:
    case RtfKw::sv:
    case RtfKw::do_:
    case RtfKw::dptxbxtext:
        return true;
    default:
        return false;
    }
}

// Destinations whose content is read where they stand.
bool isContainerWord(RtfKw kw) {
    switch (kw) {
    case RtfKw::rtf:
    case RtfKw::ud:
    case RtfKw::shppict:
    case RtfKw::shp:
    case RtfKw::shprslt:
    case RtfKw::shptxt:
    case RtfKw::object:
    case RtfKw::result:
    case RtfKw::do_:
    case RtfKw::dptxbxtext:
        return true;
    default:
        return false;
    }
}

// True when the shape group that starts at P (just after its \shp) has a \shprslt group
// of its own before it closes. Budget bounds the bytes looked at over a whole document, so
// that shapes nested in shapes cost no more than a few passes; once it is spent the shape
// counts as having one.
bool shapeHasResult(const unsigned char* p, const unsigned char* end, qsizetype& budget) {
    const qsizetype n = std::min<qsizetype>(end - p, budget);
    const unsigned char* stop = p + n;
    const unsigned char* start = p;
    int depth = 1;
    bool found = true;
    while (p < stop) {
        const unsigned char c = *p++;
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            if (--depth == 0) {
                found = false;
                break;
            }
        } else if (c == '\\' && p < stop) {
            const unsigned char* name = p;
            while (p < stop && isLetter(*p))
                ++p;
            const qsizetype len = p - name;
            if (len == 0) {
                ++p; // a control symbol: \{ and \} are no braces
                continue;
            }
            if (depth == 2 && len == 7 && std::memcmp(name, "shprslt", 7) == 0) break;
            long long value = 0;
            while (p < stop && isDigit(*p)) {
                if (value < 100000000000LL) value = value * 10 + (*p - '0');
                ++p;
            }
            if (len == 3 && std::memcmp(name, "bin", 3) == 0) {
                if (p < stop && *p == ' ') ++p;
                p += std::min<long long>(value, stop - p);
            }
        }
    }
    budget -= p - start;
    return found;
}

// Words that end a paragraph, a cell or a row.
bool isBreakWord(RtfKw kw) {
    switch (kw) {
    case RtfKw::par:
    case RtfKw::sect:
    case RtfKw::page:
    case RtfKw::column:
    case RtfKw::cell:
    case RtfKw::nestcell:
    case RtfKw::row:
    case RtfKw::nestrow:
        return true;
    default:
        return false;
    }
}

char16_t specialChar(RtfKw kw) {
    switch (kw) {
    case RtfKw::tab:
        return u'\t';
    case RtfKw::emdash:
        return 0x2014;
    case RtfKw::endash:
        return 0x2013;
    case RtfKw::emspace:
        return 0x2003;
    case RtfKw::enspace:
        return 0x2002;
    case RtfKw::qmspace:
        return 0x2005;
    case RtfKw::bullet:
        return 0x2022;
    case RtfKw::lquote:
        return 0x2018;
    case RtfKw::rquote:
        return 0x2019;
    case RtfKw::ldblquote:
        return 0x201C;
    case RtfKw::rdblquote:
        return 0x201D;
    case RtfKw::zwj:
        return 0x200D;
    case RtfKw::zwnj:
        return 0x200C;
    case RtfKw::ltrmark:
        return 0x200E;
    case RtfKw::rtlmark:
        return 0x200F;
    case RtfKw::zwbo:
        return 0x200B;
    case RtfKw::zwnbo:
        return 0x2060;
    default:
        return 0;
    }
}

bool isSymbolFontName(const QString& name) {
    return name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

} // namespace

RtfParser::RtfParser(RtfSink* sink) : m_sink(sink), m_plain(sink == nullptr) {
    m_st.cp = &RtfCodePageFor(1252);
}

RtfParser::~RtfParser() = default;

bool RtfParser::scanPlainText(QByteArrayView bytes, const std::function<bool(QStringView)>& check) {
    m_check = &check;
    parse(bytes);
    if (!m_accepted) checkParagraph();
    m_check = nullptr;
    return m_accepted;
}

void RtfParser::checkParagraph() {
    if ((*m_check)(QStringView(m_buf + m_checkedTo, m_len - m_checkedTo))) {
        m_accepted = true;
        m_done = true;
    }
}

QString RtfParser::takePlainText() {
    flush();
    m_text.resize(m_len);
    m_buf = nullptr;
    m_len = m_base = m_cap = 0;
    return std::move(m_text);
}

const RtfFont* RtfParser::font(int number) const {
    const auto it = m_fontIndex.constFind(number < 0 ? m_deff : number);
    return it == m_fontIndex.constEnd() ? nullptr : &m_fonts[size_t(*it)];
}

QColor RtfParser::color(int index) const {
    return index > 0 && index < m_colors.size() ? m_colors[index] : QColor();
}

const RtfCodePage* RtfParser::codePageOf(int number) const {
    const RtfFont* f = font(number);
    if (!f) return &RtfCodePageFor(m_docCp);
    if (f->codePage > 0) return &RtfCodePageFor(f->codePage);
    return &RtfCodePageFor(RtfCharsetCodePage(f->charset, m_docCp, isSymbolFontName(f->name)));
}

void RtfParser::refreshCodePage() {
    if (m_st.dest == RtfDest::FontTbl) return;
    m_st.cp = codePageOf(m_st.font);
    // A field instruction is keywords and an address, never symbols; the text around list
    // numbers is read in the document's page too, as writers write it whatever the default
    // font (their bullets come as \uN, which no page changes).
    if ((m_st.dest == RtfDest::FldInst || m_st.dest == RtfDest::LevelText) &&
        (m_st.cp->id == kRtfCodePageSymbol || m_st.cp->id == kRtfCodePageSymbolPua))
        m_st.cp = &RtfCodePageFor(m_docCp);
}

void RtfParser::reserve(qsizetype n) {
    if (m_len + n <= m_cap) return;
    qsizetype cap = std::max<qsizetype>(m_cap * 2, 256);
    while (cap < m_len + n)
        cap *= 2;
    m_text.resize(cap);
    m_buf = reinterpret_cast<char16_t*>(m_text.data());
    m_cap = cap;
}

bool RtfParser::parse(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const unsigned char* end = p + bytes.size();
    while (p < end && *p != '{')
        ++p;
    if (p == end) return false;
    if (m_plain) reserve(bytes.size() + 16);
    m_shapeBudget = 4 * bytes.size();

    while (p < end && !m_done) {
        switch (kClass[*p]) {
        case Text: {
            const unsigned char* q = p + 1;
            while (q < end && kClass[*q] == Text)
                ++q;
            textRun(p, q);
            p = q;
            break;
        }
        case Open:
            ++p;
            groupOpen();
            break;
        case Close:
            ++p;
            groupClose();
            break;
        case Ignored:
            ++p;
            break;
        case Backslash: {
            ++p;
            if (p == end) break;
            if (!isLetter(*p)) {
                const unsigned char c = *p++;
                controlSymbol(c, p, end);
                break;
            }
            const unsigned char* name = p;
            while (p < end && isLetter(*p))
                ++p;
            const int len = int(p - name);
            bool hasParam = false;
            long long value = 0;
            bool negative = false;
            if (p + 1 < end && *p == '-' && isDigit(p[1])) {
                negative = true;
                ++p;
            }
            while (p < end && isDigit(*p)) {
                hasParam = true;
                if (value < 100000000000LL) value = value * 10 + (*p - '0');
                ++p;
            }
            if (p < end && *p == ' ') ++p;
            if (negative) value = -value;
            const int param = int(std::clamp<long long>(value, -2147483647LL, 2147483647LL));
            const RtfKw kw = len <= 32 ? RtfLookupKeyword(reinterpret_cast<const char*>(name), len)
                                       : RtfKw::Unknown;
            word(kw, param, hasParam, p, end);
            break;
        }
        }
    }
    flush();
    if (!m_done) {
        m_damaged = true;
        while (m_depth > 0 || m_overflow > 0)
            groupClose();
    }
    return !m_damaged;
}

void RtfParser::groupOpen() {
    flush();
    m_skip = 0;
    m_pendingLead = -1;
    m_star = false;
    if (m_depth >= kMaxDepth) {
        if (m_overflow == 0) m_deepBase = m_st;
        m_deep.push_back(std::uint8_t(std::uint8_t(m_st.dest) | (m_st.hidden ? 0x80 : 0)));
        ++m_overflow;
        m_fresh = true;
        return;
    }
    m_stack.push_back(m_st);
    ++m_depth;
    m_fresh = true;
    if (m_sink) m_sink->onGroupOpen();
}

void RtfParser::groupClose() {
    flush();
    m_skip = 0;
    m_pendingLead = -1;
    m_fresh = m_star = false;
    if (m_overflow > 0) {
        --m_overflow;
        const std::uint8_t shown = m_deep.back();
        m_deep.pop_back();
        if (m_overflow == 0) {
            m_st = m_deepBase;
        } else {
            m_st.dest = RtfDest(shown & 0x7F);
            m_st.hidden = (shown & 0x80) != 0;
        }
        updateMode();
        return;
    }
    if (m_depth == 0) return;
    const RtfDest closed = m_st.dest;
    const RtfDest parent = m_stack.back().dest;
    if (closed == RtfDest::FontTbl) commitFontDef();
    if (closed == RtfDest::Pict && parent != RtfDest::Pict) {
        m_hexHigh = -1;
        if (m_sink && parent == RtfDest::Body) m_sink->onPicture(std::move(m_pict));
        m_pict = RtfPicture();
    }
    const bool boxClosed = m_st.textBox && !m_stack.back().textBox;
    m_st = m_stack.back();
    m_stack.pop_back();
    --m_depth;
    if (boxClosed && m_st.dest == RtfDest::Body) textBoxEdge();
    if (closed == RtfDest::FontTbl && parent != RtfDest::FontTbl) {
        // Groups opened before the table was known still carry the fallback page.
        for (State& s : m_stack)
            if (s.dest != RtfDest::FontTbl) s.cp = codePageOf(s.font);
    }
    refreshCodePage();
    updateMode();
    while (!m_fields.empty() && m_fields.back().depth > m_depth)
        m_fields.pop_back();
    if (m_sink) m_sink->onGroupClose(closed);
    if (m_depth == 0) m_done = true;
}

void RtfParser::updateMode() {
    switch (m_st.dest) {
    case RtfDest::Body:
        m_mode = m_st.hidden ? Mode::Drop : Mode::Decode;
        break;
    case RtfDest::FontTbl:
    case RtfDest::FldInst:
    case RtfDest::PnTxtB:
    case RtfDest::PnTxtA:
    case RtfDest::LevelText:
        m_mode = Mode::Decode;
        break;
    case RtfDest::Pict:
        m_mode = Mode::Hex;
        break;
    case RtfDest::ColorTbl:
        m_mode = Mode::Colors;
        break;
    default:
        m_mode = Mode::Drop;
        break;
    }
}

void RtfParser::setDest(RtfDest d) {
    flush();
    m_st.dest = d;
    updateMode();
}

bool RtfParser::consumeFallback() {
    if (m_skip <= 0) return false;
    --m_skip;
    return true;
}

void RtfParser::textRun(const unsigned char* p, const unsigned char* q) {
    if (m_star) {
        m_star = false;
        setDest(RtfDest::Skip);
    }
    m_fresh = false;
    if (m_skip > 0) {
        const qsizetype n = std::min<qsizetype>(m_skip, q - p);
        m_skip -= int(n);
        p += n;
        if (p == q) return;
    }
    switch (m_mode) {
    case Mode::Drop:
        return;
    case Mode::Hex:
        hexRun(p, q);
        return;
    case Mode::Colors:
        for (; p < q; ++p)
            if (*p == ';') commitColor();
        return;
    case Mode::Decode:
        break;
    }
    if (m_pendingNewLine && m_st.dest == RtfDest::Body) newLine(true);
    if (m_st.cp->doubleByte) {
        for (; p < q; ++p)
            putByte(*p);
        return;
    }
    m_pendingLead = -1;
    reserve(q - p);
    const char16_t* table = m_st.cp->single;
    char16_t* o = m_buf + m_len;
    while (p < q)
        *o++ = table[*p++];
    m_len = o - m_buf;
}

void RtfParser::hexRun(const unsigned char* p, const unsigned char* q) {
    QByteArray& data = m_pict.data;
    const qsizetype start = data.size();
    data.resize(start + (q - p) / 2 + 1);
    char* out = data.data() + start;
    int high = m_hexHigh;
    for (; p < q; ++p) {
        const int v = kHex[*p];
        if (v < 0) continue;
        if (high < 0) {
            high = v;
        } else {
            *out++ = char((high << 4) | v);
            high = -1;
        }
    }
    data.resize(out - data.data());
    m_hexHigh = high;
}

void RtfParser::putChar(char16_t c) {
    if (m_mode != Mode::Decode) return;
    if (m_st.dest == RtfDest::Body) {
        // Control characters and object markers would corrupt the document model.
        if (RtfDropsChar(c)) return;
        if (c == 0x2029 || (c == u'\n' && !m_plain)) c = 0x2028;
        if (m_pendingNewLine) newLine(true);
    }
    reserve(1);
    m_buf[m_len++] = c;
}

void RtfParser::putByte(unsigned char b) {
    const RtfCodePage& cp = *m_st.cp;
    if (!cp.doubleByte) {
        putChar(cp.single[b]);
        return;
    }
    if (m_pendingLead >= 0) {
        char16_t out[2];
        const int n = m_dbcs.decode(cp, static_cast<unsigned char>(m_pendingLead), b, out);
        m_pendingLead = -1;
        for (int i = 0; i < n; ++i)
            putChar(out[i]);
    } else if (cp.lead[b]) {
        m_pendingLead = b;
    } else {
        putChar(cp.single[b]);
    }
}

// Plain mode: a paragraph end becomes a line feed once something follows it, so that the
// closing \par of a note adds no empty line. Always: the break is written at once.
void RtfParser::newLine(bool always) {
    if (always) {
        m_pendingNewLine = false;
        if (m_check) {
            checkParagraph();
            m_checkedTo = m_len + 1;
        }
        reserve(1);
        m_buf[m_len++] = u'\n';
        return;
    }
    if (m_pendingNewLine) newLine(true);
    m_pendingNewLine = true;
}

void RtfParser::textBoxEdge() {
    flush();
    if (!m_plain) {
        m_sink->onTextBoxEdge();
    } else if (!m_st.hidden && !m_pendingNewLine && m_len > 0 && m_buf[m_len - 1] != u'\n') {
        newLine(false);
    }
}

void RtfParser::controlSymbol(unsigned char c, const unsigned char*& p, const unsigned char* end) {
    const bool fresh = m_fresh;
    m_fresh = false;
    switch (c) {
    case '*':
        m_star = fresh;
        m_fresh = fresh;
        return;
    case '\'': {
        int value = 0, digits = 0;
        while (digits < 2 && p < end && kHex[*p] >= 0) {
            value = value * 16 + kHex[*p++];
            ++digits;
        }
        if (digits == 0 || consumeFallback()) return;
        if (m_mode == Mode::Decode) {
            if (m_pendingNewLine && m_st.dest == RtfDest::Body) newLine(true);
            putByte(static_cast<unsigned char>(value));
        }
        return;
    }
    case '\r':
    case '\n':
        word(RtfKw::par, 0, false, p, end);
        return;
    default:
        break;
    }
    if (consumeFallback()) return;
    m_pendingLead = -1;
    switch (c) {
    case '\\':
    case '{':
    case '}':
        putChar(c);
        break;
    case '~':
        putChar(0x00A0);
        break;
    case '-':
        putChar(0x00AD);
        break;
    case '_':
        putChar(0x2011);
        break;
    default:
        break;
    }
}

void RtfParser::word(RtfKw kw, int param, bool hasParam, const unsigned char*& p,
                     const unsigned char* end) {
    const bool fresh = m_fresh, star = m_star;
    m_fresh = m_star = false;
    if (kw == RtfKw::bin) {
        const qsizetype n = std::max(0, param);
        const qsizetype avail = end - p;
        if (n > avail) m_damaged = true;
        const qsizetype take = std::min(n, avail);
        if (m_st.dest == RtfDest::Pict && !consumeFallback()) {
            m_pict.data.append(reinterpret_cast<const char*>(p), take);
            m_hexHigh = -1;
        } else if (m_st.dest != RtfDest::Pict) {
            consumeFallback();
        }
        p += take;
        return;
    }
    if (consumeFallback()) return;
    m_pendingLead = -1;
    // Readers take a destination after formatting words of its group too.
    if (isDestinationWord(kw)) {
        if (kw == RtfKw::shp && m_overflow == 0 && m_st.dest != RtfDest::Skip)
            m_st.shapeText = !shapeHasResult(p, end, m_shapeBudget);
        enterDest(kw);
        return;
    }
    if (star && fresh) {
        setDest(RtfDest::Skip);
        return;
    }
    const RtfDest d = m_st.dest;
    if (d == RtfDest::Skip || d == RtfDest::Upr) return;

    switch (kw) {
    case RtfKw::Unknown:
        return;
    case RtfKw::uc:
        m_st.uc = std::uint8_t(std::clamp(hasParam ? param : 1, 0, 64));
        return;
    case RtfKw::u: {
        const char16_t c = char16_t(param & 0xFFFF);
        putChar(c);
        m_skip = m_st.uc;
        return;
    }
    case RtfKw::ansicpg:
        if (param > 0) m_docCp = param;
        refreshCodePage();
        return;
    case RtfKw::ansi:
        m_docCp = 1252;
        refreshCodePage();
        return;
    case RtfKw::mac:
        m_docCp = 10000;
        refreshCodePage();
        return;
    case RtfKw::pc:
        m_docCp = 437;
        refreshCodePage();
        return;
    case RtfKw::pca:
        m_docCp = 850;
        refreshCodePage();
        return;
    case RtfKw::deff:
        m_deff = param;
        refreshCodePage();
        return;
    case RtfKw::f:
        if (d == RtfDest::FontTbl) {
            commitFontDef();
            m_fontDef = RtfFont();
            m_fontDef.number = param;
            m_fontDefActive = true;
            return;
        }
        m_st.font = param;
        refreshCodePage();
        break;
    case RtfKw::fcharset:
        if (d == RtfDest::FontTbl) {
            m_fontDef.charset = param;
            // The name of a font is in its charset, except symbol fonts: theirs is plain.
            if (param != 2) m_st.cp = &RtfCodePageFor(RtfCharsetCodePage(param, m_docCp, false));
        }
        return;
    case RtfKw::cpg:
        if (d == RtfDest::FontTbl) {
            m_fontDef.codePage = param;
            m_st.cp = &RtfCodePageFor(param);
        }
        return;
    case RtfKw::fnil:
    case RtfKw::froman:
    case RtfKw::fswiss:
    case RtfKw::fmodern:
    case RtfKw::fscript:
    case RtfKw::fdecor:
    case RtfKw::ftech:
    case RtfKw::fbidi:
        if (d == RtfDest::FontTbl) m_fontDef.family = kw;
        return;
    case RtfKw::red:
    case RtfKw::green:
    case RtfKw::blue:
        if (d == RtfDest::ColorTbl) {
            const int v = std::clamp(param, 0, 255);
            (kw == RtfKw::red ? m_red : kw == RtfKw::green ? m_green : m_blue) = v;
            m_colorSet = true;
        }
        return;
    case RtfKw::plain:
        m_st.font = -1;
        m_st.hidden = false;
        refreshCodePage();
        updateMode();
        break;
    case RtfKw::v:
        if (d != RtfDest::Body) return;
        flush();
        m_st.hidden = !hasParam || param != 0;
        updateMode();
        return;
    default:
        break;
    }

    if (d == RtfDest::Pict) {
        RtfPicture& pc = m_pict;
        switch (kw) {
        case RtfKw::pngblip:
            pc.kind = RtfPicture::Png;
            break;
        case RtfKw::jpegblip:
            pc.kind = RtfPicture::Jpeg;
            break;
        case RtfKw::emfblip:
            pc.kind = RtfPicture::Emf;
            break;
        case RtfKw::wmetafile:
            pc.kind = RtfPicture::Wmf;
            pc.mapMode = param;
            break;
        case RtfKw::dibitmap:
            pc.kind = RtfPicture::Dib;
            break;
        case RtfKw::wbitmap:
            pc.kind = RtfPicture::WBitmap;
            break;
        case RtfKw::pmmetafile:
            pc.kind = RtfPicture::PmMetafile;
            pc.mapMode = param;
            break;
        case RtfKw::macpict:
            pc.kind = RtfPicture::MacPict;
            break;
        case RtfKw::picw:
            pc.picw = param;
            break;
        case RtfKw::pich:
            pc.pich = param;
            break;
        case RtfKw::picwgoal:
            pc.goalw = param;
            break;
        case RtfKw::pichgoal:
            pc.goalh = param;
            break;
        case RtfKw::picscalex:
            pc.scalex = param;
            break;
        case RtfKw::picscaley:
            pc.scaley = param;
            break;
        case RtfKw::wbmbitspixel:
            pc.bitsPixel = param;
            break;
        case RtfKw::wbmplanes:
            pc.planes = param;
            break;
        case RtfKw::wbmwidthbytes:
            pc.widthBytes = param;
            break;
        default:
            break;
        }
        return;
    }

    if (const char16_t c = specialChar(kw)) {
        putChar(c);
        return;
    }
    if (kw == RtfKw::line) {
        putChar(m_plain ? u'\n' : char16_t(0x2028));
        return;
    }
    if (m_plain) {
        if (d != RtfDest::Body || m_st.hidden) return;
        switch (kw) {
        case RtfKw::par:
        case RtfKw::row:
        case RtfKw::nestrow:
            newLine(false);
            break;
        case RtfKw::sect:
        case RtfKw::page:
        case RtfKw::column:
            m_pendingNewLine = true;
            break;
        case RtfKw::cell:
        case RtfKw::nestcell:
            putChar(u'\t');
            break;
        default:
            break;
        }
        return;
    }
    if (d == RtfDest::FontTbl || d == RtfDest::ColorTbl || d == RtfDest::FldInst) return;
    // Formatting set in groups past the full-state depth could not be undone at their close.
    if (m_overflow > 0 && !isBreakWord(kw)) return;
    flush();
    m_sink->onWord(kw, param, hasParam);
}

void RtfParser::enterDest(RtfKw kw) {
    const RtfDest d = m_st.dest;
    if (d == RtfDest::Skip) return;
    if (m_overflow > 0) {
        // Past the full-state depth only whether the text is shown is kept.
        if (!isContainerWord(kw) && kw != RtfKw::field && kw != RtfKw::fldrslt)
            setDest(RtfDest::Skip);
        return;
    }
    if (d == RtfDest::Upr) {
        setDest(kw == RtfKw::ud ? m_st.uprParent : RtfDest::Skip);
        return;
    }
    auto listDest = [&](RtfDest parent, RtfDest next) {
        if (m_plain || d != parent) {
            setDest(RtfDest::Skip);
            return;
        }
        setDest(next);
        m_sink->onDestStart(next);
    };
    if (isContainerWord(kw)) {
        if ((kw == RtfKw::shptxt || kw == RtfKw::dptxbxtext) && d == RtfDest::Body &&
            !m_st.textBox) {
            textBoxEdge();
            m_st.textBox = true;
        }
        return;
    }
    switch (kw) {
    case RtfKw::shpinst:
        // A text box's text stands in for the shape when no result picture does.
        if (!m_st.shapeText) setDest(RtfDest::Skip);
        return;
    case RtfKw::footnote:
        // Footnotes and endnotes: the extractor reads them where they stand, the document
        // gathers them at its end.
        if (d != RtfDest::Body)
            setDest(RtfDest::Skip);
        else if (m_sink)
            m_sink->onNoteStart();
        return;
    case RtfKw::fonttbl:
        setDest(RtfDest::FontTbl);
        m_fontDefActive = false;
        return;
    case RtfKw::colortbl:
        setDest(m_plain ? RtfDest::Skip : RtfDest::ColorTbl);
        m_colors.clear();
        m_colorSet = false;
        m_red = m_green = m_blue = 0;
        return;
    case RtfKw::pict:
        m_pict = RtfPicture();
        m_hexHigh = -1;
        setDest(m_plain ? RtfDest::Skip : RtfDest::Pict);
        return;
    case RtfKw::field:
        if (m_fields.size() < size_t(kMaxFields)) m_fields.push_back(Field{m_depth, {}, false});
        return;
    case RtfKw::fldinst:
        setDest(!m_plain && !m_fields.empty() ? RtfDest::FldInst : RtfDest::Skip);
        refreshCodePage();
        return;
    case RtfKw::fldrslt:
        if (!m_fields.empty() && !m_fields.back().result) {
            Field& f = m_fields.back();
            f.result = true;
            if (m_sink) m_sink->onFieldResult(RtfHyperlinkTarget(f.instruction));
        }
        return;
    case RtfKw::pn:
        listDest(RtfDest::Body, RtfDest::Pn);
        return;
    case RtfKw::pntxtb:
        listDest(RtfDest::Pn, RtfDest::PnTxtB);
        return;
    case RtfKw::pntxta:
        listDest(RtfDest::Pn, RtfDest::PnTxtA);
        return;
    case RtfKw::listtable:
        listDest(RtfDest::Body, RtfDest::ListTable);
        return;
    case RtfKw::list:
        listDest(RtfDest::ListTable, RtfDest::List);
        return;
    case RtfKw::listlevel:
        listDest(RtfDest::List, RtfDest::ListLevel);
        return;
    case RtfKw::leveltext:
        listDest(RtfDest::ListLevel, RtfDest::LevelText);
        refreshCodePage();
        return;
    case RtfKw::listoverridetable:
        listDest(RtfDest::Body, RtfDest::ListOverrideTable);
        return;
    case RtfKw::listoverride:
        listDest(RtfDest::ListOverrideTable, RtfDest::ListOverride);
        return;
    case RtfKw::upr:
        m_st.uprParent = d;
        setDest(RtfDest::Upr);
        return;
    default:
        setDest(RtfDest::Skip);
        return;
    }
}

void RtfParser::flush() {
    if (m_len == m_base) return;
    const QStringView text(m_buf + m_base, m_len - m_base);
    switch (m_st.dest) {
    case RtfDest::Body:
        if (m_plain) {
            m_base = m_len;
            return;
        }
        m_sink->onText(text);
        break;
    case RtfDest::FontTbl:
        fontText(text);
        break;
    case RtfDest::FldInst:
        if (!m_fields.empty()) m_fields.back().instruction += text;
        break;
    case RtfDest::PnTxtB:
    case RtfDest::PnTxtA:
    case RtfDest::LevelText:
        if (m_sink) m_sink->onDestText(m_st.dest, text);
        break;
    default:
        break;
    }
    m_len = m_base;
}

void RtfParser::fontText(QStringView text) {
    for (const QChar c : text) {
        if (c == u';')
            commitFontDef();
        else if (m_fontDefActive)
            m_fontDef.name += c;
    }
}

void RtfParser::commitFontDef() {
    if (!m_fontDefActive) return;
    m_fontDefActive = false;
    m_fontDef.name = m_fontDef.name.trimmed();
    const auto it = m_fontIndex.constFind(m_fontDef.number);
    if (it != m_fontIndex.constEnd()) {
        m_fonts[size_t(*it)] = m_fontDef;
    } else {
        m_fontIndex.insert(m_fontDef.number, int(m_fonts.size()));
        m_fonts.push_back(m_fontDef);
    }
}

void RtfParser::commitColor() {
    if (m_colors.size() < kMaxColors)
        m_colors.append(m_colorSet ? QColor(m_red, m_green, m_blue) : QColor());
    m_colorSet = false;
    m_red = m_green = m_blue = 0;
}
