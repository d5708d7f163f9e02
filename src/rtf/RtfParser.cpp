#include "RtfParser.h"

#include "RtfChars.h"
#include "RtfFields.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Deeper groups keep only whether their text is shown; their formatting is their parent's.
constexpr int kMaxDepth = 512;
// A \field past this count pushes nothing, so its instruction text goes to the last field that was
// tracked.
constexpr int kMaxFields = 64;
// Colour table entries past this count are dropped, so their indices read as no colour.
constexpr int kMaxColors = 65536;

enum ByteClass : std::uint8_t { Text, Backslash, Open, Close, Ignored };

// CR, LF and the other control bytes except tab, along with DEL, are not text in RTF source and
// are ignored. Bytes 0x80 and up are text.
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

// Maps hex digits of either case to 0..15 and every other byte to -1, which callers use to stop or
// skip.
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
    // enterDest leaves the destination unchanged for these, so their text keeps flowing to the
    // surrounding one.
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
    // found starts true, so a scan cut short by the budget or by the end of the input reports a
    // result.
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
            // Only a \shprslt in a group directly inside the shape counts; deeper ones belong to
            // nested shapes.
            if (depth == 2 && len == 7 && std::memcmp(name, "shprslt", 7) == 0) break;
            long long value = 0;
            while (p < stop && isDigit(*p)) {
                // The number stops growing once it reaches the cap, but all its digits are still
                // consumed.
                if (value < 100000000000LL) value = value * 10 + (*p - '0');
                ++p;
            }
            // \bin data is jumped over so that braces in raw bytes are not counted; the jump stops
            // at the scan limit.
            if (len == 3 && std::memcmp(name, "bin", 3) == 0) {
                if (p < stop && *p == ' ') ++p;
                p += std::min<long long>(value, stop - p);
            }
        }
    }
    // The bytes actually scanned are charged to the budget that parse() sets to four times the
    // input size.
    budget -= p - start;
    return found;
}

