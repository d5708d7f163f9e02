// QTextDocument -> RTF. A first pass over the blocks fills the font, colour and list
// tables for the header; the body follows. Formatting is written as changes to the state
// a reader keeps, always in the same way, so that reading our output and writing it
// again gives the same bytes.
#include "Rtf.h"
#include "RtfChars.h"
#include "RtfLists.h"
#include "RtfOutput.h"
#include "RtfPicture.h"
#include "RtfUnits.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <vector>

namespace {

// A character format as RTF state.
struct CharState {
    // Starts at -1 so that the first setCharState call always writes \f, because fontIndex never
    // returns a negative index; the other defaults are the state a reader holds before any
    // formatting word: 24 half-points (12 pt), colour entry 0 ("auto"), no highlight.
    int font = -1;
    int halfPoints = 24;
    int fg = 0;
    int bg = 0;
    // A QTextCharFormat::UnderlineStyle value. valign is 0 for normal, 1 for superscript and 2 for
    // subscript.
    int underline = 0;
    int valign = 0;
    bool bold = false, italic = false, strike = false, caps = false, smallCaps = false;
    // Never written as a control word: it only changes how RtfOutput::text encodes the run.
    bool symbol = false; // the font is a symbol font: text goes as \uN
};

// One \fonttbl entry. Its position in Writer::fonts_ is its \f number. charset is 2 for names
// isSymbolFont accepts and 0 otherwise.
struct FontEntry {
    QString name;
    QFont::StyleHint hint;
    int charset;
};

// The RTF family word for a Qt style hint. AnyStyle and every hint not listed fall to \fnil.
const char* familyWord(QFont::StyleHint hint) {
    switch (hint) {
    case QFont::Serif:
        return "froman";
    case QFont::SansSerif:
        return "fswiss";
    case QFont::Monospace:
    case QFont::TypeWriter:
        return "fmodern";
    case QFont::Cursive:
        return "fscript";
    case QFont::Decorative:
    case QFont::Fantasy:
        return "fdecor";
    default:
        return "fnil";
    }
}

bool isSymbolFont(const QString& name) {
    static const char* const names[] = {"Symbol",   "Wingdings", "Wingdings 2", "Wingdings 3",
                                        "Webdings", "Marlett",   "MT Extra"};
    for (const char* n : names)
        if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return true;
    return false;
}

const char* underlineWord(int style) {
    switch (style) {
    case QTextCharFormat::DotLine:
        return "uld";
    case QTextCharFormat::DashUnderline:
        return "uldash";
    case QTextCharFormat::DashDotLine:
        return "uldashd";
    case QTextCharFormat::DashDotDotLine:
        return "uldashdd";
    case QTextCharFormat::WaveUnderline:
    case QTextCharFormat::SpellCheckUnderline:
        return "ulwave";
    default:
        return "ul";
    }
}

// The \pn numbering word for the rich-edit form of a list. Decimal and every style not listed give
// \pndec.
const char* numberWord(QTextListFormat::Style style) {
    switch (style) {
    case QTextListFormat::ListUpperAlpha:
        return "pnucltr";
    case QTextListFormat::ListLowerAlpha:
        return "pnlcltr";
    case QTextListFormat::ListUpperRoman:
        return "pnucrm";
    case QTextListFormat::ListLowerRoman:
        return "pnlcrm";
    default:
        return "pndec";
    }
}

// A fragment that puts something into the file: a picture or a character a reader keeps.
// One that does not must not change the state either, or a second write would differ.
bool written(const QTextFragment& frag) {
    if (!frag.isValid()) return false;
    if (frag.charFormat().isImageFormat()) return true;
    const QString text = frag.text();
    // A text fragment made only of characters RtfDropsChar rejects counts as not written. It
    // neither sets character state nor makes its paragraph non-empty, in collect and in writeBlock
    // alike.
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return !RtfDropsChar(c.unicode()); });
}

// The text around a list number as we write it: what a reader keeps of Qt's prefix and
// suffix (a full stop unless the list says otherwise), short enough for \leveltext.
struct NumberText {
    QString before, after;
    explicit NumberText(const QTextListFormat& lf) {
        // Both parts are cut to 100 characters, so the \leveltext length byte written in header()
        // stays at most 201.
        before = clean(lf.numberPrefix()).left(100);
        after = clean(lf.hasProperty(QTextFormat::ListNumberSuffix) ? lf.numberSuffix()
                                                                    : QStringLiteral("."))
                    .left(100);
    }
    static QString clean(QString s) {
        // Shared with writeBlock, which cleans hyperlink targets the same way.
        s.removeIf([](QChar c) { return RtfDropsChar(c.unicode()); });
        return s;
    }
};

