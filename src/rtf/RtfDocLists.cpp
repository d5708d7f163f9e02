// Lists: the rich-edit numbering ({\*\pn}) and Word's list table (\ls), both made into
// QTextList objects.
#include "Rtf.h"
#include "RtfDocBuilder.h"
#include "RtfLists.h"

#include <QTextList>

// Applies one word of an old-style {\*\pn} group to the numbering in the top state. Kind words and
// style words are set independently, so \pnlvlbody keeps a style that was already given and fills
// in decimal only when there is none. \pnstart is clamped to 0..32767.
void RtfDocBuilder::pnWord(RtfKw kw, int param) {
    PnProps& pn = top().p.pn;
    switch (kw) {
    case RtfKw::pnlvlblt:
        pn.kind = PnProps::Bullet;
        break;
    case RtfKw::pnlvlbody:
    case RtfKw::pnlvl:
        pn.kind = PnProps::Number;
        if (!pn.style) pn.style = QTextListFormat::ListDecimal;
        break;
    case RtfKw::pnlvlcont:
        pn.kind = PnProps::Continue;
        break;
    case RtfKw::pndec:
        pn.style = QTextListFormat::ListDecimal;
        break;
    case RtfKw::pnucltr:
        pn.style = QTextListFormat::ListUpperAlpha;
        break;
    case RtfKw::pnlcltr:
        pn.style = QTextListFormat::ListLowerAlpha;
        break;
    case RtfKw::pnucrm:
        pn.style = QTextListFormat::ListUpperRoman;
        break;
    case RtfKw::pnlcrm:
        pn.style = QTextListFormat::ListLowerRoman;
        break;
    case RtfKw::pnf:
        pn.font = param;
        break;
    case RtfKw::pnstart:
        pn.start = std::clamp(param, 0, 32767);
        break;
    default:
        break;
    }
}

// Override words go to overrideId_ and overrideLs_ whether or not any list is defined. Every other
// word edits the last ListDef, and level words edit its last LevelDef. A word that comes before
// any \list or \listlevel has added one is dropped.
void RtfDocBuilder::listWord(RtfDest dest, RtfKw kw, int param) {
    if (dest == RtfDest::ListOverride) {
        if (kw == RtfKw::listid)
            overrideId_ = param;
        else if (kw == RtfKw::ls)
            overrideLs_ = param;
        return;
    }
    if (listDefs_.empty()) return;
    ListDef& def = listDefs_.back();
    if (dest == RtfDest::List) {
        if (kw == RtfKw::listid) def.id = param;
        return;
    }
    if (dest != RtfDest::ListLevel || def.levels.empty()) return;
    LevelDef& level = def.levels.back();
    switch (kw) {
    case RtfKw::levelnfc:
    case RtfKw::levelnfcn:
        level.nfc = param;
        break;
    case RtfKw::levelstartat:
        level.start = std::clamp(param, 0, 32767);
        break;
    case RtfKw::f:
        level.font = param;
        break;
    default:
        break;
    }
}