// Words that end a paragraph, a cell or a row.
bool isBreakWord(RtfKw kw) {
    // Past the full-state depth these are the only sink words still passed on.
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

// Maps words that stand for a single character to it; 0 means the word is not one.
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

// Only a font named Symbol, in any case, counts as a symbol font when its code page is chosen.
bool isSymbolFontName(const QString& name) {
    return name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

} // namespace

// A null sink selects plain mode. Text decodes as 1252, the same page \ansi sets, until the header
// or the fonts say otherwise.
RtfParser::RtfParser(RtfSink* sink) : sink_(sink), plain_(sink == nullptr) {
    st_.cp = &RtfCodePageFor(1252);
}

RtfParser::~RtfParser() = default;

// The callback sees each plain-text paragraph as it ends, and the first one it accepts stops the
// parse. The text after the last break is checked once more at the end, so a last paragraph with
// no \par is seen too.
bool RtfParser::scanPlainText(QByteArrayView bytes, const std::function<bool(QStringView)>& check) {
    check_ = &check;
    parse(bytes);
    if (!accepted_) checkParagraph();
    check_ = nullptr;
    return accepted_;
}

void RtfParser::checkParagraph() {
    // Only text after the last checked break is passed; checkedTo_ points one past the '\n'
    // written for that break.
    if ((*check_)(QStringView(buf_ + checkedTo_, len_ - checkedTo_))) {
        accepted_ = true;
        done_ = true;
    }
}

// The buffer is text_ itself, used with spare capacity; it is cut to the written length and moved
// out, leaving the parser with no buffer.
QString RtfParser::takePlainText() {
    flush();
    text_.resize(len_);
    buf_ = nullptr;
    len_ = base_ = cap_ = 0;
    return std::move(text_);
}

// A negative number, as set by \plain, means the \deff font. fontIndex_ maps a font number to its
// slot in fonts_.
const RtfFont* RtfParser::font(int number) const {
    const auto it = fontIndex_.constFind(number < 0 ? deff_ : number);
    return it == fontIndex_.constEnd() ? nullptr : &fonts_[size_t(*it)];
}

// Index 0, and any index past the table, gives an invalid colour.
QColor RtfParser::color(int index) const {
    return index > 0 && index < colors_.size() ? colors_[index] : QColor();
}

// A font's \cpg wins over its charset, and an unknown font falls back to the document page.
const RtfCodePage* RtfParser::codePageOf(int number) const {
    const RtfFont* f = font(number);
    if (!f) return &RtfCodePageFor(docCp_);
    if (f->codePage > 0) return &RtfCodePageFor(f->codePage);
    return &RtfCodePageFor(RtfCharsetCodePage(f->charset, docCp_, isSymbolFontName(f->name)));
}

void RtfParser::refreshCodePage() {
    // In the font table the page follows the \fcharset and \cpg of the font being defined, so it
    // is left alone here.
    if (st_.dest == RtfDest::FontTbl) return;
    st_.cp = codePageOf(st_.font);
    // A field instruction is keywords and an address, never symbols; the text around list
    // numbers is read in the document's page too, as writers write it whatever the default
    // font (their bullets come as \uN, which no page changes).
    if ((st_.dest == RtfDest::FldInst || st_.dest == RtfDest::LevelText) &&
        (st_.cp->id == kRtfCodePageSymbol || st_.cp->id == kRtfCodePageSymbolPua))
        st_.cp = &RtfCodePageFor(docCp_);
}

// Capacity doubles, starting from at least 256, until n more characters fit. buf_ is reloaded
// because resizing the QString can move its data.
void RtfParser::reserve(qsizetype n) {
    if (len_ + n <= cap_) return;
    qsizetype cap = std::max<qsizetype>(cap_ * 2, 256);
    while (cap < len_ + n)
        cap *= 2;
    text_.resize(cap);
    buf_ = reinterpret_cast<char16_t*>(text_.data());
    cap_ = cap;
}

// Bytes before the first '{' are skipped, and input with no '{' is rejected. In plain mode the
// buffer is reserved up front for the whole input.
bool RtfParser::parse(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const unsigned char* end = p + bytes.size();
    while (p < end && *p != '{')
        ++p;
    if (p == end) return false;
    if (plain_) reserve(bytes.size() + 16);
    shapeBudget_ = 4 * bytes.size();

    // Runs of text bytes go to textRun in one call, while braces and backslashes are handled one
    // at a time. The loop ends early once the outer group closes or a check accepts a paragraph.
    while (p < end && !done_) {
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
            // A minus counts only when a digit follows; otherwise it stays in the input as text.
            if (p + 1 < end && *p == '-' && isDigit(p[1])) {
                negative = true;
                ++p;
            }
            while (p < end && isDigit(*p)) {
                hasParam = true;
                if (value < 100000000000LL) value = value * 10 + (*p - '0');
                ++p;
            }
            // One space after a control word is its delimiter and is consumed; any other byte
            // stays for the next round.
            if (p < end && *p == ' ') ++p;
            if (negative) value = -value;
            // A 14-digit parameter stops growing after 12 digits, once it passes 100000000000, and
            // is then clamped to 2147483647.
            const int param = int(std::clamp<long long>(value, -2147483647LL, 2147483647LL));
            // Words longer than 32 letters are not looked up and count as Unknown.
            const RtfKw kw = len <= 32 ? RtfLookupKeyword(reinterpret_cast<const char*>(name), len)
                                       : RtfKw::Unknown;
            word(kw, param, hasParam, p, end);
            break;
        }
        }
    }
    flush();
    // Input that ends before its outer group closes is marked damaged. The open groups are then
    // closed one by one, so fonts, pictures and sink group events still end.
    if (!done_) {
        damaged_ = true;
        while (depth_ > 0 || overflow_ > 0)
            groupClose();
    }
    return !damaged_;
}

void RtfParser::groupOpen() {
    flush();
    skip_ = 0;
    pendingLead_ = -1;
    star_ = false;
    // Past kMaxDepth no State is pushed. The state at the point of overflow is saved once in
    // deepBase_, and each deeper group pushes one byte: the destination in the low seven bits,
    // hidden in the top bit.
    if (depth_ >= kMaxDepth) {
        if (overflow_ == 0) deepBase_ = st_;
        deep_.push_back(std::uint8_t(std::uint8_t(st_.dest) | (st_.hidden ? 0x80 : 0)));
        ++overflow_;
        fresh_ = true;
        return;
    }
    stack_.push_back(st_);
    ++depth_;
    fresh_ = true;
    if (sink_) sink_->onGroupOpen();
}