// A list style we can write; styles Qt 6.4 does not define show as discs.
QTextListFormat::Style listStyle(const QTextListFormat& lf) {
    // Qt's defined list styles run from ListUpperRoman up to ListStyleUndefined (0). Any other
    // stored number becomes ListDisc. ListStyleUndefined is passed through, and callers treat it
    // as "not a list".
    const int style = lf.style();
    if (style >= QTextListFormat::ListUpperRoman && style <= QTextListFormat::ListStyleUndefined)
        return QTextListFormat::Style(style);
    return QTextListFormat::ListDisc;
}

int listStart(const QTextListFormat& lf) {
    // A start read into the RtfListStart property, bounded to 0..32767; 1 when the list has none.
    return lf.hasProperty(RtfListStart) ? std::clamp(lf.intProperty(RtfListStart), 0, 32767) : 1;
}

// The number of a list item without the prefix and suffix Qt puts around it.
QString itemNumber(QTextList* list, const QTextBlock& block) {
    const QTextListFormat lf = list->format();
    const QString text = list->itemText(block);
    const qsizetype before = lf.numberPrefix().size();
    const qsizetype after =
        lf.hasProperty(QTextFormat::ListNumberSuffix) ? lf.numberSuffix().size() : 1;
    // Example: prefix "(", suffix ")", item text "(3)" gives before 1, after 1 and mid(1, 1) =
    // "3". With no suffix property the "." Qt adds counts as one character, so "3." gives "3". The
    // max with 0 keeps a text shorter than prefix plus suffix from giving a negative length.
    return text.mid(before, std::max<qsizetype>(0, text.size() - before - after));
}

bool hasSignature(const QByteArray& d, const char* magic, int n) {
    // The size is tested first, so std::equal never reads past the end of a short buffer.
    return d.size() >= n && std::equal(magic, magic + n, d.constData());
}

// The name as a reader will read it back: no ';' (it ends the entry), no character a
// reader drops, line feeds as line breaks, no blanks around it.
QString cleanFontName(const QString& name) {
    QString clean = name;
    // ';' is removed rather than escaped because it ends a \fonttbl entry.
    clean.removeIf([](QChar c) { return c == u';' || RtfDropsChar(c.unicode()); });
    clean.replace(u'\n', QChar(QChar::LineSeparator));
    return clean.trimmed();
}

// Turns one QTextDocument into RTF bytes. collect() must run before header(), and header() before
// the body. The body may still call fontIndex, colorIndex and listIndex, but it only finds entries
// collect already added, so the tables in the header cover every index the body uses.
class Writer {
public:
    explicit Writer(const QTextDocument& doc) : doc_(doc) {}
    QByteArray write();

private:
    void writeFrame(const QTextFrame* frame);
    void writeTable(const QTextTable* table);
    void collectBlocks(const QTextFrame* frame, std::vector<QTextBlock>& blocks) const;
    void writeBlock(const QTextBlock& block, bool inCell, bool lastInCell);
    void writeParagraphProps(const QTextBlockFormat& bf, QTextList* list);
    void writeListMarker(const QTextBlock& block, QTextList* list);
    void writeImage(const QTextImageFormat& f);
    void setCharState(const CharState& want);
    CharState charState(const QTextCharFormat& f);
    int fontIndex(const QString& name, QFont::StyleHint hint);
    int colorIndex(const QColor& c);
    int listIndex(QTextList* list);
    void header();
    qsizetype collect();

    const QTextDocument& doc_;
    RtfOutput out_;
    // The character state a reader holds at the current point of the output. setCharState writes
    // only the differences from it.
    CharState cur_;
    std::vector<FontEntry> fonts_;
    // Keyed by the cleaned name, so two spellings that clean to the same name share one entry.
    QHash<QString, int> fontIndex_;
    std::vector<QRgb> colors_;
    // colors_[i] is table entry i + 1, because entry 0 is "auto".
    QHash<QRgb, int> colorIndex_;
    std::vector<QTextList*> lists_;
    // 1-based indexes, used both as \ls and as \listid.
    QHash<QTextList*, int> listIndex_;
    // CharState per document format index, so each format is converted only once.
    QHash<int, CharState> charCache_;
    // Stops \pagebb on the first paragraph written.
    bool firstBlock_ = true;
};

int Writer::fontIndex(const QString& name, QFont::StyleHint hint) {
    QString clean = cleanFontName(name);
    // An empty or all-dropped name falls back to the document's default family, then to "Arial".
    // The hint of the first caller wins for a name.
    if (clean.isEmpty()) clean = cleanFontName(doc_.defaultFont().family());
    if (clean.isEmpty()) clean = QStringLiteral("Arial");
    if (const auto it = fontIndex_.constFind(clean); it != fontIndex_.constEnd()) return *it;
    const int index = int(fonts_.size());
    fonts_.push_back({clean, hint, isSymbolFont(clean) ? 2 : 0});
    fontIndex_.insert(clean, index);
    return index;
}

