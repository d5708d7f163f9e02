/*
 * Turns the parser's events into a QTextDocument through one cursor. A stack of State values
 * (character props, paragraph props, link target) is copied on each group open and popped on
 * close, so formatting ends with its group. Text gathers in run_ while its format stays the same
 * and is inserted when the format changes or a structural step needs the cursor. A paragraph end
 * only sets pendingBreak_; ensureContext later opens the new block, table or cell when more
 * content arrives. Notes are built in a second document by swapping the flow state and are
 * appended by finish, which must run once after parsing, since the constructor opens the edit
 * block that finish closes.
 */
#include "RtfDocBuilder.h"

#include "Rtf.h"
#include "RtfUnits.h"

#include <QBuffer>
#include <QImageReader>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

namespace {

// A toggle word with no parameter or a non-zero one turns on: \b gives true, \b1 true, \b0 false.
bool on(bool hasParam, int param) {
    return !hasParam || param != 0;
}

// Font families without a Qt counterpart give AnyStyle, which makeCharFormat leaves unset.
QFont::StyleHint styleHint(RtfKw family) {
    switch (family) {
    case RtfKw::froman:
        return QFont::Serif;
    case RtfKw::fswiss:
        return QFont::SansSerif;
    case RtfKw::fmodern:
        return QFont::Monospace;
    case RtfKw::fscript:
        return QFont::Cursive;
    case RtfKw::fdecor:
        return QFont::Decorative;
    default:
        return QFont::AnyStyle;
    }
}

// The name comes from a hash with a fixed seed plus the byte count, so identical picture bytes
// give the same name and are added to the document once; a 1234-byte picture ends in "-1234".
QString resourceName(const QByteArray& bytes) {
    return QStringLiteral("rtfpict:%1-%2")
        .arg(qHash(bytes, size_t(0x52544650)), 0, 16)
        .arg(bytes.size());
}

} // namespace

// The base state keeps top() valid for the whole read; onGroupClose never pops it.
RtfDocBuilder::RtfDocBuilder(QTextDocument& doc) : doc_(doc), cursor_(&doc) {
    states_.emplace_back();
    cursor_.beginEditBlock();
}

RtfDocBuilder::~RtfDocBuilder() = default;

// Pending text goes in before the last block is formatted.
void RtfDocBuilder::finish() {
    flushRun();
    // A last paragraph without its \par still takes its paragraph formatting.
    if (!pendingBreak_ && !(table_ && !cellOpen_) &&
        (cursor_.block().length() > 1 || cursor_.block().position() > 0))
        applyBlock();
    // Notes are added inside the edit block so they join the same single undo step as the body.
    appendNotes();
    cursor_.endEditBlock();
}

// ---- Group and destination events -------------------------------------------------------

void RtfDocBuilder::onGroupOpen() {
    // The inner group starts from a copy of the outer state, so changes made inside vanish when it
    // closes.
    states_.push_back(states_.back());
}

void RtfDocBuilder::onGroupClose(RtfDest closed) {
    // An unbalanced close is ignored, which keeps the base state.
    if (states_.size() <= 1) return;
    // noteDepth_ holds the stack size recorded when the note began, so a match means the note's
    // own group is closing, before its state is popped.
    if (states_.size() == noteDepth_) endNote();
    if (closed == RtfDest::Pn || closed == RtfDest::PnTxtB || closed == RtfDest::PnTxtA) {
        // Numbering set inside {\*\pn ...} belongs to the paragraph around it.
        PnProps pn = std::move(top().p.pn);
        states_.pop_back();
        top().p.pn = std::move(pn);
        return;
    }
    // An override with no \ls number (0) is not recorded.
    if (closed == RtfDest::ListOverride && overrideLs_ > 0)
        overrides_.insert(overrideLs_, overrideId_);
    states_.pop_back();
}