// The list the paragraph belongs to. Slot is set when it is a list item: it holds the
// list, or null when the list must be created with Format.
QTextList* RtfDocBuilder::listFor(const ParaProps& p, QTextListFormat& format, QTextList**& slot) {
    slot = nullptr;
    // A \ls with no override entry, or whose id matches no definition with levels, falls through
    // to rich-edit numbering.
    if (p.ls > 0) {
        const auto id = overrides_.constFind(p.ls);
        if (id != overrides_.constEnd()) {
            for (const ListDef& def : listDefs_) {
                if (def.id != *id || def.levels.empty()) continue;
                // An \ilvl beyond the defined levels uses the last one: \ilvl5 in a three-level
                // list takes levels[2].
                const LevelDef& level = def.levels[std::min(size_t(p.ilvl), def.levels.size() - 1)];
                // Entering a Word list ends any rich-edit run, so later pn numbering starts a new
                // Qt list.
                pnList_ = nullptr;
                // Word numbers a list on across interruptions: one Qt list per \ls and level.
                slot = &wordLists_[(qint64(p.ls) << 8) | p.ilvl];
                // Format is filled only while the slot is empty; the caller creates the list and
                // stores it through slot. The key puts \ls above eight bits of level: \ls3 at
                // level 1 gives 0x301.
                if (!*slot) format = levelListFormat(level);
                return *slot;
            }
        }
    }
    if (p.pn.kind != PnProps::Bullet && p.pn.kind != PnProps::Number) {
        pnList_ = nullptr;
        return nullptr;
    }
    // Rich-edit numbering runs over consecutive paragraphs with the same numbering.
    if (!pnList_ || !(pnListProps_ == p.pn)) {
        // Having no current run, or any difference in the numbering properties, starts a new list:
        // the slot is reset to null and format describes the list to create.
        pnList_ = nullptr;
        pnListProps_ = p.pn;
        format = pnListFormat(p.pn);
    }
    slot = &pnList_;
    return pnList_;
}

// A bullet takes the first non-blank character of the text before the number, or U+2022 when there
// is none, and maps it to a Qt style through the \pnf font. Numbers keep the before and after text
// as prefix and suffix.
QTextListFormat RtfDocBuilder::pnListFormat(const PnProps& pn) const {
    QTextListFormat f;
    f.setIndent(0);
    if (pn.kind == PnProps::Bullet) {
        const QString text = pn.before.trimmed();
        f.setStyle(RtfBulletStyle(text.isEmpty() ? QChar(0x2022) : text[0], fontName(pn.font)));
        return f;
    }
    f.setStyle(QTextListFormat::Style(pn.style ? pn.style : QTextListFormat::ListDecimal));
    f.setNumberPrefix(pn.before);
    f.setNumberSuffix(pn.after);
    // The start is stored in a custom property only when it differs from 1.
    if (pn.start != 1) f.setProperty(RtfListStart, pn.start);
    return f;
}

QTextListFormat RtfDocBuilder::levelListFormat(const LevelDef& level) const {
    QTextListFormat f;
    f.setIndent(0);
    // \leveltext: a length, then the text where characters 0..8 stand for level numbers.
    QString text = level.text;
    if (text.endsWith(u';')) text.chop(1);
    if (!text.isEmpty()) {
        // The first character is the length, and mid clamps it. For the bytes \'02\'00. followed
        // by ';', the ';' is chopped, the length 2 is read, and the text becomes \'00 followed by
        // '.'.
        const int len = text[0].unicode();
        text = text.mid(1, len < text.size() ? len : -1);
    }
    const QTextListFormat::Style style = RtfNfcStyle(level.nfc);
    // A bullet level (nfc 23) takes its glyph from the level text and font, not from the nfc
    // style.
    if (level.nfc == 23) {
        f.setStyle(RtfBulletStyle(text.isEmpty() ? QChar(0x2022) : text[0], fontName(level.font)));
        return f;
    }
    f.setStyle(style);
    // A level with no numbering (nfc 255) gets no prefix, suffix or start.
    if (style == QTextListFormat::ListStyleUndefined) return f;
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() < kRtfMaxLevels) { // \'00..\'08 stand for level numbers
            if (first < 0) first = i;
            last = i;
        }
    }
    // The text before the first placeholder is the prefix and the text after the last one is the
    // suffix, so '(' \'00 ')' gives '(' and ')'. Text between placeholders is dropped. With no
    // placeholder the prefix is empty and the suffix is '.'.
    f.setNumberPrefix(first < 0 ? QString() : text.left(first));
    f.setNumberSuffix(first < 0 ? QStringLiteral(".") : text.mid(last + 1));
    if (level.start != 1) f.setProperty(RtfListStart, level.start);
    return f;
}