void RtfParser::groupClose() {
    flush();
    skip_ = 0;
    pendingLead_ = -1;
    fresh_ = star_ = false;
    // Each byte holds its parent's destination and hidden flag. Closing the last overflow group
    // restores the whole saved state.
    if (overflow_ > 0) {
        --overflow_;
        const std::uint8_t shown = deep_.back();
        deep_.pop_back();
        if (overflow_ == 0) {
            st_ = deepBase_;
        } else {
            st_.dest = RtfDest(shown & 0x7F);
            st_.hidden = (shown & 0x80) != 0;
        }
        updateMode();
        return;
    }
    // A '}' with no open group is ignored.
    if (depth_ == 0) return;
    const RtfDest closed = st_.dest;
    const RtfDest parent = stack_.back().dest;
    // A definition still open when its group closes is committed, so a last font with no ';' is
    // kept.
    if (closed == RtfDest::FontTbl) commitFontDef();
    // Only the outermost \pict group hands the picture over, and only when its parent is the body;
    // a picture anywhere else is discarded.
    if (closed == RtfDest::Pict && parent != RtfDest::Pict) {
        hexHigh_ = -1;
        if (sink_ && parent == RtfDest::Body) sink_->onPicture(std::move(pict_));
        pict_ = RtfPicture();
    }
    // Leaving the outermost text box group and returning to the body marks a text box edge.
    const bool boxClosed = st_.textBox && !stack_.back().textBox;
    st_ = stack_.back();
    stack_.pop_back();
    --depth_;
    if (boxClosed && st_.dest == RtfDest::Body) textBoxEdge();
    if (closed == RtfDest::FontTbl && parent != RtfDest::FontTbl) {
        // Groups opened before the table was known still carry the fallback page.
        for (State& s : stack_)
            if (s.dest != RtfDest::FontTbl) s.cp = codePageOf(s.font);
    }
    // The restored font may map to another page now that \deff or the font table may have changed.
    refreshCodePage();
    updateMode();
    // Fields opened inside the closed group end with it.
    while (!fields_.empty() && fields_.back().depth > depth_)
        fields_.pop_back();
    if (sink_) sink_->onGroupClose(closed);
    // The close of the outer group ends the parse.
    if (depth_ == 0) done_ = true;
}

// The mode picks what textRun does with the bytes: decode them, read picture hex, count
// colour-table ';', or drop them.
void RtfParser::updateMode() {
    switch (st_.dest) {
    case RtfDest::Body:
        mode_ = st_.hidden ? Mode::Drop : Mode::Decode;
        break;
    case RtfDest::FontTbl:
    case RtfDest::FldInst:
    case RtfDest::PnTxtB:
    case RtfDest::PnTxtA:
    case RtfDest::LevelText:
        mode_ = Mode::Decode;
        break;
    case RtfDest::Pict:
        mode_ = Mode::Hex;
        break;
    case RtfDest::ColorTbl:
        mode_ = Mode::Colors;
        break;
    default:
        mode_ = Mode::Drop;
        break;
    }
}

void RtfParser::setDest(RtfDest d) {
    flush();
    st_.dest = d;
    updateMode();
}

bool RtfParser::consumeFallback() {
    if (skip_ <= 0) return false;
    --skip_;
    return true;
}