void RtfDocBuilder::onDestStart(RtfDest dest) {
    switch (dest) {
    case RtfDest::Pn:
        // A new {\pn} group starts from default numbering, and its before and after texts are
        // gathered afresh.
        top().p.pn = PnProps();
        break;
    case RtfDest::PnTxtB:
        top().p.pn.before.clear();
        break;
    case RtfDest::PnTxtA:
        top().p.pn.after.clear();
        break;
    case RtfDest::List:
        // Beyond kRtfMaxLists lists or kRtfMaxLevels levels per list, no further entry is added.
        if (listDefs_.size() < size_t(kRtfMaxLists)) listDefs_.emplace_back();
        break;
    case RtfDest::ListLevel:
        if (!listDefs_.empty() && listDefs_.back().levels.size() < size_t(kRtfMaxLevels))
            listDefs_.back().levels.emplace_back();
        break;
    case RtfDest::ListOverride:
        overrideLs_ = overrideId_ = 0;
        break;
    default:
        break;
    }
}

void RtfDocBuilder::onDestText(RtfDest dest, QStringView text) {
    switch (dest) {
    case RtfDest::PnTxtB:
        // Text of a numbering or level destination is appended, so text split across several
        // events still forms one string.
        top().p.pn.before += text;
        break;
    case RtfDest::PnTxtA:
        top().p.pn.after += text;
        break;
    case RtfDest::LevelText:
        if (!listDefs_.empty() && !listDefs_.back().levels.empty())
            listDefs_.back().levels.back().text += text;
        break;
    default:
        break;
    }
}

void RtfDocBuilder::onFieldResult(const QString& href) {
    // The target lasts to the end of the enclosing group and reaches text through currentFormat
    // and pictures through onPicture.
    top().href = href;
}

// ---- Control words ----------------------------------------------------------------------

void RtfDocBuilder::onWord(RtfKw kw, int param, bool hasParam) {
    // Words inside a {\pn} group go to pnWord, words in any other non-body destination to
    // listWord; only body words reach the switch.
    const RtfDest dest = parser_->dest();
    if (dest == RtfDest::Pn) {
        pnWord(kw, param);
        return;
    }
    if (dest != RtfDest::Body) {
        listWord(dest, kw, param);
        return;
    }
    switch (kw) {
    case RtfKw::par:
    case RtfKw::sect:
    case RtfKw::column:
    case RtfKw::nestrow:
        // Section, column and nested-row ends are read as plain paragraph ends; this reader keeps
        // no sections or columns.
        endParagraph(false);
        return;
    case RtfKw::cell:
        // Outside a table a cell end still separates what it ends.
        if (top().p.inTable)
            endParagraph(true);
        else
            onText(u"\t");
        return;
    case RtfKw::nestcell:
        // Nested tables are flattened: a nested cell end becomes a tab in the outer cell.
        onText(u"\t");
        return;
    case RtfKw::row:
        flushRun();
        // A row end with nothing put in the row adds no row; rows are added lazily by openCell
        // when the next cell opens.
        if (!table_ || !(rowUsed_ || cellOpen_ || col_ > 0)) return;
        ++row_;
        col_ = 0;
        cellOpen_ = rowUsed_ = false;
        // Cleared so the next content opens a cell in the next row instead of a new block in the
        // last cell.
        pendingBreak_ = false;
        return;
    case RtfKw::page:
        pageBreak();
        return;
    case RtfKw::chftn:
        // The mark of the note that follows, or in a note its own number.
        if (noteDepth_) noteNumbered_ = true;
        // Inside a note notes_ already counts it; in the body the next note will be notes_ + 1.
        // After two notes the body mark reads 3, and so does the third note's own mark.
        onText(QString::number(noteDepth_ ? notes_ : notes_ + 1));
        return;
    case RtfKw::trowd:
        cellx_.clear();
        rowBorders_ = false;
        // A new row definition forgets the previous one's boundaries and borders; 108 twips is the
        // gap assumed when \trgaph is absent.
        gap_ = 108;
        return;
    case RtfKw::cellx:
        if (cellx_.size() < size_t(kRtfMaxColumns)) cellx_.push_back(param);
        return;
    case RtfKw::trgaph:
        // The gap, up to one inch (1440 twips), becomes the cell padding in startTable.
        gap_ = std::clamp(param, 0, 1440);
        return;
    case RtfKw::brdrs:
    case RtfKw::brdrth:
    case RtfKw::brdrdb:
    case RtfKw::brdrsh:
    case RtfKw::brdrdot:
    case RtfKw::brdrdash:
    case RtfKw::brdrhair:
        // Any border style in the row definition gives the table a one-pixel border; styles are
        // not told apart.
        rowBorders_ = true;
        return;
    default:
        break;
    }
    // paraWord returns false for words it does not handle, and only those go on to charWord.
    if (!paraWord(kw, param, hasParam)) charWord(kw, param, hasParam);
}

