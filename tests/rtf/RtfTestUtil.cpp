/*
 * Builds RTF inputs for tests and flattens parsed documents into plain strings that tests can
 * compare. Inputs come from fixture files read through TestHome, or are assembled in memory: a
 * body wrapped in a fixed header, or an HTML-derived message with a chosen number of paragraphs.
 * RtfDoc runs the bytes through RtfRead into a fresh QTextDocument. RtfDocText and RtfDescribe
 * then turn that document into text; RtfDescribe walks frames, tables, blocks and fragments
 * recursively and prints one line per item with its formats.
 */
#include "RtfTestUtil.h"

#include "Rtf.h"
#include "TestHome.h"

#include <QTextBlock>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <gtest/gtest.h>

QByteArray RtfFixture(const QString& name) {
    const QByteArray bytes = TestHome::readFile(TestHome::dataPath(QStringLiteral("rtf/") + name));
    // An empty read is only a non-fatal failure that names the fixture, so the empty bytes are
    // still returned and the test keeps running.
    EXPECT_FALSE(bytes.isEmpty()) << qPrintable(name);
    return bytes;
}

QByteArray RtfWrap(const QByteArray& body) {
    // The color table starts with an empty entry, so \cf1 is red, \cf2 blue and \cf3 yellow. The
    // body follows \pard\f0\fs20 and a space, so it starts in font 0 at 20 half-points, and its
    // first text is not read as part of the control word.
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
           "{\\f1\\fswiss\\fcharset238 Arial CE;}{\\f2\\fswiss\\fcharset204 Arial Cyr;}"
           "{\\f3\\fnil\\fcharset2 Symbol;}{\\f4\\fnil\\fcharset128 MS Mincho;}"
           "{\\f5\\fnil\\fcharset2 Wingdings;}}\r\n"
           "{\\colortbl "
           ";\\red255\\green0\\blue0;\\red0\\green0\\blue255;\\red255\\green255\\blue0;}"
           "\r\n\\viewkind4\\uc1\\pard\\f0\\fs20 " +
           body + "}";
}