int Writer::colorIndex(const QColor& c) {
    // Alpha is forced to opaque, because RTF colours have none. The same RGB at any alpha shares
    // one entry; for example, the first colour seen gets index 1.
    const QRgb rgb = c.rgb() | 0xFF000000u;
    if (const auto it = colorIndex_.constFind(rgb); it != colorIndex_.constEnd()) return *it;
    colors_.push_back(rgb);
    const int index = int(colors_.size()); // entry 0 is "auto"
    colorIndex_.insert(rgb, index);
    return index;
}

int Writer::listIndex(QTextList* list) {
    if (const auto it = listIndex_.constFind(list); it != listIndex_.constEnd()) return *it;
    lists_.push_back(list);
    const int index = int(lists_.size());
    listIndex_.insert(list, index);
    return index;
}

CharState Writer::charState(const QTextCharFormat& f) {
    CharState s;
    QString family = f.fontFamilies().toStringList().value(0);
    if (family.isEmpty()) family = doc_.defaultFont().family();
    // The style hint only chooses the family word in the font table. With no FontStyleHint
    // property it is AnyStyle, which gives \fnil.
    s.font = fontIndex(family, f.hasProperty(QTextFormat::FontStyleHint) ? f.fontStyleHint()
                                                                         : QFont::AnyStyle);
    // Safe to index because fontIndex has just returned a valid position in fonts_.
    s.symbol = fonts_[size_t(s.font)].charset == 2;
    double points = f.fontPointSize();
    // Sizes are resolved in this order: the point size, then the pixel size at 0.75 pt per px (16
    // px gives 12 pt), then the default font's point size or pixel size.
    if (points <= 0 && f.hasProperty(QTextFormat::FontPixelSize))
        points = f.intProperty(QTextFormat::FontPixelSize) * 0.75;
    if (points <= 0) {
        const QFont def = doc_.defaultFont();
        points = def.pointSizeF() > 0 ? def.pointSizeF() : def.pixelSize() * 0.75;
    }
    // Half-points, bounded to 2..3276 (1 to 1638 pt). For example, 10.5 pt gives \fs21.
    s.halfPoints = std::clamp(int(std::lround(points * 2)), 2, 3276);
    // DemiBold (600) and heavier are written as bold; lighter weights are not.
    s.bold = f.fontWeight() >= QFont::DemiBold;
    s.italic = f.fontItalic();
    s.strike = f.fontStrikeOut();
    s.underline = f.underlineStyle();
    if (s.underline == QTextCharFormat::NoUnderline && f.fontUnderline())
        s.underline = QTextCharFormat::SingleUnderline;
    // Vertical alignments other than superscript and subscript are written as normal (0).
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        s.valign = 1;
    else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        s.valign = 2;
    s.caps = f.fontCapitalization() == QFont::AllUppercase;
    s.smallCaps = f.fontCapitalization() == QFont::SmallCaps;
    // Only a brush the format itself sets, and that is not NoBrush, takes a colour entry. Without
    // one, fg stays 0 (\cf0, auto).
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        s.fg = colorIndex(f.foreground().color());
    // A fully transparent background counts as none, so it writes no \highlight.
    if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush &&
        f.background().color().alpha() > 0)
        s.bg = colorIndex(f.background().color());
    return s;
}

void Writer::setCharState(const CharState& w) {
    CharState& c = cur_;
    RtfOutput& o = out_;
    // Each word is written only when its field changed, and always in this fixed order, so the
    // same change of formats always gives the same bytes. \cf0 and \highlight0 return to auto and
    // to none.
    if (w.font != c.font) o.word("f", w.font);
    if (w.halfPoints != c.halfPoints) o.word("fs", w.halfPoints);
    if (w.bold != c.bold) o.word(w.bold ? "b" : "b0");
    if (w.italic != c.italic) o.word(w.italic ? "i" : "i0");
    if (w.underline != c.underline) {
        // \ul0 rather than \ulnone, which some readers do not know.
        if (w.underline == QTextCharFormat::NoUnderline)
            o.word("ul0");
        else
            o.word(underlineWord(w.underline));
    }
    if (w.strike != c.strike) o.word(w.strike ? "strike" : "strike0");
    if (w.valign != c.valign)
        o.word(w.valign == 1 ? "super" : w.valign == 2 ? "sub" : "nosupersub");
    if (w.caps != c.caps) o.word(w.caps ? "caps" : "caps0");
    if (w.smallCaps != c.smallCaps) o.word(w.smallCaps ? "scaps" : "scaps0");
    if (w.fg != c.fg) o.word("cf", w.fg);
    if (w.bg != c.bg) o.word("highlight", w.bg);
    // The symbol flag is copied as well, with no word written for it.
    c = w;
}