void RtfDocBuilder::charWord(RtfKw kw, int param, bool hasParam) {
    CharProps& c = top().c;
    using U = QTextCharFormat;
    switch (kw) {
    case RtfKw::plain:
        // Back to defaults: no font (-1), 24 half-points (12 pt), no colours, no styles.
        c = CharProps();
        break;
    case RtfKw::f:
        c.font = param;
        break;
    case RtfKw::fs:
        // A bare \fs gives 24 half-points; values clamp to 2..3276, that is 1 to 1638 points.
        c.halfPoints = hasParam ? std::clamp(param, 2, 3276) : 24;
        break;
    case RtfKw::b:
        c.bold = on(hasParam, param);
        break;
    case RtfKw::i:
        c.italic = on(hasParam, param);
        break;
    case RtfKw::strike:
    case RtfKw::striked:
        c.strike = on(hasParam, param);
        break;
    case RtfKw::caps:
        c.caps = on(hasParam, param);
        break;
    case RtfKw::scaps:
        c.smallCaps = on(hasParam, param);
        break;
    case RtfKw::ul:
    case RtfKw::uldb:
    case RtfKw::ulth:
    case RtfKw::ulw:
        // Double, thick and word underlines have no QTextCharFormat style of their own and become
        // single underlines.
        c.underline = on(hasParam, param) ? U::SingleUnderline : U::NoUnderline;
        break;
    case RtfKw::uld:
    case RtfKw::ulthd:
        c.underline = on(hasParam, param) ? U::DotLine : U::NoUnderline;
        break;
    case RtfKw::uldash:
    case RtfKw::ulldash:
    case RtfKw::ulthdash:
    case RtfKw::ulthldash:
        c.underline = on(hasParam, param) ? U::DashUnderline : U::NoUnderline;
        break;
    case RtfKw::uldashd:
    case RtfKw::ulthdashd:
        c.underline = on(hasParam, param) ? U::DashDotLine : U::NoUnderline;
        break;
    case RtfKw::uldashdd:
    case RtfKw::ulthdashdd:
        c.underline = on(hasParam, param) ? U::DashDotDotLine : U::NoUnderline;
        break;
    case RtfKw::ulwave:
    case RtfKw::ulhwave:
    case RtfKw::ululdbwave:
        c.underline = on(hasParam, param) ? U::WaveUnderline : U::NoUnderline;
        break;
    case RtfKw::ulnone:
        c.underline = U::NoUnderline;
        break;
    case RtfKw::super:
        c.valign = 1;
        break;
    case RtfKw::sub:
        c.valign = 2;
        break;
    case RtfKw::nosupersub:
        c.valign = 0;
        break;
    case RtfKw::cf:
        // Negative colour indexes become 0; the colour itself is looked up when the format is
        // built.
        c.fg = std::max(0, param);
        break;
    case RtfKw::highlight:
    case RtfKw::cb:
    case RtfKw::chcbpat:
        c.bg = std::max(0, param);
        break;
    default:
        break;
    }
}