QByteArray RtfOutlookHtmlMessage(int paragraphs) {
    // Every paragraph runs through the same \htmlrtf groups, so callers can scale the message to
    // any size.
    QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\fromhtml1 \\fbidis \\deff0{\\fonttbl\r\n"
        "{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fmodern Courier New;}}\r\n"
        "{\\colortbl\\red0\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
        "\\uc1\\pard\\plain\\deftab360 \\f0\\fs24 {\\*\\htmltag19 <html>}\r\n"
        "{\\*\\htmltag34 <head>}{\\*\\htmltag241 <style>}"
        "{\\*\\htmltag241 p \\{ margin: 0 \\}}{\\*\\htmltag249 </style>}"
        "{\\*\\htmltag41 </head>}{\\*\\htmltag50 <body lang=FR>}\\htmlrtf {\\htmlrtf0 \r\n";
    // Paragraphs are numbered from 1. With zero paragraphs the loop is skipped and only the single
    // outer group is closed below.
    for (int i = 1; i <= paragraphs; ++i)
        rtf += "{\\*\\htmltag64 <p class=MsoNormal>}\\htmlrtf {\\htmlrtf0 {\\*\\htmltag84 <SPAN "
               "lang=EN-US>}\\htmlrtf {\\htmlrtf0 Ligne " +
               QByteArray::number(i) +
               " d\\'e9j\\'e0 {\\*\\htmltag84 <b>}\\htmlrtf {\\b \\htmlrtf0 lue\\htmlrtf }"
               "\\htmlrtf0 {\\*\\htmltag92 </b>}{\\*\\htmltag92 </SPAN>}"
               "{\\*\\htmltag72 </p>}\\htmlrtf\\par\\htmlrtf0\r\n";
    // The header opens one group and each paragraph leaves two open, because the bold group closes
    // itself. So 2*N+1 braces are needed; for example, 3 paragraphs need 7.
    rtf += "{\\*\\htmltag58 </body>}" + QByteArray("\\htmlrtf }").repeated(2 * paragraphs + 1) +
           "{\\*\\htmltag27 </html>}}";
    return rtf;
}

std::unique_ptr<QTextDocument> RtfDoc(const QByteArray& bytes) {
    // The caller owns the document, and whatever RtfRead left in it is returned unchecked.
    auto doc = std::make_unique<QTextDocument>();
    RtfRead(bytes, *doc);
    return doc;
}

QString RtfDocText(const QTextDocument& doc) {
    QStringList blocks;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        blocks << b.text();
    // Unicode line separators also become newlines, so a line break inside a paragraph and a
    // paragraph break give the same text.
    return blocks.join(u'\n').replace(QChar::LineSeparator, u'\n');
}

namespace {

QString describeChar(const QTextCharFormat& f) {
    if (f.isImageFormat()) {
        const QTextImageFormat img = f.toImageFormat();
        // Only the first 40 hex characters, which is 20 bytes, of the picture data are shown, to
        // keep lines short but still tell images apart.
        return QStringLiteral("image %1x%2 kind=%3 data=%4 native=%5x%6")
            .arg(img.width())
            .arg(img.height())
            .arg(img.intProperty(RtfPictureKind))
            .arg(QString::fromLatin1(img.property(RtfPictureData).toByteArray().toHex().left(40)))
            .arg(img.intProperty(RtfPictureNativeWidth))
            .arg(img.intProperty(RtfPictureNativeHeight));
    }
    return QStringLiteral("font=%1 pt=%2 b=%3 i=%4 u=%5 s=%6 v=%7 caps=%8 fg=%9 bg=%10 href=%11")
        .arg(f.fontFamilies().toStringList().join(u','))
        .arg(f.fontPointSize())
        .arg(f.fontWeight() >= QFont::DemiBold)
        .arg(f.fontItalic())
        .arg(f.underlineStyle())
        .arg(f.fontStrikeOut())
        .arg(f.verticalAlignment())
        .arg(f.fontCapitalization())
        .arg(f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color().name()
                                                         : QString())
        .arg(f.hasProperty(QTextFormat::BackgroundBrush) ? f.background().color().name()
                                                         : QString())
        .arg(f.anchorHref());
}

// The lists map is shared across the recursion and numbers each QTextList by first appearance.
// Blocks in lists A, B, A print as list1, list2, list1.
void describeFrame(const QTextFrame* frame, QStringList& out, QHash<QTextList*, int>& lists) {
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (const QTextFrame* child = it.currentFrame()) {
            if (const auto* table = qobject_cast<const QTextTable*>(child))
                out << QStringLiteral("table %1x%2 border=%3")
                           .arg(table->rows())
                           .arg(table->columns())
                           .arg(table->format().border());
            // Every child frame is recursed into and followed by an "end frame" marker, so nesting
            // shows even for frames that are not tables.
            describeFrame(child, out, lists);
            out << QStringLiteral("end frame");
            continue;
        }
        const QTextBlock b = it.currentBlock();
        const QTextBlockFormat f = b.blockFormat();
        QString list;
        if (QTextList* l = b.textList()) {
            // The map's size before insertion plus one gives 1-based ids.
            if (!lists.contains(l)) lists.insert(l, int(lists.size()) + 1);
            list = QStringLiteral("list%1 style=%2 '%3' '%4' start=%5")
                       .arg(lists.value(l))
                       .arg(l->format().style())
                       .arg(l->format().numberPrefix(), l->format().numberSuffix())
                       .arg(l->format().intProperty(RtfListStart));
        }
        QStringList tabs;
        for (const QTextOption::Tab& t : f.tabPositions())
            tabs << QStringLiteral("%1/%2").arg(t.position).arg(t.type);
        out << QStringLiteral(
                   "block align=%1 l=%2 r=%3 fi=%4 t=%5 b=%6 lh=%7/%8 tabs=%9 page=%10 %11")
                   .arg(int(f.alignment() & Qt::AlignHorizontal_Mask))
                   .arg(f.leftMargin())
                   .arg(f.rightMargin())
                   .arg(f.textIndent())
                   .arg(f.topMargin())
                   .arg(f.bottomMargin())
                   .arg(f.lineHeight())
                   .arg(f.lineHeightType())
                   .arg(tabs.join(u' '))
                   .arg(int(f.pageBreakPolicy()))
                   .arg(list);
        // A length of 1 means the block holds only its separator and has no fragments, so the
        // block's own char format is printed to record how the empty paragraph is formatted.
        if (b.length() == 1) out << QStringLiteral("  empty: ") + describeChar(b.charFormat());
        for (auto fit = b.begin(); !fit.atEnd(); ++fit) {
            const QTextFragment frag = fit.fragment();
            out << QStringLiteral("  [%1] %2").arg(frag.text(), describeChar(frag.charFormat()));
        }
    }
}

} // namespace

QString RtfDescribe(const QTextDocument& doc) {
    QStringList out;
    QHash<QTextList*, int> lists;
    // Each call starts list numbering afresh from the root frame.
    describeFrame(doc.rootFrame(), out, lists);
    return out.join(u'\n');
}