QByteArray Writer::write() {
    // collect must run before header(), which writes the tables that collect fills.
    const qsizetype pictureBytes = collect();
    // A document with no written text still gets a font entry 0, so \deff0 names an entry.
    if (fonts_.empty()) fontIndex(doc_.defaultFont().family(), QFont::AnyStyle);
    // The reservation estimates the output size: a guess per table entry, three bytes per
    // character for escapes, and hex text for pictures (two characters per byte plus a sixteenth).
    out_.bytes().reserve(4096 + qsizetype(fonts_.size() + colors_.size()) * 64 +
                         doc_.characterCount() * 3 + pictureBytes * 2 + pictureBytes / 16);
    header();
    writeFrame(doc_.rootFrame());
    // Closes the group that header() opened with \rtf1.
    out_.close();
    out_.newLine();
    return std::move(out_.bytes());
}

// Fills the font, colour and list tables in the order the body will use them, so that the
// header can be written first; returns the size of the picture data to come.
qsizetype Writer::collect() {
    qsizetype pictureBytes = 0;
    // Walks every block in document order, table cells included, as writeFrame and writeTable will
    // later visit them.
    for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) {
        if (QTextList* list = b.textList()) {
            const QTextListFormat::Style style = listStyle(list->format());
            if (style != QTextListFormat::ListStyleUndefined) {
                listIndex(list);
                // A bullet's glyph font must already be in the table, because writeListMarker and
                // header() refer to it.
                if (RtfIsBulletStyle(style))
                    fontIndex(QString::fromLatin1(RtfBulletGlyphFor(style).font), QFont::AnyStyle);
            }
        }
        bool empty = true;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!written(frag)) continue;
            empty = false;
            const QTextCharFormat f = frag.charFormat();
            if (f.isImageFormat()) {
                const QByteArray kept = f.property(RtfPictureData).toByteArray();
                // Pictures with no kept bytes are estimated at 65536 bytes each. An image fragment
                // holds one picture per character, so its length multiplies the estimate.
                pictureBytes += frag.length() * (kept.isEmpty() ? 65536 : kept.size());
            } else if (!charCache_.contains(frag.charFormatIndex())) {
                charCache_.insert(frag.charFormatIndex(), charState(f));
            }
        }
        // An empty paragraph's mark is written with the block's own format in writeBlock, so its
        // font and colours are registered here too.
        if (empty) charState(b.charFormat());
    }
    return pictureBytes;
}

// Writes a frame's blocks in order. Tables become RTF rows, and other child frames are written as
// plain paragraphs in place.
void Writer::writeFrame(const QTextFrame* frame) {
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (const QTextFrame* child = it.currentFrame()) {
            if (const auto* table = qobject_cast<const QTextTable*>(child))
                writeTable(table);
            else
                writeFrame(child);
        } else {
            writeBlock(it.currentBlock(), false, false);
        }
    }
}

// Gathers a cell's blocks, flattening every nested frame, tables included, into plain paragraphs
// of that cell.
void Writer::collectBlocks(const QTextFrame* frame, std::vector<QTextBlock>& blocks) const {
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (const QTextFrame* child = it.currentFrame())
            collectBlocks(child, blocks);
        else
            blocks.push_back(it.currentBlock());
    }
}