bool RtfDocBuilder::paraWord(RtfKw kw, int param, bool hasParam) {
    ParaProps& p = top().p;
    // Every length is clamped once here, so a huge \li cannot overflow the pixel conversion.
    const int twips = std::clamp(param, -kRtfMaxTwips, kRtfMaxTwips);
    switch (kw) {
    case RtfKw::pard:
        // \pard also clears \intbl, list membership, tabs and the old numbering, so text after it
        // leaves any table or list unless they are named again.
        p = ParaProps();
        return true;
    case RtfKw::ql:
        p.align = 0;
        return true;
    case RtfKw::qc:
        p.align = 1;
        return true;
    case RtfKw::qr:
        p.align = 2;
        return true;
    case RtfKw::qj:
    // Distributed alignment is read as justified.
    case RtfKw::qd:
        p.align = 3;
        return true;
    case RtfKw::li:
    case RtfKw::lin:
        p.li = twips;
        return true;
    case RtfKw::ri:
    case RtfKw::rin:
        p.ri = twips;
        return true;
    case RtfKw::fi:
        p.fi = twips;
        return true;
    case RtfKw::sb:
        // Negative space before or after a paragraph becomes 0.
        p.sb = std::max(0, twips);
        return true;
    case RtfKw::sa:
        p.sa = std::max(0, twips);
        return true;
    case RtfKw::sl:
        // The sign of \sl and \slmult choose its meaning later in makeBlockFormat.
        p.sl = twips;
        return true;
    case RtfKw::slmult:
        p.slmult = on(hasParam, param);
        return true;
    case RtfKw::tqr:
        // The tab kind applies only to the next \tx, which resets it to left.
        p.nextTab = QTextOption::RightTab;
        return true;
    case RtfKw::tqc:
        p.nextTab = QTextOption::CenterTab;
        return true;
    case RtfKw::tqdec:
        p.nextTab = QTextOption::DelimiterTab;
        return true;
    case RtfKw::tx:
        // Tab stops at or left of 0 and stops past kRtfMaxTabs are dropped; a decimal tab aligns
        // on '.'.
        if (p.tabs.size() < kRtfMaxTabs && twips > 0) {
            QTextOption::Tab tab(RtfTwipsToPixels(twips), p.nextTab);
            if (p.nextTab == QTextOption::DelimiterTab) tab.delimiter = QLatin1Char('.');
            p.tabs.append(tab);
        }
        p.nextTab = QTextOption::LeftTab;
        return true;
    case RtfKw::tb:
        p.nextTab = QTextOption::LeftTab;
        return true;
    case RtfKw::pagebb:
        p.pageBreakBefore = on(hasParam, param);
        return true;
    case RtfKw::intbl:
        p.inTable = true;
        return true;
    case RtfKw::itap:
        // Any nesting depth counts as one table; \itap0 leaves it.
        p.inTable = param > 0;
        return true;
    case RtfKw::ls:
        p.ls = std::max(0, param);
        return true;
    case RtfKw::ilvl:
        // Levels clamp to 0..8, matching the kRtfMaxLevels levels a list may hold.
        p.ilvl = std::clamp(param, 0, kRtfMaxLevels - 1);
        return true;
    default:
        return false;
    }
}

// ---- Text and blocks --------------------------------------------------------------------

const QTextCharFormat& RtfDocBuilder::currentFormat() {
    const State& s = top();
    // The cached format is rebuilt only when the character props or link target differ from those
    // it was built from, so long runs of text in one state build it once.
    if (!formatValid_ || !(s.c == formatProps_) || s.href != formatHref_) {
        format_ = makeCharFormat(s);
        formatProps_ = s.c;
        formatHref_ = s.href;
        formatValid_ = true;
    }
    return format_;
}

QString RtfDocBuilder::fontName(int font) const {
    // An index missing from the font table gives an empty name.
    const RtfFont* f = parser_->font(font);
    return f ? f->name : QString();
}

