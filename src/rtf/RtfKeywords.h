#pragma once
// The control words the reader acts on. Every other word is looked up as Unknown and
// ignored (or, after \*, makes its group skipped). A word that is a C++ keyword takes a
// trailing underscore, which is not part of the control word.
#include <cstdint>

// clang-format off
#define RTF_KEYWORDS(X) \
    /* document and characters */ \
    X(rtf) X(ansi) X(mac) X(pc) X(pca) X(ansicpg) X(deff) X(uc) X(u) X(upr) X(ud) X(bin) \
    /* destinations */ \
    X(fonttbl) X(colortbl) X(stylesheet) X(info) X(pict) X(field) X(fldinst) X(fldrslt) \
    X(pntext) X(listtext) X(pn) X(pntxtb) X(pntxta) X(listtable) X(list) X(listlevel) \
    X(leveltext) X(levelnumbers) X(listname) X(listoverridetable) X(listoverride) \
    X(shppict) X(nonshppict) X(shp) X(shprslt) X(object) X(result) X(objdata) X(objclass) \
    X(header) X(headerl) X(headerr) X(headerf) X(footer) X(footerl) X(footerr) X(footerf) \
    X(footnote) X(annotation) X(atnid) X(atnauthor) X(atndate) X(atnref) X(xe) X(tc) X(txe) \
    X(rxe) X(comment) X(nonesttables) X(ftnsep) X(ftnsepc) X(ftncn) X(aftnsep) X(aftnsepc) \
    X(aftncn) X(bkmkstart) X(bkmkend) X(generator) X(filetbl) X(revtbl) X(keywords) \
    X(shpinst) X(shptxt) X(sp) X(sn) X(sv) X(do_) X(dptxbxtext) \
    /* fonts and colours */ \
    X(f) X(fcharset) X(cpg) X(fnil) X(froman) X(fswiss) X(fmodern) X(fscript) X(fdecor) \
    X(ftech) X(fbidi) X(red) X(green) X(blue) \
    /* character formatting */ \
    X(plain) X(b) X(i) X(ul) X(uld) X(uldash) X(uldashd) X(uldashdd) X(uldb) X(ulth) X(ulw) \
    X(ulwave) X(ulhwave) X(ululdbwave) X(ulthd) X(ulthdash) X(ulthdashd) X(ulthdashdd) \
    X(ulldash) X(ulthldash) X(ulnone) X(strike) X(striked) X(super) X(sub) X(nosupersub) \
    X(cf) X(cb) X(highlight) X(chcbpat) X(fs) X(caps) X(scaps) X(v) X(chftn) \
    /* paragraph formatting */ \
    X(pard) X(par) X(ql) X(qc) X(qr) X(qj) X(qd) X(li) X(ri) X(fi) X(lin) X(rin) X(sb) X(sa) \
    X(sl) X(slmult) X(tx) X(tqr) X(tqc) X(tqdec) X(tb) X(pagebb) X(ls) X(ilvl) \
    /* breaks and special characters */ \
    X(line) X(tab) X(page) X(sect) X(column) X(emdash) X(endash) X(emspace) X(enspace) \
    X(qmspace) X(bullet) X(lquote) X(rquote) X(ldblquote) X(rdblquote) X(zwj) X(zwnj) \
    X(ltrmark) X(rtlmark) X(zwbo) X(zwnbo) \
    /* tables */ \
    X(trowd) X(cellx) X(trgaph) X(cell) X(row) X(intbl) X(itap) X(nestcell) X(nestrow) \
    X(brdrs) X(brdrth) X(brdrdb) X(brdrsh) X(brdrdot) X(brdrdash) X(brdrhair) X(brdrnone) \
    /* old-style numbering */ \
    X(pnlvlblt) X(pnlvlbody) X(pnlvlcont) X(pnlvl) X(pndec) X(pnucltr) X(pnlcltr) X(pnucrm) \
    X(pnlcrm) X(pnf) X(pnstart) X(pnindent) \
    /* list table */ \
    X(listid) X(levelnfc) X(levelnfcn) X(levelstartat) \
    /* pictures */ \
    X(pngblip) X(jpegblip) X(emfblip) X(wmetafile) X(dibitmap) X(wbitmap) X(pmmetafile) \
    X(macpict) X(picw) X(pich) X(picwgoal) X(pichgoal) X(picscalex) X(picscaley) \
    X(wbmbitspixel) X(wbmplanes) X(wbmwidthbytes)
// clang-format on

enum class RtfKw : std::uint16_t {
    Unknown,
#define RTF_KW_ENUM(name) name,
    RTF_KEYWORDS(RTF_KW_ENUM)
#undef RTF_KW_ENUM
};

// Looks up a control word of Len letters (no parameter).
RtfKw RtfLookupKeyword(const char* letters, int len);