void Writer::writeTable(const QTextTable* table) {
    const QTextTableFormat tf = table->format();
    // Beyond the columns a reader keeps, the last one takes the rest of each row.
    const int columns = std::min(table->columns(), kRtfMaxColumns);
    // Cell right edges: fixed widths as they are, others shared out over a 17 cm line.
    std::vector<int> edges;
    const QList<QTextLength> widths = tf.columnWidthConstraints();
    int x = 0;
    for (int c = 0; c < columns; ++c) {
        const QTextLength w = c < widths.size() ? widths[c] : QTextLength();
        // An unconstrained column gets an equal share of 9638 twips. Example: three columns give
        // 3212 each, so the edges are 3212, 6424 and 9636. A 25% column gets 2409 twips, and a
        // fixed 100 px column 1500.
        int twips = 9638 / columns;
        if (w.type() == QTextLength::FixedLength)
            twips = RtfPixelsToTwips(w.rawValue());
        else if (w.type() == QTextLength::PercentageLength)
            twips = int(9638 * w.rawValue() / 100);
        // Each column is at least 1 twip wide, so the \cellx edges always increase.
        x += std::clamp(twips, 1, kRtfMaxTwips);
        edges.push_back(x);
    }
    const bool borders = tf.border() > 0;
    // Cell padding becomes \trgaph, bounded to 0..1440 twips; for example, 4 px gives 60.
    const int gap = std::clamp(RtfPixelsToTwips(tf.cellPadding()), 0, 1440);
    RtfOutput& o = out_;
    for (int r = 0; r < table->rows(); ++r) {
        // \trowd resets the row definition, so every row repeats its own borders and edges.
        o.word("trowd");
        o.word("trgaph", gap);
        for (int c = 0; c < columns; ++c) {
            // When the table has any border, every cell gets a single 10-twip rule on all four
            // sides.
            if (borders)
                for (const char* side : {"clbrdrt", "clbrdrl", "clbrdrb", "clbrdrr"}) {
                    o.word(side);
                    o.word("brdrs");
                    o.word("brdrw", 10);
                }
            o.word("cellx", edges[size_t(c)]);
        }
        o.newLine();
        for (int c = 0; c < columns; ++c) {
            std::vector<QTextBlock> blocks;
            // The last written column takes every remaining table column. With 70 columns, for
            // example, cell 63 gathers the content of columns 63 to 69.
            const int last = c + 1 < columns ? c : table->columns() - 1;
            for (int k = c; k <= last; ++k) {
                // A cell covered by a span is written empty: the grid keeps its shape.
                const QTextTableCell cell = table->cellAt(r, k);
                // cellAt returns the spanning cell for a covered position. Its origin is
                // elsewhere, so it is skipped here and its text goes out only once, at its origin.
                if (cell.row() != r || cell.column() != k) continue;
                for (auto it = cell.begin(); !it.atEnd(); ++it) {
                    if (const QTextFrame* f = it.currentFrame())
                        collectBlocks(f, blocks);
                    else
                        blocks.push_back(it.currentBlock());
                }
            }
            // A cell with no blocks still needs its own \cell, or the row would have fewer cells
            // than \cellx edges.
            if (blocks.empty()) {
                o.word("pard");
                o.word("intbl");
                o.word("cell");
                o.newLine();
                continue;
            }
            for (size_t i = 0; i < blocks.size(); ++i)
                writeBlock(blocks[i], true, i + 1 == blocks.size());
        }
        o.word("row");
        o.newLine();
    }
}

void Writer::writeParagraphProps(const QTextBlockFormat& bf, QTextList* list) {
    RtfOutput& o = out_;
    // Only one alignment word is written. Left needs none, because \pard has already reset it.
    const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignHCenter)
        o.word("qc");
    else if (a & Qt::AlignJustify)
        o.word("qj");
    else if (a & Qt::AlignRight)
        o.word("qr");
    // Bounded as the reader bounds them, so that what we write reads back the same.
    double left = bf.leftMargin() + bf.indent() * doc_.indentWidth();
    // The list's own indent levels add to the block's. For example, with indentWidth 40 px and
    // list indent 1, the left indent is 40 px, or \li600.
    if (list) left += list->format().indent() * doc_.indentWidth();
    const int li = std::max(0, RtfPixelsToIndent(left));
    // A list item's first line hangs by RtfListHang(li) so the bullet sits left of the text. With
    // li 600 and no text indent, this gives \fi-360. Elsewhere the first line may not start left
    // of the page margin: with textIndent -50 px (-750) and li 300, it gives -300.
    const int first = list ? std::clamp(RtfPixelsToIndent(bf.textIndent()) - RtfListHang(li),
                                        -kRtfMaxTwips, kRtfMaxTwips - RtfListHang(li))
                           : std::max(RtfPixelsToIndent(bf.textIndent()), -li);
    if (first) o.word("fi", first);
    if (li) o.word("li", li);
    // Negative right indents and spacings are not written.
    if (const int ri = std::max(0, RtfPixelsToIndent(bf.rightMargin()))) o.word("ri", ri);
    if (const int sb = std::max(0, RtfPixelsToIndent(bf.topMargin()))) o.word("sb", sb);
    if (const int sa = std::max(0, RtfPixelsToIndent(bf.bottomMargin()))) o.word("sa", sa);
    switch (bf.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        // The percentage becomes multiples of 240: 150% gives \sl360\slmult1. 100% is the default,
        // so it writes nothing.
        if (const int sl = std::clamp(int(std::lround(bf.lineHeight() * 2.4)), 0, kRtfMaxTwips);
            sl > 0 && sl != 240) {
            o.word("sl", sl);
            o.word("slmult", 1);
        }
        break;
    case QTextBlockFormat::FixedHeight:
        if (const int sl = RtfPixelsToIndent(bf.lineHeight()); sl > 0) {
            // A negative \sl means an exact line height.
            o.word("sl", -sl);
            o.word("slmult", 0);
        }
        break;
    case QTextBlockFormat::MinimumHeight:
        if (const int sl = RtfPixelsToIndent(bf.lineHeight()); sl > 0) {
            // A positive \sl with \slmult0 means an "at least" height.
            o.word("sl", sl);
            o.word("slmult", 0);
        }
        break;
    default:
        break;
    }
    int tabs = 0;
    for (const QTextOption::Tab& tab : bf.tabPositions()) {
        const int x = RtfPixelsToIndent(tab.position);
        // Tabs at or left of 0 are skipped before they are counted, because of the short-circuit.
        // Only the first 64 positive stops are written. Left tabs need no type word.
        if (x <= 0 || ++tabs > kRtfMaxTabs) continue;
        if (tab.type == QTextOption::RightTab)
            o.word("tqr");
        else if (tab.type == QTextOption::CenterTab)
            o.word("tqc");
        else if (tab.type == QTextOption::DelimiterTab)
            o.word("tqdec");
        o.word("tx", x);
    }
}