QTextCharFormat RtfDocBuilder::makeCharFormat(const State& s) const {
    QTextCharFormat f;
    const CharProps& c = s.c;
    // Without a matching font no family is set, so the document default applies.
    if (const RtfFont* font = parser_->font(c.font)) {
        if (!font->name.isEmpty()) f.setFontFamilies(QStringList(font->name));
        const QFont::StyleHint hint = styleHint(font->family);
        if (hint != QFont::AnyStyle) f.setFontStyleHint(hint);
    }
    // Half-points to points: 24 gives 12.0, 21 gives 10.5.
    f.setFontPointSize(c.halfPoints / 2.0);
    if (c.bold) f.setFontWeight(QFont::Bold);
    if (c.italic) f.setFontItalic(true);
    // underline holds the QTextCharFormat style value, and 0 (no underline) sets nothing.
    if (c.underline) f.setUnderlineStyle(QTextCharFormat::UnderlineStyle(c.underline));
    if (c.strike) f.setFontStrikeOut(true);
    if (c.valign == 1) f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    if (c.valign == 2) f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    // All caps wins when both caps words are on.
    if (c.caps)
        f.setFontCapitalization(QFont::AllUppercase);
    else if (c.smallCaps)
        f.setFontCapitalization(QFont::SmallCaps);
    // An index the colour table does not resolve leaves the colour unset.
    if (const QColor fg = parser_->color(c.fg); fg.isValid()) f.setForeground(fg);
    if (const QColor bg = parser_->color(c.bg); bg.isValid()) f.setBackground(bg);
    if (!s.href.isEmpty()) {
        f.setAnchor(true);
        f.setAnchorHref(s.href);
    }
    return f;
}

void RtfDocBuilder::onText(QStringView text) {
    // ensureContext comes first so a pending block, cell or table change happens before this text
    // is queued.
    ensureContext();
    const QTextCharFormat& format = currentFormat();
    // Runs of equal format merge into one insertion; a different format flushes what came before.
    if (!run_.isEmpty() && !(runFormat_ == format)) flushRun();
    if (run_.isEmpty()) runFormat_ = format;
    run_ += text;
}

void RtfDocBuilder::flushRun() {
    if (run_.isEmpty()) return;
    cursor_.insertText(run_, runFormat_);
    // resize(0) keeps the buffer's capacity for the next run.
    run_.resize(0);
}

// Puts the cursor where the next content of the current paragraph goes: into the table
// when the paragraph is in one, after the table when it is not, in a new block after a
// \par.
void RtfDocBuilder::ensureContext() {
    // Tables are created lazily by the first content of an \intbl paragraph; content outside one
    // closes the open table.
    if (top().p.inTable) {
        if (!table_) startTable();
        if (!cellOpen_) openCell();
    } else if (table_) {
        endTable();
    }
    if (pendingBreak_) {
        flushRun();
        // The new block takes a default format; applyBlock sets the real one when the paragraph
        // ends.
        cursor_.insertBlock(QTextBlockFormat());
        pendingBreak_ = false;
    }
}

void RtfDocBuilder::startTable() {
    flushRun();
    // The table follows the paragraph that a \par ended: no empty block in between.
    pendingBreak_ = false;
    // The column count follows the \cellx count, with at least one column.
    const int columns = std::clamp(int(cellx_.size()), 1, kRtfMaxColumns);
    QTextTableFormat tf;
    tf.setBorder(rowBorders_ ? 1 : 0);
    tf.setBorderCollapse(true);
    tf.setCellSpacing(0);
    tf.setCellPadding(RtfTwipsToPixels(gap_));
    // Fixed widths are set only when every boundary lies right of the last and no column exceeds
    // kRtfMaxTwips: \cellx2000\cellx5000 gives 2000 and 3000 twips; anything else lets Qt size the
    // columns.
    if (int(cellx_.size()) == columns) {
        QList<QTextLength> widths;
        int left = 0;
        for (int x : cellx_) {
            if (x <= left || x - left > kRtfMaxTwips) {
                widths.clear();
                break;
            }
            widths.append(QTextLength(QTextLength::FixedLength, RtfTwipsToPixels(x - left)));
            left = x;
        }
        if (!widths.isEmpty()) tf.setColumnWidthConstraints(widths);
    }
    table_ = cursor_.insertTable(1, columns, tf);
    row_ = col_ = 0;
    // insertTable leaves the cursor in the first cell, so that cell counts as open and the row as
    // used.
    cellOpen_ = true;
    rowUsed_ = true;
}