void RtfParser::textRun(const unsigned char* p, const unsigned char* q) {
    // Text right after a fresh \* has no destination word, so the group is skipped.
    if (star_) {
        star_ = false;
        setDest(RtfDest::Skip);
    }
    fresh_ = false;
    if (skip_ > 0) {
        const qsizetype n = std::min<qsizetype>(skip_, q - p);
        skip_ -= int(n);
        p += n;
        if (p == q) return;
    }
    switch (mode_) {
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
    // A paragraph break held back in plain mode is written once more body text follows.
    if (pendingNewLine_ && st_.dest == RtfDest::Body) newLine(true);
    // Double-byte pages go byte by byte so a lead byte can pair with the next byte, even across
    // runs and \'hh escapes.
    if (st_.cp->doubleByte) {
        for (; p < q; ++p)
            putByte(*p);
        return;
    }
    // Single-byte text is copied through the page's 256-entry table straight into the buffer.
    pendingLead_ = -1;
    reserve(q - p);
    const char16_t* table = st_.cp->single;
    char16_t* o = buf_ + len_;
    while (p < q)
        *o++ = table[*p++];
    len_ = o - buf_;
}

// Non-hex bytes such as spaces are skipped. An odd digit at the end of a run waits in hexHigh_:
// 'a', then 'b1', gives byte 0xab and leaves 1 pending.
void RtfParser::hexRun(const unsigned char* p, const unsigned char* q) {
    QByteArray& data = pict_.data;
    const qsizetype start = data.size();
    data.resize(start + (q - p) / 2 + 1);
    char* out = data.data() + start;
    int high = hexHigh_;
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
    hexHigh_ = high;
}

void RtfParser::putChar(char16_t c) {
    if (mode_ != Mode::Decode) return;
    if (st_.dest == RtfDest::Body) {
        // Control characters and object markers would corrupt the document model.
        if (RtfDropsChar(c)) return;
        // In body text, paragraph separators, and outside plain mode line feeds, become U+2028
        // line separators.
        if (c == 0x2029 || (c == u'\n' && !plain_)) c = 0x2028;
        if (pendingNewLine_) newLine(true);
    }
    reserve(1);
    buf_[len_++] = c;
}

void RtfParser::putByte(unsigned char b) {
    const RtfCodePage& cp = *st_.cp;
    if (!cp.doubleByte) {
        putChar(cp.single[b]);
        return;
    }
    // A lead byte waits for the next byte; the pair decodes to up to two UTF-16 units.
    if (pendingLead_ >= 0) {
        char16_t out[2];
        const int n = dbcs_.decode(cp, static_cast<unsigned char>(pendingLead_), b, out);
        pendingLead_ = -1;
        for (int i = 0; i < n; ++i)
            putChar(out[i]);
    } else if (cp.lead[b]) {
        pendingLead_ = b;
    } else {
        putChar(cp.single[b]);
    }
}

// Plain mode: a paragraph end becomes a line feed once something follows it, so that the
// closing \par of a note adds no empty line. Always: the break is written at once.
void RtfParser::newLine(bool always) {
    if (always) {
        pendingNewLine_ = false;
        // In check mode each break written first offers the paragraph before it to the callback.
        if (check_) {
            checkParagraph();
            checkedTo_ = len_ + 1;
        }
        reserve(1);
        buf_[len_++] = u'\n';
        return;
    }
    // A second break while one is pending writes the first, so only the last of several \par stays
    // deferred and empty lines are kept.
    if (pendingNewLine_) newLine(true);
    pendingNewLine_ = true;
}

// A text box boundary goes to the sink as an event. In plain mode it becomes a deferred break,
// unless the text is empty, hidden, or already ends at a break.
void RtfParser::textBoxEdge() {
    flush();
    if (!plain_) {
        sink_->onTextBoxEdge();
    } else if (!st_.hidden && !pendingNewLine_ && len_ > 0 && buf_[len_ - 1] != u'\n') {
        newLine(false);
    }
}

void RtfParser::controlSymbol(unsigned char c, const unsigned char*& p, const unsigned char* end) {
    // Only a \* that comes first in its group counts. The group stays fresh through it so the next
    // word can still see that.
    const bool fresh = fresh_;
    fresh_ = false;
    switch (c) {
    case '*':
        star_ = fresh;
        fresh_ = fresh;
        return;
    case '\'': {
        int value = 0, digits = 0;
        // \'hh reads up to two hex digits; with no digit the escape is ignored.
        while (digits < 2 && p < end && kHex[*p] >= 0) {
            value = value * 16 + kHex[*p++];
            ++digits;
        }
        if (digits == 0 || consumeFallback()) return;
        if (mode_ == Mode::Decode) {
            if (pendingNewLine_ && st_.dest == RtfDest::Body) newLine(true);
            putByte(static_cast<unsigned char>(value));
        }
        return;
    }
    // A backslash before a raw CR or LF acts as \par.
    case '\r':
    case '\n':
        word(RtfKw::par, 0, false, p, end);
        return;
    default:
        break;
    }
    // Escaped braces, backslashes and the special hyphens and spaces also count as fallback
    // characters.
    if (consumeFallback()) return;
    pendingLead_ = -1;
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

// Handles a control word in a fixed order: \bin first, because its data must be jumped over even
// inside a fallback. Then come the fallback count and destinations, then the parser's own
// encoding, table and character words, then picture words and single characters, and last the
// sink.
void RtfParser::word(RtfKw kw, int param, bool hasParam, const unsigned char*& p,
                     const unsigned char* end) {
    const bool fresh = fresh_, star = star_;
    fresh_ = star_ = false;
    if (kw == RtfKw::bin) {
        binaryData(param, p, end);
        return;
    }
    if (consumeFallback()) return;
    pendingLead_ = -1;
    // Readers take a destination after formatting words of its group too.
    if (isDestinationWord(kw)) {
        // Whether a shape's text stands in is decided once, when \shp is read, by scanning ahead
        // for its result group.
        if (kw == RtfKw::shp && overflow_ == 0 && st_.dest != RtfDest::Skip)
            st_.shapeText = !shapeHasResult(p, end, shapeBudget_);
        enterDest(kw);
        return;
    }
    // Any non-destination word right after a fresh \*, known or not, makes the group skipped.
    if (star && fresh) {
        setDest(RtfDest::Skip);
        return;
    }
    const RtfDest d = st_.dest;
    if (d == RtfDest::Skip || d == RtfDest::Upr || kw == RtfKw::Unknown) return;
    if (encodingWord(kw, param, hasParam) || tableWord(kw, param) ||
        characterWord(kw, param, hasParam))
        return;
    if (d == RtfDest::Pict) {
        pictureWord(kw, param);
        return;
    }
    if (const char16_t c = specialChar(kw)) {
        putChar(c);
        return;
    }
    if (kw == RtfKw::line) {
        // Outside plain mode a line break is U+2028, so it does not end the paragraph.
        putChar(plain_ ? u'\n' : char16_t(0x2028));
        return;
    }
    if (plain_) {
        plainTextWord(kw);
        return;
    }
    // Formatting words inside the font table, colour table and field instruction are not passed to
    // the sink.
    if (d == RtfDest::FontTbl || d == RtfDest::ColorTbl || d == RtfDest::FldInst) return;
    // Formatting set in groups past the full-state depth could not be undone at their close.
    if (overflow_ > 0 && !isBreakWord(kw)) return;
    // Paragraph, character format and table words are the sink's.
    flush();
    sink_->onWord(kw, param, hasParam);
}

// \binN: N raw bytes, picture data inside a picture, skipped anywhere else.
void RtfParser::binaryData(int param, const unsigned char*& p, const unsigned char* end) {
    // A negative count reads nothing. A count past the end of the input is cut to what is left and
    // marks the input damaged: \bin10 with 4 bytes left takes 4.
    const qsizetype n = std::max(0, param);
    const qsizetype avail = end - p;
    if (n > avail) damaged_ = true;
    const qsizetype take = std::min(n, avail);
    if (st_.dest == RtfDest::Pict && !consumeFallback()) {
        pict_.data.append(reinterpret_cast<const char*>(p), take);
        hexHigh_ = -1;
    } else if (st_.dest != RtfDest::Pict) {
        consumeFallback();
    }
    p += take;
}

// Unicode characters and the code pages that decode the text.
bool RtfParser::encodingWord(RtfKw kw, int param, bool hasParam) {
    switch (kw) {
    case RtfKw::uc:
        st_.uc = std::uint8_t(std::clamp(hasParam ? param : 1, 0, 64));
        return true;
    case RtfKw::u:
        putChar(char16_t(param & 0xFFFF));
        skip_ = st_.uc;
        return true;
    case RtfKw::ansicpg:
        if (param > 0) docCp_ = param;
        break;
    case RtfKw::ansi:
        docCp_ = 1252;
        break;
    case RtfKw::mac:
        docCp_ = 10000;
        break;
    case RtfKw::pc:
        docCp_ = 437;
        break;
    case RtfKw::pca:
        docCp_ = 850;
        break;
    case RtfKw::deff:
        deff_ = param;
        break;
    default:
        return false;
    }
    // Header words change the document page, so the current page is worked out again.
    refreshCodePage();
    return true;
}

// Definitions of the font and colour tables; outside them these words mean nothing.
bool RtfParser::tableWord(RtfKw kw, int param) {
    const RtfDest d = st_.dest;
    switch (kw) {
    case RtfKw::f:
        if (d != RtfDest::FontTbl) return false; // the font of the text
        // A new \f in the table commits the previous definition even if its ';' never came.
        commitFontDef();
        fontDef_ = RtfFont();
        fontDef_.number = param;
        fontDefActive_ = true;
        return true;
    case RtfKw::fcharset:
        if (d == RtfDest::FontTbl) {
            fontDef_.charset = param;
            // The name of a font is in its charset, except symbol fonts: theirs is plain.
            if (param != 2) st_.cp = &RtfCodePageFor(RtfCharsetCodePage(param, docCp_, false));
        }
        return true;
    case RtfKw::cpg:
        if (d == RtfDest::FontTbl) {
            fontDef_.codePage = param;
            // \cpg switches the decoding of the font name right away.
            st_.cp = &RtfCodePageFor(param);
        }
        return true;
    case RtfKw::fnil:
    case RtfKw::froman:
    case RtfKw::fswiss:
    case RtfKw::fmodern:
    case RtfKw::fscript:
    case RtfKw::fdecor:
    case RtfKw::ftech:
    case RtfKw::fbidi:
        if (d == RtfDest::FontTbl) fontDef_.family = kw;
        return true;
    case RtfKw::red:
    case RtfKw::green:
    case RtfKw::blue:
        if (d == RtfDest::ColorTbl) {
            // Components are clamped to 0..255 and take effect when the entry's ';' is read.
            const int v = std::clamp(param, 0, 255);
            (kw == RtfKw::red ? red_ : kw == RtfKw::green ? green_ : blue_) = v;
            colorSet_ = true;
        }
        return true;
    default:
        return false;
    }
}

// What the reader itself keeps of the character format: the font (its code page decodes
// the text) and hidden text. \f and \plain go on to the sink as well.
bool RtfParser::characterWord(RtfKw kw, int param, bool hasParam) {
    switch (kw) {
    case RtfKw::f:
        st_.font = param;
        refreshCodePage();
        return false;
    case RtfKw::plain:
        st_.font = -1;
        st_.hidden = false;
        refreshCodePage();
        updateMode();
        return false;
    case RtfKw::v:
        // \v outside the body is consumed and ignored.
        if (st_.dest != RtfDest::Body) return true;
        flush();
        // \v0 shows text again; \v alone or with any nonzero value hides it.
        st_.hidden = !hasParam || param != 0;
        updateMode();
        return true;
    default:
        return false;
    }
}

// The kind, size and scale of the picture being read.
void RtfParser::pictureWord(RtfKw kw, int param) {
    RtfPicture& pc = pict_;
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
}

// Plain-text reading: paragraph, row and cell ends of the visible body text.
void RtfParser::plainTextWord(RtfKw kw) {
    // Hidden text and other destinations add no breaks.
    if (st_.dest != RtfDest::Body || st_.hidden) return;
    switch (kw) {
    case RtfKw::par:
    case RtfKw::row:
    case RtfKw::nestrow:
        newLine(false);
        break;
    case RtfKw::sect:
    case RtfKw::page:
    case RtfKw::column:
        // Section, page and column ends only set the pending break, without writing one already
        // pending, so two \page in a row give one break.
        pendingNewLine_ = true;
        break;
    case RtfKw::cell:
    case RtfKw::nestcell:
        // Cells are separated by a tab.
        putChar(u'\t');
        break;
    default:
        break;
    }
}

// Containers keep the current destination, known destinations switch to their own, and all others
// are skipped. Inside a skipped group nothing changes.
void RtfParser::enterDest(RtfKw kw) {
    const RtfDest d = st_.dest;
    if (d == RtfDest::Skip) return;
    if (overflow_ > 0) {
        // Past the full-state depth only whether the text is shown is kept.
        if (!isContainerWord(kw) && kw != RtfKw::field && kw != RtfKw::fldrslt)
            setDest(RtfDest::Skip);
        return;
    }
    if (d == RtfDest::Upr) {
        setDest(kw == RtfKw::ud ? st_.uprParent : RtfDest::Skip);
        return;
    }
    // List destinations are read only in rich mode and only inside their expected parent, such as
    // \listlevel inside \list; anywhere else the group is skipped.
    auto listDest = [&](RtfDest parent, RtfDest next) {
        if (plain_ || d != parent) {
            setDest(RtfDest::Skip);
            return;
        }
        setDest(next);
        sink_->onDestStart(next);
    };
    if (isContainerWord(kw)) {
        // The first text box group entered from the body marks an edge and flags the state, so
        // nested text box groups add no further edge.
        if ((kw == RtfKw::shptxt || kw == RtfKw::dptxbxtext) && d == RtfDest::Body &&
            !st_.textBox) {
            textBoxEdge();
            st_.textBox = true;
        }
        return;
    }
    switch (kw) {
    case RtfKw::shpinst:
        // A text box's text stands in for the shape when no result picture does.
        if (!st_.shapeText) setDest(RtfDest::Skip);
        return;
    case RtfKw::footnote:
        // Footnotes and endnotes: the extractor reads them where they stand, the document
        // gathers them at its end.
        if (d != RtfDest::Body)
            setDest(RtfDest::Skip);
        else if (sink_)
            sink_->onNoteStart();
        return;
    case RtfKw::fonttbl:
        setDest(RtfDest::FontTbl);
        fontDefActive_ = false;
        return;
    case RtfKw::colortbl:
        setDest(plain_ ? RtfDest::Skip : RtfDest::ColorTbl);
        // A new colour table starts from nothing.
        colors_.clear();
        colorSet_ = false;
        red_ = green_ = blue_ = 0;
        return;
    case RtfKw::pict:
        pict_ = RtfPicture();
        hexHigh_ = -1;
        setDest(plain_ ? RtfDest::Skip : RtfDest::Pict);
        return;
    case RtfKw::field:
        // A field records the depth at which it opened; groupClose drops it once the parser leaves
        // that depth.
        if (fields_.size() < size_t(kMaxFields)) fields_.push_back(Field{depth_, {}, false});
        return;
    case RtfKw::fldinst:
        setDest(!plain_ && !fields_.empty() ? RtfDest::FldInst : RtfDest::Skip);
        refreshCodePage();
        return;
    case RtfKw::fldrslt:
        // The result is announced once per field, at its first \fldrslt. It carries the hyperlink
        // target of the instruction gathered so far, which is empty for any other field.
        if (!fields_.empty() && !fields_.back().result) {
            Field& f = fields_.back();
            f.result = true;
            if (sink_) sink_->onFieldResult(RtfHyperlinkTarget(f.instruction));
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
        st_.uprParent = d;
        setDest(RtfDest::Upr);
        return;
    default:
        setDest(RtfDest::Skip);
        return;
    }
}

// Hands the text decoded since base_ to the owner of the current destination, then rewinds.
// Plain-mode body text is kept: base_ only moves past it, so the buffer builds up the result,
// while the text of other destinations is discarded.
void RtfParser::flush() {
    if (len_ == base_) return;
    const QStringView text(buf_ + base_, len_ - base_);
    switch (st_.dest) {
    case RtfDest::Body:
        if (plain_) {
            base_ = len_;
            return;
        }
        sink_->onText(text);
        break;
    case RtfDest::FontTbl:
        fontText(text);
        break;
    case RtfDest::FldInst:
        if (!fields_.empty()) fields_.back().instruction += text;
        break;
    case RtfDest::PnTxtB:
    case RtfDest::PnTxtA:
    case RtfDest::LevelText:
        if (sink_) sink_->onDestText(st_.dest, text);
        break;
    default:
        break;
    }
    len_ = base_;
}

void RtfParser::fontText(QStringView text) {
    // Each ';' ends a font name; characters after it belong to no font until the next \f.
    for (const QChar c : text) {
        if (c == u';')
            commitFontDef();
        else if (fontDefActive_)
            fontDef_.name += c;
    }
}

void RtfParser::commitFontDef() {
    if (!fontDefActive_) return;
    fontDefActive_ = false;
    fontDef_.name = fontDef_.name.trimmed();
    const auto it = fontIndex_.constFind(fontDef_.number);
    // A redefined font number replaces its earlier entry and keeps its slot.
    if (it != fontIndex_.constEnd()) {
        fonts_[size_t(*it)] = fontDef_;
    } else {
        fontIndex_.insert(fontDef_.number, int(fonts_.size()));
        fonts_.push_back(fontDef_);
    }
}

void RtfParser::commitColor() {
    if (colors_.size() < kMaxColors)
        colors_.append(colorSet_ ? QColor(red_, green_, blue_) : QColor());
    colorSet_ = false;
    red_ = green_ = blue_ = 0;
}