// The list marker in both forms: {\listtext}+\ls for Word and LibreOffice, {\*\pn} for
// the rich-edit control.
void Writer::writeListMarker(const QTextBlock& block, QTextList* list) {
    RtfOutput& o = out_;
    const QTextListFormat lf = list->format();
    const QTextListFormat::Style style = listStyle(lf);
    const int ls = listIndex(list);
    // The \ls number matches the \listoverride entry that header() writes for this list. The level
    // is always 0, because each list is written as a single-level list.
    o.word("ls", ls);
    o.word("ilvl", 0);
    if (RtfIsBulletStyle(style)) {
        const RtfBulletGlyph g = RtfBulletGlyphFor(style);
        const int font = fontIndex(QString::fromLatin1(g.font), QFont::AnyStyle);
        o.open();
        o.word("listtext");
        o.word("f", font);
        o.byte(g.byte);
        o.word("tab");
        o.close();
        o.open();
        o.word("*");
        o.word("pn");
        o.word("pnlvlblt");
        o.word("pnf", font);
        o.word("pnindent", 0);
        o.open();
        o.word("pntxtb");
        o.byte(g.byte);
        o.close();
        o.close();
        return;
    }
    const NumberText around(lf);
    o.open();
    o.word("listtext");
    // Example: no prefix, the default "." suffix and the third item give "3." followed by a tab.
    o.text(around.before + itemNumber(list, block) + around.after);
    o.word("tab");
    o.close();
    o.open();
    o.word("*");
    o.word("pn");
    o.word("pnlvlbody");
    o.word("pnindent", 0);
    // \pntxta is always written, even when the suffix is empty, while \pntxtb is written only for
    // a non-empty prefix.
    o.word("pnstart", listStart(lf));
    o.word(numberWord(style));
    if (!around.before.isEmpty()) {
        o.open();
        o.word("pntxtb");
        o.text(around.before);
        o.close();
    }
    o.open();
    o.word("pntxta");
    o.text(around.after);
    o.close();
    o.close();
}

void Writer::writeBlock(const QTextBlock& block, bool inCell, bool lastInCell) {
    RtfOutput& o = out_;
    const QTextBlockFormat bf = block.blockFormat();
    QTextList* list = block.textList();
    // An undefined list style is written as an ordinary paragraph.
    if (list && listStyle(list->format()) == QTextListFormat::ListStyleUndefined) list = nullptr;
    // \pard resets every paragraph property, so writeParagraphProps only needs to write what
    // differs from the defaults. Character state is not reset, so cur_ carries over.
    o.word("pard");
    if (inCell)
        o.word("intbl");
    else if (!firstBlock_ && (bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore))
        o.word("pagebb"); // LibreOffice ignores \page right after a table
    firstBlock_ = false;
    writeParagraphProps(bf, list);
    if (list) writeListMarker(block, list);

    QString href;      // the hyperlink being written
    CharState outside; // the state around its field group
    // The three closes match the groups still open: \field, \fldrslt and the inner group. Closing
    // them returns a reader to the state held when the field opened, so cur_ is set back to it.
    auto closeLink = [&] {
        if (href.isEmpty()) return;
        o.close();
        o.close();
        o.close();
        cur_ = outside;
        href.clear();
    };
    bool empty = true;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment frag = it.fragment();
        if (!written(frag)) continue;
        empty = false;
        const QTextCharFormat f = frag.charFormat();
        const QString link = f.isAnchor() ? NumberText::clean(f.anchorHref()) : QString();
        // Adjacent fragments with the same target stay in one field. A change of target, or an end
        // of anchor, closes the current field first.
        if (link != href) {
            closeLink();
            if (!link.isEmpty()) {
                outside = cur_;
                href = link;
                QString target = link;
                // Backslashes are doubled and quotes become %22, so the target cannot end the
                // quoted argument. For example, a"b\c becomes a%22b\\c.
                target.replace(u'\\', QLatin1String("\\\\")).replace(u'"', QLatin1String("%22"));
                o.open();
                o.word("field");
                o.open();
                o.word("*");
                // The instruction right after its word, as readers that look for it there
                // expect.
                o.word("fldinst");
                o.text(u"HYPERLINK \"");
                o.text(target);
                o.text(u"\"");
                o.close();
                o.open();
                o.word("fldrslt");
                o.open();
            }
        }
        if (f.isImageFormat()) {
            // One picture for each character of the fragment. Each \pict sits in its own group, so
            // cur_ is not changed.
            for (qsizetype i = 0; i < frag.length(); ++i)
                writeImage(f.toImageFormat());
            continue;
        }
        const int index = frag.charFormatIndex();
        auto cached = charCache_.constFind(index);
        // collect has already cached every written fragment; this insert covers a format first met
        // here.
        if (cached == charCache_.constEnd()) cached = charCache_.insert(index, charState(f));
        setCharState(*cached);
        o.text(frag.text(), cached->symbol);
    }
    closeLink();
    if (empty) {
        // The mark goes out without superscript or subscript (below): an empty paragraph
        // cannot keep them either, or it would not read back as it was written.
        CharState mark = charState(block.charFormat());
        // As an example, a superscript empty line is written with a normal mark.
        mark.valign = 0;
        setCharState(mark);
    }
    // LibreOffice drops a paragraph mark that is still superscript or subscript.
    if (cur_.valign) {
        o.word("nosupersub");
        cur_.valign = 0;
    }
    // The last block of a cell ends the cell instead of the paragraph, so a cell with several
    // blocks writes \par between them and \cell after the last.
    o.word(lastInCell ? "cell" : "par");
    o.newLine();
}