void RtfDocBuilder::openCell() {
    flushRun();
    // Rows are appended as a later \row asks for them, never removed.
    if (row_ >= table_->rows()) table_->appendRows(row_ - table_->rows() + 1);
    bool overflow = false;
    if (col_ >= table_->columns()) {
        if (table_->columns() < kRtfMaxColumns) {
            // Columns grow up to kRtfMaxColumns: a 2-column table asked for column 3 gains 2
            // columns.
            table_->appendColumns(std::min(col_, kRtfMaxColumns - 1) - table_->columns() + 1);
        }
        if (col_ >= table_->columns()) {
            // More cells than we allow: their text goes on into the last cell.
            col_ = table_->columns() - 1;
            overflow = true;
        }
    }
    cursor_ = table_->cellAt(row_, col_).lastCursorPosition();
    cellOpen_ = rowUsed_ = true;
    // Overflowing text starts a new paragraph in the last cell only when that cell already has
    // text.
    pendingBreak_ = overflow && cursor_.block().length() > 1;
}

void RtfDocBuilder::endTable() {
    flushRun();
    // The cursor moves to the block following the table, where body text continues.
    cursor_ = table_->lastCursorPosition();
    cursor_.movePosition(QTextCursor::NextBlock);
    table_ = nullptr;
    cellOpen_ = rowUsed_ = false;
    pendingBreak_ = false;
    row_ = col_ = 0;
}

void RtfDocBuilder::endParagraph(bool cell) {
    // ensureContext makes an empty paragraph still open its block or cell before it is formatted.
    ensureContext();
    flushRun();
    applyBlock();
    // A cell end moves to the next column and leaves the cell closed; the next content opens it.
    if (cell && table_) {
        ++col_;
        cellOpen_ = false;
    } else {
        pendingBreak_ = true;
    }
}

void RtfDocBuilder::pageBreak() {
    ensureContext();
    flushRun();
    // A block with text (length above 1, which counts the block separator) is ended first, so the
    // break falls before the next paragraph.
    if (cursor_.block().length() > 1) endParagraph(false);
    pageBreakNext_ = true;
}

void RtfDocBuilder::applyBlock() {
    const ParaProps& p = top().p;
    QTextListFormat listFormat;
    QTextList** slot = nullptr;
    // A non-null slot means the paragraph belongs to a list; a null list means that list is not
    // yet made, so it is created here and stored through slot for the next paragraphs.
    QTextList* list = listFor(p, listFormat, slot);
    QTextBlockFormat bf = makeBlockFormat(p, slot != nullptr);
    // Inside a table a page break is dropped; outside it is used once and cleared.
    if (pageBreakNext_ && !table_) bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    pageBreakNext_ = false;
    cursor_.setBlockFormat(bf);
    const QTextBlock block = cursor_.block();
    QTextList* current = block.textList();
    if (slot) {
        if (!list) {
            // A block still in another list leaves it before joining its own; a paragraph outside
            // any list leaves whatever list it was in.
            if (current) current->remove(block);
            *slot = cursor_.createList(listFormat);
        } else if (current != list) {
            if (current) current->remove(block);
            list->add(block);
        }
    } else if (current) {
        current->remove(block);
    }
    // The paragraph mark's format: the bullet is drawn in it, and an empty paragraph types
    // in it. A new block starts in the format of the text before it (a heading, say), so it
    // is set on every paragraph.
    cursor_.setBlockCharFormat(currentFormat());
}