void Writer::writeImage(const QTextImageFormat& f) {
    RtfOutput& o = out_;
    // Picture bytes kept as read, with their kind, native size and map mode, are written back
    // unchanged.
    QByteArray data = f.property(RtfPictureData).toByteArray();
    int kind = f.hasProperty(RtfPictureKind) ? f.intProperty(RtfPictureKind) : RtfPicture::None;
    int picw = f.intProperty(RtfPictureNativeWidth), pich = f.intProperty(RtfPictureNativeHeight);
    QSize pixels;
    if (data.isEmpty()) { // nothing kept: the picture the document shows
        const QVariant res = doc_.resource(QTextDocument::ImageResource, QUrl(f.name()));
        QImage image;
        if (res.userType() == QMetaType::QByteArray) {
            data = res.toByteArray();
            // PNG and JPEG resources keep their own bytes. Any other byte array is decoded and
            // saved again as PNG, and if it cannot be decoded, nothing is written.
            if (hasSignature(data, "\x89PNG", 4))
                kind = RtfPicture::Png;
            else if (hasSignature(data, "\xFF\xD8\xFF", 3))
                kind = RtfPicture::Jpeg;
            else
                image.loadFromData(data);
        } else if (res.userType() == QMetaType::QImage) {
            image = res.value<QImage>();
        } else if (res.userType() == QMetaType::QPixmap) {
            image = res.value<QPixmap>().toImage();
        }
        if (!image.isNull()) {
            data.clear();
            QBuffer buffer(&data);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            kind = RtfPicture::Png;
            pixels = image.size();
        }
        if (kind == RtfPicture::None || data.isEmpty()) return; // nothing to write
        // When the bytes were kept by signature, they are decoded only to learn their pixel size.
        if (pixels.isEmpty()) pixels = QImage::fromData(data).size();
        picw = pixels.width();
        pich = pixels.height();
    }
    double width = f.width(), height = f.height();
    if (width <= 0 || height <= 0) {
        // No size given: bitmaps at their pixel size, metafiles at their HIMETRIC size.
        const double unit =
            (kind == RtfPicture::Png || kind == RtfPicture::Jpeg) ? 1.0 : 96.0 / 2540.0;
        if (width <= 0) width = picw > 0 ? picw * unit : 96;
        if (height <= 0) height = pich > 0 ? pich * unit : 96;
    }
    // Both sides are bounded as the reader bounds them, 1 to 4000 px, before becoming goals at 15
    // twips per pixel: 200 px gives 3000.
    width = std::clamp(width, 1.0, kRtfMaxPictureSide);
    height = std::clamp(height, 1.0, kRtfMaxPictureSide);
    o.open();
    o.word("pict");
    switch (kind) {
    case RtfPicture::Png:
        o.word("pngblip");
        break;
    case RtfPicture::Jpeg:
        o.word("jpegblip");
        break;
    case RtfPicture::Emf:
        o.word("emfblip");
        break;
    case RtfPicture::Wmf:
        o.word("wmetafile",
               f.hasProperty(RtfPictureMapMode) ? f.intProperty(RtfPictureMapMode) : 8);
        break;
    case RtfPicture::PmMetafile:
        o.word("pmmetafile", f.intProperty(RtfPictureMapMode));
        break;
    case RtfPicture::MacPict:
        o.word("macpict");
        break;
    default:
        break;
    }
    if (picw > 0) o.word("picw", picw);
    if (pich > 0) o.word("pich", pich);
    o.word("picwgoal", RtfPixelsToTwips(width));
    o.word("pichgoal", RtfPixelsToTwips(height));
    o.hex(data);
    o.close();
}

void Writer::header() {
    RtfOutput& h = out_;
    // This group stays open until write() closes it after the body.
    h.open();
    h.word("rtf", 1);
    h.word("ansi");
    h.word("ansicpg", 1252);
    h.word("deff", 0);
    h.word("deflang", 1036);
    h.open();
    h.word("fonttbl");
    // Fonts are written in index order, so entry i is \f i.
    for (size_t i = 0; i < fonts_.size(); ++i) {
        const FontEntry& f = fonts_[i];
        h.open();
        h.word("f", int(i));
        h.word(familyWord(f.hint));
        h.word("fcharset", f.charset);
        h.text(f.name);
        h.text(u";");
        h.close();
    }
    h.close();
    h.newLine();
    if (!colors_.empty()) {
        h.open();
        h.word("colortbl");
        // The leading ";" is the empty entry 0 ("auto"). The table is written only when some
        // colour is used.
        h.text(u";");
        for (QRgb c : colors_) {
            h.word("red", qRed(c));
            h.word("green", qGreen(c));
            h.word("blue", qBlue(c));
            h.text(u";");
        }
        h.close();
        h.newLine();
    }
    if (!lists_.empty()) {
        h.open();
        h.word("*");
        h.word("listtable");
        for (size_t i = 0; i < lists_.size(); ++i) {
            const QTextListFormat lf = lists_[i]->format();
            const QTextListFormat::Style style = listStyle(lf);
            // Ids are 1-based to match listIndex.
            const int id = int(i) + 1;
            h.newLine();
            h.open();
            h.word("list");
            h.word("listtemplateid", id);
            h.word("listsimple");
            h.open();
            h.word("listlevel");
            h.word("levelnfc", RtfStyleNfc(style));
            h.word("levelnfcn", RtfStyleNfc(style));
            h.word("leveljc", 0);
            h.word("levelfollow", 0);
            h.word("levelstartat", listStart(lf));
            h.open();
            h.word("leveltext");
            int font = -1;
            if (RtfIsBulletStyle(style)) {
                const RtfBulletGlyph g = RtfBulletGlyphFor(style);
                // A lookup only: collect registered the glyph font. If the name is missing, font
                // is -1 and no \f is written.
                font = fontIndex_.value(QString::fromLatin1(g.font), -1);
                // A bullet's \leveltext is one character long. A symbol-charset glyph goes out as
                // the Unicode character 0xF000 + byte; any other glyph goes out as a raw byte. Its
                // \levelnumbers is empty, because a bullet has no number.
                h.byte(1);
                if (g.charset == 2)
                    h.text(QString(QChar(0xF000 + g.byte)), true);
                else
                    h.byte(g.byte);
                h.text(u";");
                h.close();
                h.open();
                h.word("levelnumbers");
                h.text(u";");
                h.close();
            } else {
                const NumberText around(lf);
                const QString &before = around.before, &after = around.after;
                // The length byte is followed by the prefix, placeholder byte 0 for the number,
                // and the suffix. \levelnumbers gives the placeholder's 1-based position. Example:
                // "(" and ")" give length 3, "(" \'00 ")" and \levelnumbers \'02.
                h.byte(static_cast<unsigned char>(
                    std::min<qsizetype>(255, before.size() + 1 + after.size())));
                h.text(before);
                h.byte(0);
                h.text(after);
                h.text(u";");
                h.close();
                h.open();
                h.word("levelnumbers");
                h.byte(static_cast<unsigned char>(std::min<qsizetype>(255, before.size() + 1)));
                h.text(u";");
                h.close();
            }
            if (font >= 0) h.word("f", font);
            h.close();
            h.word("listid", id);
            h.close();
        }
        h.close();
        h.newLine();
        h.open();
        h.word("*");
        h.word("listoverridetable");
        // One override per list with no changes, mapping \ls i + 1 to \listid i + 1.
        for (size_t i = 0; i < lists_.size(); ++i) {
            h.open();
            h.word("listoverride");
            h.word("listid", int(i) + 1);
            h.word("listoverridecount", 0);
            h.word("ls", int(i) + 1);
            h.close();
        }
        h.close();
        h.newLine();
    }
    h.word("viewkind", 4);
    h.word("uc", 1);
    h.newLine();
}

} // namespace

QByteArray RtfWrite(const QTextDocument& doc) {
    // A new Writer for each call, so tables, caches and state never carry over between documents.
    return Writer(doc).write();
}