QTextBlockFormat RtfDocBuilder::makeBlockFormat(const ParaProps& p, bool listItem) const {
    QTextBlockFormat f;
    // Left alignment (0) is the default and is not set.
    switch (p.align) {
    case 1:
        f.setAlignment(Qt::AlignHCenter);
        break;
    case 2:
        f.setAlignment(Qt::AlignRight);
        break;
    case 3:
        f.setAlignment(Qt::AlignJustify);
        break;
    default:
        break;
    }
    // For a plain paragraph with \li720\fi-1000, fi becomes max(-1000, -720) = -720, so the first
    // line starts at the page edge.
    const int li = std::max(0, p.li);
    // The text of a list item starts at its left indent and the bullet hangs before it;
    // any other first-line indent cannot move the first line left of the page.
    const int fi = listItem ? p.fi + RtfListHang(li) : std::max(p.fi, -li);
    if (li) f.setLeftMargin(RtfTwipsToPixels(li));
    if (p.ri > 0) f.setRightMargin(RtfTwipsToPixels(p.ri));
    if (fi) f.setTextIndent(RtfTwipsToPixels(fi));
    if (p.sb) f.setTopMargin(RtfTwipsToPixels(p.sb));
    if (p.sa) f.setBottomMargin(RtfTwipsToPixels(p.sa));
    // Single spacing (\sl240\slmult1) is what a block has without a line height.
    if (p.sl > 0 && p.slmult) {
        // With \slmult, \sl360 gives 150% proportional height; \sl240 (single) sets nothing.
        if (p.sl != 240)
            f.setLineHeight(p.sl * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
    } else if (p.sl < 0)
        f.setLineHeight(RtfTwipsToPixels(-p.sl), QTextBlockFormat::FixedHeight);
    else if (p.sl > 0)
        f.setLineHeight(RtfTwipsToPixels(p.sl), QTextBlockFormat::MinimumHeight);
    if (!p.tabs.isEmpty()) f.setTabPositions(p.tabs);
    // A paragraph in a table never breaks the page.
    if (p.pageBreakBefore && !p.inTable) f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return f;
}

// ---- Pictures ---------------------------------------------------------------------------

void RtfDocBuilder::onPicture(RtfPicture&& pict) {
    // A picture without data adds nothing.
    if (pict.data.isEmpty()) return;
    ensureContext();
    flushRun();
    const QByteArray bytes = RtfPictureImageBytes(pict);
    QSize native;
    // The image header is read for a native size only when the file gave no goal size.
    if (!bytes.isEmpty() && (pict.goalw <= 0 || pict.goalh <= 0)) {
        QBuffer buffer;
        buffer.setData(bytes);
        native = QImageReader(&buffer).size();
    }
    const QSizeF size = RtfPictureDisplaySize(pict, native);
    QString name;
    if (!bytes.isEmpty()) {
        // Qt decodes the bytes when the picture is first drawn.
        name = resourceName(bytes);
        // Each resource is added once; later pictures with the same bytes reuse it.
        if (!resources_.contains(name)) {
            doc_.addResource(QTextDocument::ImageResource, QUrl(name), bytes);
            resources_.insert(name);
        }
    } else {
        // Pictures Qt cannot draw show a placeholder of their display box, shared by pictures of
        // the same box size.
        const QSize box = size.toSize();
        name = QStringLiteral("rtfpict:placeholder-%1x%2").arg(box.width()).arg(box.height());
        if (!resources_.contains(name)) {
            doc_.addResource(QTextDocument::ImageResource, QUrl(name), RtfPlaceholderImage(box));
            resources_.insert(name);
        }
    }
    QTextImageFormat f;
    f.setName(name);
    f.setWidth(size.width());
    f.setHeight(size.height());
    // Bitmaps are written back as PNG; everything else as it came.
    if (pict.kind != RtfPicture::Dib && pict.kind != RtfPicture::WBitmap) {
        f.setProperty(RtfPictureData, pict.data);
        f.setProperty(RtfPictureKind, int(pict.kind));
        f.setProperty(RtfPictureNativeWidth, pict.picw);
        f.setProperty(RtfPictureNativeHeight, pict.pich);
        if (pict.mapMode) f.setProperty(RtfPictureMapMode, pict.mapMode);
    }
    // A picture inside a hyperlink field becomes part of the link.
    if (!top().href.isEmpty()) {
        f.setAnchor(true);
        f.setAnchorHref(top().href);
    }
    cursor_.insertImage(f);
}

void RtfDocBuilder::onTextBoxEdge() {
    flushRun();
    // Text-box content is kept apart from the text around it by ending a paragraph that already
    // has text.
    if (!pendingBreak_ && cursor_.block().length() > 1) endParagraph(false);
}

// ---- Footnotes and endnotes -------------------------------------------------------------

void RtfDocBuilder::swapFlow() {
    // Called once as a note starts and once as it ends, so each time the body's place and the
    // notes' place trade over; lists stay with their flow, so note lists never join body lists.
    std::swap(cursor_, flow_.cursor);
    std::swap(pendingBreak_, flow_.pendingBreak);
    std::swap(pageBreakNext_, flow_.pageBreakNext);
    std::swap(table_, flow_.table);
    std::swap(row_, flow_.row);
    std::swap(col_, flow_.col);
    std::swap(cellOpen_, flow_.cellOpen);
    std::swap(rowUsed_, flow_.rowUsed);
    std::swap(wordLists_, flow_.wordLists);
    std::swap(pnList_, flow_.pnList);
    std::swap(pnListProps_, flow_.pnListProps);
}

void RtfDocBuilder::onNoteStart() {
    // A note met while already reading one adds no second number and no second document.
    if (noteDepth_) return; // a note in a note is read where it stands
    flushRun();
    if (!notesDoc_) {
        notesDoc_ = std::make_unique<QTextDocument>();
        // The notes document is created with the first note; flow_ then holds its cursor until the
        // first swap.
        flow_ = Flow();
        flow_.cursor = QTextCursor(notesDoc_.get());
    }
    swapFlow();
    ++notes_;
    // Recorded after the note's group opened, so onGroupClose calls endNote when that same group
    // closes.
    noteDepth_ = states_.size();
    noteNumbered_ = false;
    // A note is paragraphs of its own, even when its mark stands in a table or a list.
    top().p = ParaProps();
    // The previous note set pendingBreak_, so each note after the first starts its own block.
    if (pendingBreak_) {
        cursor_.insertBlock(QTextBlockFormat());
        pendingBreak_ = false;
    }
    noteStart_ = cursor_.position();
}

void RtfDocBuilder::endNote() {
    // A table left open inside a note is closed before the note ends.
    if (table_) endTable();
    flushRun();
    if (!pendingBreak_) applyBlock();
    // Without a \chftn of its own, the note gets its number as a superscript followed by a space:
    // the third note "Text" reads "3 Text".
    if (!noteNumbered_) {
        QTextCursor at(cursor_);
        at.setPosition(noteStart_);
        QTextCharFormat mark = currentFormat();
        mark.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        at.insertText(QString::number(notes_), mark);
        at.insertText(QStringLiteral(" "), currentFormat());
    }
    // Stored into the notes flow by the swap, so the next note begins a new block.
    pendingBreak_ = true;
    noteDepth_ = 0;
    swapFlow();
}

// The notes after a short separator, in a smaller size.
void RtfDocBuilder::appendNotes() {
    if (!notesDoc_) return;
    // A note still open (the file ended inside it) is closed before the notes are copied.
    if (noteDepth_) endNote();
    QTextCursor c(&doc_);
    c.movePosition(QTextCursor::End);
    // The separator block about to be inserted starts one position after the current end.
    const int from = c.position() + 1;
    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    c.insertText(QString(5, QChar(0x2014)));
    c.insertBlock();
    c.insertFragment(QTextDocumentFragment(notesDoc_.get()));
    // Gathered first: changing a format may join fragments.
    struct Run {
        int from, length;
        qreal size;
    };
    std::vector<Run> runs;
    for (QTextBlock b = doc_.findBlock(from); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const qreal size = f.charFormat().fontPointSize();
            if (size > 0) runs.push_back({f.position(), f.length(), size});
        }
    // Each explicit size shrinks to 0.8 of itself, rounded to half points: 12 pt gives round(19.2)
    // / 2 = 9.5, 10 pt gives 8; fragments without a size and the separator are left as they are.
    for (const Run& run : runs) {
        QTextCursor s(&doc_);
        s.setPosition(run.from);
        s.setPosition(run.from + run.length, QTextCursor::KeepAnchor);
        QTextCharFormat smaller;
        smaller.setFontPointSize(std::max(1.0, std::round(run.size * 1.6) / 2.0));
        s.mergeCharFormat(smaller);
    }
}
