/*
 * Checks the RTF reader from several sides: tokenizer cases run through the plain-text extractor,
 * the paragraph finder and the document reader, which must agree. Fixtures from RichEdit, Word and
 * LibreOffice are read into a QTextDocument and probed through the helpers below, which find a
 * block, the format of a fragment or every picture. Further tests cover scoping of paragraph and
 * character properties, numbering, tables, pictures of each kind, hyperlink fields and notes, and
 * input that is damaged, hostile or mutated at random. Several tests also write the document with
 * RtfWrite and read it again, checking that what was read survives.
 */
#include "BomBytes.h"
#include "Rtf.h"
#include "RtfFields.h"
#include "RtfPicture.h"
#include "RtfTestUtil.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Every paragraph RtfPlainTextFind hands over when it accepts none.
QStringList ParagraphsSeen(QByteArrayView bytes) {
    // Paragraphs are collected in the order the finder hands them over; the callback answers false
    // to each, so the whole input is walked.
    QStringList seen;
    // Because no paragraph is accepted, the finder has to report that none was found; true here
    // would mean it claimed a match it was never given.
    EXPECT_FALSE(RtfPlainTextFind(bytes, [&seen](QStringView p) {
        seen.append(p.toString());
        return false;
    }));
    return seen;
}

// The first block starting with Text, else the first holding it.
QTextBlock blockWith(const QTextDocument& doc, const QString& text) {
    // Blocks that begin with the key win first, so a short key such as "a" or "un" lands on the
    // block it starts rather than an earlier block holding it in the middle.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.text().startsWith(text)) return b;
    // Only when no block begins with the key does the search fall back to the first block
    // containing it anywhere.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.text().contains(text)) return b;
    // The failure is recorded but the test goes on; the invalid block returned lets the caller's
    // own expectations fail on default values.
    ADD_FAILURE() << "no block with " << qPrintable(text);
    return QTextBlock();
}

// The character format at the first occurrence of Text.
QTextCharFormat formatAt(const QTextDocument& doc, const QString& text) {
    // The key has to lie inside a single fragment of that block: text split by a format change,
    // such as half a word in bold, is never found.
    const QTextBlock b = blockWith(doc, text);
    for (auto it = b.begin(); !it.atEnd(); ++it)
        if (it.fragment().text().contains(text)) return it.fragment().charFormat();
    // An empty format is returned, so the caller's expectations compare against defaults and fail
    // instead of the test stopping.
    ADD_FAILURE() << "no fragment with " << qPrintable(text);
    return QTextCharFormat();
}

// Every image in document order, so tests can index the pictures by their place, the first one in
// the text being element 0.
std::vector<QTextImageFormat> images(const QTextDocument& doc) {
    std::vector<QTextImageFormat> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                out.push_back(it.fragment().charFormat().toImageFormat());
    return out;
}

} // namespace

// The tokenizer rules, seen through both the document reader and the text extractor.
TEST(RtfTokens, ReaderAndExtractorReadTheSameText) {
    struct Case {
        QByteArray body;
        QString text;
    } cases[] = {
        {"a\\par b", QStringLiteral("a\nb")},
        {"\\b  two", QStringLiteral(" two")},                 // one space is the delimiter
        {"one\r\ntwo\nthree", QStringLiteral("onetwothree")}, // raw line breaks are not text
        {"x\\\r\ny", QStringLiteral("x\ny")},                 // backslash + line break = \par
        {"caf\\'e9\\'9", QStringLiteral("café\t")},           // one hex digit is accepted
        {"\\fs20x\\b-1y", QStringLiteral("xy")},              // a parameter ends the word
        {"\\u233e\\u-10179?\\u-8704?", QStringLiteral("é😀")},
        {"\\u8364\\'80x", QStringLiteral("€x")}, // \'hh is one fallback character
        {"\\uc2\\u8364\\'80\\'81y\\uc0\\u8364z", QStringLiteral("€y€z")},
        {"{\\uc3\\u8364}ab", QStringLiteral("€ab")}, // skipping stops at a brace
        {"\\u8364\\b x", QStringLiteral("€x")},      // a control word counts as one
        {"\\u99999999?", QString(QChar(0xE0FF))},    // absurd values keep 16 bits
        {"{\\*\\unknowndest hidden}shown", QStringLiteral("shown")},
        {"{\\unknownword kept}", QStringLiteral("kept")},
        {"{\\*\\blob\\bin3 }}{}after", QStringLiteral("after")}, // \bin data is never scanned
        {"a\\bin2 {}b", QStringLiteral("ab")},
        {"{\\upr{ansi}{\\*\\ud{uni\\u233?}}}", QStringLiteral("unié")},
        {"vis{\\v hid}ible a\\v b\\v0 c", QStringLiteral("visible ac")},
        {"{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt lien}}", QStringLiteral("lien")},
        {"{\\pntext\\f3\\'b7\\tab}item {\\listtext 1.\\tab}deux", QStringLiteral("item deux")},
        {"\\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote\\bullet\\~\\-\\_",
         QStringLiteral("—–‘’“”•\u00A0\u00AD\u2011")},
        {"a\\tab b\\line c", QStringLiteral("a\tb\nc")},
        {"\\{\\}\\\\", QStringLiteral("{}\\")},
        {"\\pard \\par \\par", QStringLiteral("\n")}, // the last \par adds no line
        {"{\\*\\shppict x}{\\nonshppict y}", QStringLiteral("x")},
        {"\\f1\\'c8\\f0\\'c8", QStringLiteral("ČÈ")}, // the font's charset wins
        {"\\f2\\'c4\\'e0", QStringLiteral("Да")},
        {"\\f3\\'b7\\'61", QStringLiteral("•α")},
        {"\\f5\\'a7", QString(QChar(0xF0A7))},
        {"\\f4\\'82\\'a0\\'82", QStringLiteral("あ")}, // a lone lead byte is dropped
        {"{\\f4\\'82}\\'41", QStringLiteral("A")},
        {"\\u0 \\'00\\'07x", QStringLiteral("x")}, // no control characters in the text
        {"text}after the end", QStringLiteral("text")},
        // A destination after formatting words of its group is still a destination.
        {"Voir {\\b \\field{\\*\\fldinst{HYPERLINK \"http://x\"}}{\\fldrslt{le site}}} ici.",
         QStringLiteral("Voir le site ici.")},
        {"{\\b {\\*\\bkmkstart a}x{\\i \\info{\\title t}hidden}}", QStringLiteral("x")},
        // Shapes: property groups are never text; a text box shows when no result does.
        {"{\\shp{\\sp{\\sn fFilled}{\\sv 0}}{\\shpinst{\\shptxt Bonjour}}}",
         QStringLiteral("Bonjour")},
        {"{\\shp{\\*\\shpinst{\\sp{\\sn a}{\\sv 1}}{\\shptxt bo\\{te}}{\\shprslt repli}}",
         QStringLiteral("repli")},
        {"{\\shp{\\*\\shpinst{\\shptxt a{\\shp{\\*\\shpinst{\\shptxt b}}{\\shprslt c}}}}}",
         QStringLiteral("ac")},
        {"{\\*\\shpinst{\\shptxt hors forme}}{\\*\\do\\dobxcolumn{\\dptxbxtext dessin}}",
         QStringLiteral("dessin")},
        {"Avant{\\shp{\\*\\shpinst{\\shptxt Bo\\par te}}}apr\\'e8s{\\shp{\\shpinst{\\shptxt "
         "bo\\'eete\\par}}}",
         QStringLiteral("Avant\nBo\nte\naprès\nboîte")},
        // Past the depth that keeps every property, destinations and hidden text still hide.
        {QByteArray(600, '{') + "{\\*\\htmltag84 <SPAN>}texte" + QByteArray(600, '}'),
         QStringLiteral("texte")},
        {QByteArray(600, '{') + "{\\v cach\\'e9}{vu{\\*\\x y}{\\upr{a}{\\*\\ud b}}}{\\pict 41}" +
             QByteArray(600, '}') + " fin",
         QStringLiteral("vu fin")},
    };
    // Each case goes through all three readers, so a rule kept by one of them and broken by
    // another shows here.
    for (const Case& c : cases) {
        const QByteArray rtf = RtfWrap(c.body);
        const char* body = c.body.left(120).constData();
        EXPECT_EQ(RtfToPlainText(rtf), c.text) << body;
        // The finder's paragraphs joined with line breaks must equal the extractor's text: "a\par
        // b" has to arrive as the two paragraphs "a" and "b".
        EXPECT_EQ(ParagraphsSeen(rtf).join(u'\n'), c.text) << body;
        QTextDocument doc;
        // All these bodies are well formed, so the reader must also report success.
        EXPECT_TRUE(RtfRead(rtf, doc)) << body;
        EXPECT_EQ(RtfDocText(doc), c.text) << body;
    }
}

// The callback accepts "deux", so "trois" must never reach it; the bold group around "deux" must
// not split that paragraph.
TEST(RtfPlainTextFind, StopsAtTheFirstParagraphAccepted) {
    const QByteArray rtf = RtfWrap("un\\par {\\b deux}\\par trois\\par");
    QStringList seen;
    EXPECT_TRUE(RtfPlainTextFind(rtf, [&seen](QStringView p) {
        seen.append(p.toString());
        return p == u"deux";
    }));
    // Only the paragraphs up to and including the accepted one were handed over.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("un"), QStringLiteral("deux")}));
    // For contrast, the same input with no paragraph accepted yields all three.
    EXPECT_EQ(ParagraphsSeen(rtf),
              (QStringList{QStringLiteral("un"), QStringLiteral("deux"), QStringLiteral("trois")}));
}

// Each expectation shows the same kind of byte decoded through a different document code page or
// font charset.
TEST(RtfTokens, DocumentCodePageAndItsCharsets) {
    // \ansicpg applies to charset 0 and 1 fonts; no font at all uses it too.
    const QByteArray cyrillic = "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset0 Arial;}}"
                                "\\f0\\'c4\\'e0}";
    // Font 0 declares charset 0, so the document's \ansicpg1251 decides how its bytes read.
    EXPECT_EQ(RtfToPlainText(cyrillic), QStringLiteral("Да"));
    // \mac and \pc select other document code pages, in which these other bytes give é.
    EXPECT_EQ(RtfToPlainText("{\\rtf1\\mac \\'8e}"), QStringLiteral("é"));
    // Same character as above from a different byte under \pc.
    EXPECT_EQ(RtfToPlainText("{\\rtf1\\pc \\'82}"), QStringLiteral("é"));
    // Text in the header before the font table is known still decodes once it is.
    EXPECT_EQ(RtfToPlainText("{\\rtf1\\deff0{\\fonttbl{\\f0\\fcharset238 X;}}\\'c8}"),
              QStringLiteral("Č"));
}

// Real RichEdit output: character formats, paragraph spacing, indents, tabs, bullets, numbering, a
// link and three pictures.
TEST(RtfRead, RichEditNoteKeepsItsFormatting) {
    const auto doc = RtfDoc(RtfFixture(QStringLiteral("richedit_note.rtf")));

    const QTextCharFormat mot = formatAt(*doc, QStringLiteral("mot"));
    EXPECT_EQ(mot.fontWeight(), QFont::Bold);
    EXPECT_EQ(mot.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(mot.fontFamilies().toStringList(), QStringList(QStringLiteral("Tahoma")));
    EXPECT_EQ(mot.fontPointSize(), 9);
    const QTextCharFormat rouge = formatAt(*doc, QStringLiteral(" rouge"));
    EXPECT_NE(rouge.fontWeight(), QFont::Bold);
    // With \cf0 the run carries no foreground brush at all, so it takes the default colour instead
    // of a fixed one.
    EXPECT_FALSE(rouge.hasProperty(QTextFormat::ForegroundBrush)); // \cf0 is "auto"
    EXPECT_EQ(formatAt(*doc, QStringLiteral("surlignage")).background().color(),
              QColor(255, 255, 0));
    EXPECT_TRUE(formatAt(*doc, QStringLiteral("l'italique")).fontItalic());

    const QTextBlockFormat first = blockWith(*doc, QStringLiteral("Présentation")).blockFormat();
    // Spacing is expected as 200 twips at 15 twips per unit, which gives 13.33.
    EXPECT_DOUBLE_EQ(first.bottomMargin(), 200 / 15.0);
    EXPECT_EQ(first.lineHeightType(), QTextBlockFormat::ProportionalHeight);
    // Proportional height in percent: 115 means lines at 115% of single spacing.
    EXPECT_DOUBLE_EQ(first.lineHeight(), 115.0);

    const QTextBlock title = blockWith(*doc, QStringLiteral("Titre centré"));
    EXPECT_EQ(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(title.begin().fragment().charFormat().fontPointSize(), 14);

    const QTextBlockFormat hanging = blockWith(*doc, QStringLiteral("Retrait")).blockFormat();
    // 48 units are 720 twips over 15; the right margin of 24 and the hanging first line of -24 are
    // 360 twips each way.
    EXPECT_DOUBLE_EQ(hanging.leftMargin(), 48);
    EXPECT_DOUBLE_EQ(hanging.rightMargin(), 24);
    EXPECT_DOUBLE_EQ(hanging.textIndent(), -24);
    ASSERT_EQ(hanging.tabPositions().size(), 2);
    // The second tab stop is expected at 5000 twips over 15, about 333.33, and aligned right.
    EXPECT_DOUBLE_EQ(hanging.tabPositions()[1].position, 5000 / 15.0);
    EXPECT_EQ(hanging.tabPositions()[1].type, QTextOption::RightTab);

    // Bullets: the \pn group of the first item carries over to the next; the bullet text
    // itself is not part of the document.
    const QTextBlock b1 = blockWith(*doc, QStringLiteral("premier point"));
    const QTextBlock b2 = blockWith(*doc, QStringLiteral("second point"));
    ASSERT_NE(b1.textList(), nullptr);
    EXPECT_EQ(b1.textList(), b2.textList());
    EXPECT_EQ(b1.textList()->format().style(), QTextListFormat::ListDisc);
    EXPECT_EQ(b1.text(), QStringLiteral("premier point"));
    // The bullet item's indent shows as a left margin of 24 with no first-line offset.
    EXPECT_DOUBLE_EQ(b1.blockFormat().leftMargin(), 24);
    EXPECT_DOUBLE_EQ(b1.blockFormat().textIndent(), 0);
    const QTextBlock n1 = blockWith(*doc, QStringLiteral("un"));
    ASSERT_NE(n1.textList(), nullptr);
    EXPECT_NE(n1.textList(), b1.textList());
    EXPECT_EQ(n1.textList()->format().style(), QTextListFormat::ListDecimal);
    // The block "deux" is the second item of the decimal list, so its label reads "2.".
    EXPECT_EQ(n1.textList()->itemText(blockWith(*doc, QStringLiteral("deux"))),
              QStringLiteral("2."));

    const QTextCharFormat link = formatAt(*doc, QStringLiteral("le site"));
    EXPECT_TRUE(link.isAnchor());
    // The target keeps its query string as written.
    EXPECT_EQ(link.anchorHref(), QStringLiteral("https://exemple.fr/page?x=1"));
    EXPECT_EQ(link.underlineStyle(), QTextCharFormat::SingleUnderline);
    // The anchor ends with the field result: the text that follows the field is plain again.
    EXPECT_FALSE(formatAt(*doc, QStringLiteral(" en lien")).isAnchor());
    EXPECT_TRUE(blockWith(*doc, QStringLiteral("Český text")).isValid());
    // A link whose text is in a symbol font still has a readable target.
    const auto symbolLink =
        RtfDoc(RtfWrap("\\f3{\\field{\\*\\fldinst HYPERLINK \"http://x.fr/\"}{\\fldrslt abc}}"));
    // The visible text is "αβχ" while the href is the ASCII address.
    EXPECT_EQ(formatAt(*symbolLink, QStringLiteral("αβχ")).anchorHref(),
              QStringLiteral("http://x.fr/"));

    const auto pictures = images(*doc);
    // The three pictures come in document order: a PNG, a metafile wrapping a bitmap, and a
    // metafile that cannot be drawn.
    ASSERT_EQ(pictures.size(), 3u);
    // PNG at its goal size, kept as stored.
    EXPECT_DOUBLE_EQ(pictures[0].width(), 40);
    EXPECT_DOUBLE_EQ(pictures[0].height(), 30);
    EXPECT_EQ(pictures[0].intProperty(RtfPictureKind), RtfPicture::Png);
    QImage png;
    // The stored resource holds the PNG bytes: 4 by 3 pixels, shown at 40 by 30, ten times larger.
    png.loadFromData(
        doc->resource(QTextDocument::ImageResource, QUrl(pictures[0].name())).toByteArray());
    EXPECT_EQ(png.size(), QSize(4, 3));
    // A metafile wrapping a bitmap shows the bitmap and keeps the metafile.
    EXPECT_EQ(pictures[1].intProperty(RtfPictureKind), RtfPicture::Wmf);
    // The metafile's own bytes are kept for writing back, beginning as the original data did.
    EXPECT_TRUE(pictures[1].property(RtfPictureData).toByteArray().startsWith("\x01\x00\x09\x00"));
    QImage dib;
    dib.loadFromData(
        doc->resource(QTextDocument::ImageResource, QUrl(pictures[1].name())).toByteArray());
    // What is displayed is the wrapped bitmap, 4 by 2 pixels in one colour.
    ASSERT_EQ(dib.size(), QSize(4, 2));
    EXPECT_EQ(dib.pixelColor(0, 0), QColor(0x30, 0xa0, 0x20));
    // A metafile Qt cannot draw: a visible placeholder of its size, data kept.
    EXPECT_DOUBLE_EQ(pictures[2].width(), 100);
    EXPECT_EQ(pictures[2].property(RtfPictureData).toByteArray().size(), 56);
    const QImage placeholder =
        doc->resource(QTextDocument::ImageResource, QUrl(pictures[2].name())).value<QImage>();
    EXPECT_EQ(placeholder.size(), QSize(100, 100));
    // The closing \par adds no empty paragraph.
    EXPECT_FALSE(doc->lastBlock().text().isEmpty());
}

// A list template whose level text sits around the number must be read in the document's code
// page, not the Symbol font's.
TEST(RtfRead, TextAroundListNumbersIsInTheDocumentPageWhateverTheDefaultFont) {
    // The default font is Symbol: read in its page, "n" would become a Greek nu and the
    // note would change each time it is written and read again.
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fcharset2 Symbol;}{\\f1 Arial;}}"
        "{\\*\\listtable{\\list\\listtemplateid1\\listsimple{\\listlevel\\levelnfc0"
        "\\levelstartat1{\\leveltext\\'03n\\'00\\'e9;}{\\levelnumbers\\'02;}\\fi-360\\li720}"
        "\\listid1}}{\\*\\listoverridetable{\\listoverride\\listid1\\listoverridecount0\\ls1}}"
        "\\pard\\ls1\\f1 un\\par}";
    const auto doc = RtfDoc(rtf);
    const QTextBlock item = blockWith(*doc, QStringLiteral("un"));
    ASSERT_TRUE(item.textList());
    // The level text holds a count, "n", the placeholder for the level number and é, so "n"
    // becomes the prefix and é the suffix.
    EXPECT_EQ(item.textList()->format().numberPrefix(), QStringLiteral("n"));
    EXPECT_EQ(item.textList()->format().numberSuffix(), QStringLiteral("é"));
    const QByteArray written = RtfWrite(*doc);
    // Writing, reading and writing again must give the same bytes, so the note stays unchanged
    // over saves.
    EXPECT_EQ(RtfWrite(*RtfDoc(written)), written);
}

// Real Word output: fonts, bullet and numbered lists, a split hyperlink instruction, a table and
// one picture stored twice.
TEST(RtfRead, WordNoteListsTableLinkAndOnePicture) {
    const auto doc = RtfDoc(RtfFixture(QStringLiteral("word_note.rtf")));
    EXPECT_EQ(formatAt(*doc, QStringLiteral("gras")).fontWeight(), QFont::Bold);
    EXPECT_EQ(formatAt(*doc, QStringLiteral("Texte de Word")).fontFamilies().toStringList(),
              QStringList(QStringLiteral("Calibri")));
    EXPECT_EQ(formatAt(*doc, QStringLiteral("Texte de Word")).fontPointSize(), 11);

    const QTextBlock p1 = blockWith(*doc, QStringLiteral("Puce un"));
    const QTextBlock p2 = blockWith(*doc, QStringLiteral("Puce deux"));
    const QTextBlock n3 = blockWith(*doc, QStringLiteral("Numéro trois"));
    ASSERT_TRUE(p1.textList() && n3.textList());
    EXPECT_EQ(p1.text(), QStringLiteral("Puce un")); // \listtext is not content
    EXPECT_EQ(p1.textList(), p2.textList());
    EXPECT_EQ(p1.textList()->format().style(), QTextListFormat::ListDisc);
    // 48 units are 720 twips over 15.
    EXPECT_DOUBLE_EQ(p1.blockFormat().leftMargin(), 48);
    const QTextListFormat numbers = n3.textList()->format();
    EXPECT_EQ(numbers.style(), QTextListFormat::ListDecimal);
    EXPECT_EQ(numbers.numberSuffix(), QStringLiteral(")"));
    // Numbering starts at 3, kept in RtfListStart, with ")" after each number.
    EXPECT_EQ(numbers.intProperty(RtfListStart), 3);

    // The instruction is split over several groups and carries switches and a data field.
    EXPECT_EQ(formatAt(*doc, QStringLiteral("l'exemple")).anchorHref(),
              QStringLiteral("http://www.exemple.org/doc#suite"));

    // The first table among the root frame's children; table stays null if none is found, which
    // the assertion catches.
    QTextTable* table = nullptr;
    for (QTextFrame* f : doc->rootFrame()->childFrames())
        if ((table = qobject_cast<QTextTable*>(f))) break;
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 2);
    EXPECT_EQ(table->format().border(), 1);
    // Selects from the first to the last cursor position of one cell; the cells compared here hold
    // a single paragraph each.
    const auto cellText = [&](int r, int c) {
        QTextCursor cur = table->cellAt(r, c).firstCursorPosition();
        cur.setPosition(table->cellAt(r, c).lastCursorPosition().position(),
                        QTextCursor::KeepAnchor);
        return cur.selectedText();
    };
    EXPECT_EQ(cellText(0, 0), QStringLiteral("A1"));
    // The last cell keeps its accented word, so the cell text was decoded in the right page.
    EXPECT_EQ(cellText(1, 1), QStringLiteral("B2 été"));
    ASSERT_EQ(table->format().columnWidthConstraints().size(), 2);
    // A column's width is the distance between its right edge and the previous one: (8954 − 4423)
    // / 15 ≈ 302.07.
    EXPECT_DOUBLE_EQ(table->format().columnWidthConstraints()[1].rawValue(), (8954 - 4423) / 15.0);
    EXPECT_TRUE(blockWith(*doc, QStringLiteral("Après la table")).isValid());

    // {\*\shppict} and {\nonshppict} hold the same picture: it is shown once.
    const auto pictures = images(*doc);
    // The {\*\shppict} copy is used, so exactly one picture appears, a PNG shown 4 units wide.
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].intProperty(RtfPictureKind), RtfPicture::Png);
    EXPECT_DOUBLE_EQ(pictures[0].width(), 4);
}

// Real LibreOffice output: typographic characters, a centred title, a list, italics, a link and a
// highlight.
TEST(RtfRead, LibreOfficeNote) {
    const auto doc = RtfDoc(RtfFixture(QStringLiteral("libreoffice_note.rtf")));
    EXPECT_TRUE(
        blockWith(*doc, QStringLiteral("Paragraphe LibreOffice : € et “guillemets”, … et ж."))
            .isValid());
    const QTextBlock title = blockWith(*doc, QStringLiteral("Titre"));
    EXPECT_EQ(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(formatAt(*doc, QStringLiteral("Titre")).fontPointSize(), 16);
    const QTextBlock item = blockWith(*doc, QStringLiteral("Premier élément"));
    ASSERT_NE(item.textList(), nullptr);
    EXPECT_EQ(item.textList(), blockWith(*doc, QStringLiteral("Second")).textList());
    // The list item keeps its space before as a top margin of 16.
    EXPECT_DOUBLE_EQ(item.blockFormat().topMargin(), 16);
    EXPECT_TRUE(formatAt(*doc, QStringLiteral("en italique")).fontItalic());
    EXPECT_EQ(formatAt(*doc, QStringLiteral("lien vers")).anchorHref(),
              QStringLiteral("https://www.libreoffice.org/"));
    EXPECT_EQ(formatAt(*doc, QStringLiteral("surligné")).background().color(), QColor(255, 255, 0));
}

TEST(RtfRead, PlainTextAndEmptyFiles) {
    // Notepad's "Unicode" files: neither their mark nor their zero bytes show.
    const QString unicode = QStringLiteral("Idée Ω\r\nsuite");
    const QString unicodeRead = QStringLiteral("Idée Ω\nsuite");
    struct Case {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"Id\xC3\xA9"
         "e\r\nsuite",
         QStringLiteral("Idée\nsuite")},
        {BomBytes(QStringConverter::Utf16LE, unicode), unicodeRead},
        {BomBytes(QStringConverter::Utf16BE, unicode), unicodeRead},
        {BomBytes(QStringConverter::Utf8, unicode), unicodeRead},
        {"Id\xE9"
         "e {\\rtf pas au d\xE9"
         "but",
         QStringLiteral("Idée {\\rtf pas au début")},
        {"", QString()},
    };
    // Each case reads into a document that already holds text, so the expectations prove that
    // reading replaces it.
    for (const Case& c : cases) {
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("ancien contenu"));
        EXPECT_TRUE(RtfRead(c.bytes, doc));
        EXPECT_EQ(doc.toPlainText(), c.text);
        // Reading a file must leave the document unmodified, so it is not seen as needing a save.
        EXPECT_FALSE(doc.isModified());
        EXPECT_EQ(RtfToPlainText(c.bytes), c.text);
        // A file that is not RTF is handed over whole, line breaks included; the empty file gives
        // one null paragraph.
        EXPECT_EQ(ParagraphsSeen(c.bytes), QStringList{c.text}); // a plain file comes whole
    }
    // A byte order mark and a line break before "{\rtf1" still count as RTF; the truncated header
    // "{\rt" does not.
    EXPECT_TRUE(LooksLikeRtf("\xEF\xBB\xBF\r\n{\\rtf1 x}"));
    EXPECT_FALSE(LooksLikeRtf("{\\rt"));
}

// One body covering carry-over of paragraph properties, group restore, \plain, exact and minimum
// line spacing and a page break.
TEST(RtfRead, ParagraphAndCharacterPropertiesScopeAsInRtf) {
    // Paragraph properties carry over \par until \pard; groups restore what they change.
    const auto doc = RtfDoc(
        RtfWrap("\\qc un\\par deux\\pard\\par trois {\\b gras}{\\pard\\qr dans\\par}hors\\par "
                "\\plain plain\\par \\sl-300 exact\\par\\pard\\sl300 mini\\par\\pard\\page "
                "apr\\'e8s\\par"));
    // Only the horizontal part of the alignment is compared.
    auto align = [&](const char* text) {
        return blockWith(*doc, QString::fromUtf8(text)).blockFormat().alignment() &
               Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(align("un"), Qt::AlignHCenter);
    EXPECT_EQ(align("deux"), Qt::AlignLeft); // the \pard before \par applies to it
    EXPECT_EQ(align("dans"), Qt::AlignRight);
    // The bold group closed before "hors", so its format ends there.
    EXPECT_FALSE(formatAt(*doc, QStringLiteral("hors")).fontWeight() == QFont::Bold);
    EXPECT_EQ(formatAt(*doc, QStringLiteral("trois")).fontPointSize(), 10);
    EXPECT_EQ(formatAt(*doc, QStringLiteral("plain")).fontPointSize(), 12); // \plain: \fs24
    const QTextBlockFormat exact = blockWith(*doc, QStringLiteral("exact")).blockFormat();
    EXPECT_EQ(exact.lineHeightType(), QTextBlockFormat::FixedHeight);
    // \sl-300 is exact spacing of 300 twips, 300 / 15 = 20; a positive \sl300 below asks for at
    // least that height.
    EXPECT_DOUBLE_EQ(exact.lineHeight(), 20);
    EXPECT_EQ(blockWith(*doc, QStringLiteral("mini")).blockFormat().lineHeightType(),
              QTextBlockFormat::MinimumHeight);
    // \page before the last paragraph becomes a page break ahead of it.
    EXPECT_EQ(blockWith(*doc, QStringLiteral("après")).blockFormat().pageBreakPolicy(),
              QTextFormat::PageBreak_AlwaysBefore);
    // An empty paragraph keeps the size of its paragraph mark.
    const auto empty = RtfDoc(RtfWrap("a\\par\\fs40\\par b\\par"));
    // Block 1 is the empty paragraph ending under \fs40: 40 half-points are 20 points.
    EXPECT_EQ(empty->findBlockByNumber(1).charFormat().fontPointSize(), 20);
}

TEST(RtfRead, RichEditNumberingRunsUntilItChanges) {
    // A letter numbering group written with "(" before and ")" after the number.
    const QByteArray pn =
        "{\\*\\pn\\pnlvlbody\\pnf0\\pnindent0\\pnstart1\\pnlcltr{\\pntxtb(}{\\pntxta)}}";
    const auto doc =
        RtfDoc(RtfWrap("\\pard" + pn + "\\fi-360\\li360 a\\par b\\par\\pard c\\par\\pard" + pn +
                       "d\\par\\pard{\\*\\pn\\pnlvlblt\\pnf5{\\pntxtb\\'a7}}e\\par"));
    // "a" and "b" share one list: the \pn group carries over \par until \pard.
    const QTextList* first = blockWith(*doc, QStringLiteral("a")).textList();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(blockWith(*doc, QStringLiteral("b")).textList(), first);
    // "c" follows a \pard with no \pn, so it is no item.
    EXPECT_EQ(blockWith(*doc, QStringLiteral("c")).textList(), nullptr);
    const QTextBlock d = blockWith(*doc, QStringLiteral("d"));
    ASSERT_NE(d.textList(), nullptr);
    EXPECT_NE(d.textList(), first); // interrupted: numbering starts again
    // The list after "c" starts again at its first letter, so "d" is labelled "(a)".
    EXPECT_EQ(d.textList()->itemText(d), QStringLiteral("(a)"));
    EXPECT_EQ(blockWith(*doc, QStringLiteral("e")).textList()->format().style(),
              QTextListFormat::ListSquare); // Wingdings § is the square bullet
}

// A bullet is drawn in the format of its own paragraph mark, never in that of the heading
// before it.
TEST(RtfRead, BulletAfterAHeadingTakesItsOwnParagraphMarkFormat) {
    // A bold, coloured heading at \fs32 followed by a bullet whose \pn and \pntext come after
    // \pard.
    const auto doc = RtfDoc(RtfWrap(
        "{\\colortbl ;\\red38\\green162\\blue105;}\\f0\\fs20\\pard\\cf1\\b\\fs32 Titre"
        "\\b0\\cf0\\fs20\\par\\pard{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent360"
        "{\\pntxtb\\'b7}}\\fi-360\\li720 premier\\par"));
    const QTextBlock item = blockWith(*doc, QStringLiteral("premier"));
    ASSERT_NE(item.textList(), nullptr);
    // The block's own character format is that of its paragraph mark, in which the bullet is
    // drawn.
    const QTextCharFormat marker = item.charFormat();
    // \fs20 was set again before the heading's \par, so the mark is 10 points, not the heading's
    // 16.
    EXPECT_EQ(marker.fontPointSize(), 10);
    EXPECT_NE(marker.fontWeight(), QFont::Bold);
    EXPECT_NE(marker.foreground().color(), QColor(38, 162, 105));
    // The heading keeps its own.
    EXPECT_EQ(formatAt(*doc, QStringLiteral("Titre")).fontPointSize(), 16);
}

// Tables whose structure is incomplete, nested, stray or too wide must still keep every word.
TEST(RtfRead, TablesNeverLoseText) {
    struct Case {
        const char* body;
        int rows, columns; // 0: no table
        QString text;
    } cases[] = {
        {"\\trowd\\cellx1000\\cellx2000\\intbl a\\cell b\\cell\\row\\intbl c\\cell "
         "d\\cell\\row\\pard "
         "fin",
         2, 2, QStringLiteral("\na\nb\nc\nd\nfin")},
        // Cells without any row definition, a row with more cells than defined.
        {"x\\par\\intbl a\\cell b\\cell c\\cell\\row\\pard y", 1, 3,
         QStringLiteral("x\na\nb\nc\ny")},
        // A nested table is flattened into its cell; a paragraph break inside a cell.
        {"\\trowd\\cellx3000\\intbl x\\par y\\itap2 n1\\nestcell n2\\nestcell\\nestrow\\itap1 "
         "\\cell\\row",
         1, 1, QStringLiteral("\nx\nyn1\tn2\t\n\n")},
        // A \cell outside any table separates like a tab; empty rows add nothing.
        {"a\\cell b\\row\\row c", 0, 0, QStringLiteral("a\tbc")},
        // Cells beyond the limit go on in the last cell.
        {"\\intbl 1\\cell 2\\cell 3\\cell 4\\cell 5\\cell 6\\cell 7\\cell 8\\cell 9\\cell 10\\cell "
         "11\\cell 12\\cell 13\\cell 14\\cell 15\\cell 16\\cell 17\\cell 18\\cell 19\\cell "
         "20\\cell "
         "21\\cell 22\\cell 23\\cell 24\\cell 25\\cell 26\\cell 27\\cell 28\\cell 29\\cell "
         "30\\cell "
         "31\\cell 32\\cell 33\\cell 34\\cell 35\\cell 36\\cell 37\\cell 38\\cell 39\\cell "
         "40\\cell "
         "41\\cell 42\\cell 43\\cell 44\\cell 45\\cell 46\\cell 47\\cell 48\\cell 49\\cell "
         "50\\cell "
         "51\\cell 52\\cell 53\\cell 54\\cell 55\\cell 56\\cell 57\\cell 58\\cell 59\\cell "
         "60\\cell "
         "61\\cell 62\\cell 63\\cell 64\\cell 65\\cell 66\\cell\\row",
         1, 64, QString()},
    };
    // A case with 0 rows and 0 columns expects no table at all.
    for (const Case& c : cases) {
        const auto doc = RtfDoc(RtfWrap(c.body));
        QTextTable* table = nullptr;
        for (QTextFrame* f : doc->rootFrame()->childFrames())
            if ((table = qobject_cast<QTextTable*>(f))) break;
        EXPECT_EQ(table ? table->rows() : 0, c.rows) << c.body;
        EXPECT_EQ(table ? table->columns() : 0, c.columns) << c.body;
        // A null expected text means only the overflow is checked.
        if (!c.text.isNull()) {
            EXPECT_EQ(RtfDocText(*doc), c.text) << c.body;
        } else {
            // Cells past 64 are appended to the last cell as further paragraphs.
            EXPECT_TRUE(RtfDocText(*doc).contains(QStringLiteral("64\n65\n66"))) << c.body;
        }
    }
}

// Damaged and hostile input: no crash, no hang, no unbounded allocation; what can be read
// is read.
TEST(RtfRead, HostileInputIsReadAsFarAsPossible) {
    struct Case {
        QByteArray rtf;
        QString text; // expected document text (null: do not check)
        // Whether RtfRead must report the input as damaged: unclosed groups or truncated data do,
        // an odd value such as \bin-5 does not.
        bool damaged;
    } cases[] = {
        {"{\\rtf1 " + QByteArray(1000000, '{') + "{\\*\\htmltag deep}deep" +
             QByteArray(1000000, '}') + "}",
         QStringLiteral("deep"), false},
        {"{\\rtf1 " + QByteArray(1000000, '{') + "deep", QStringLiteral("deep"), true},
        {"{\\rtf1 " + QByteArray("{\\shp").repeated(100000), QString(), true},
        {"{\\rtf1 a\\bin999999999 abc}", QStringLiteral("a"), true},
        {"{\\rtf1 a\\bin-5 b}", QStringLiteral("ab"), false},
        {"{\\rtf1 tronqu\\'e9", QStringLiteral("tronqué"), true},
        {"{\\rtf1 x\\", QStringLiteral("x"), true},
        {"{\\rtf1 x\\'", QStringLiteral("x"), true},
        {"{\\rtf1 {\\pict\\pngblip 89504e", QString(), true},
        {"{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"", QString(), true},
        {"{\\rtf1 \\intbl " + QByteArray("\\cell\\row").repeated(5000) + "}", QString(), false},
        {"{\\rtf1 \\fs99999999999999999999 \\li-99999999\\fi99999999\\sl-999999999 big\\par}",
         QStringLiteral("big"), false},
        {"{\\rtf1 {\\pict\\wmetafile8\\picw99999999\\pich99999999\\picwgoal-5\\picscalex99999 00}}",
         QString(QChar(QChar::ObjectReplacementCharacter)), false},
        {"{\\rtf1 {\\pict\\dibitmap0 28000000ffffff7fffffff7f010020000000000000000000}}",
         QString(QChar(QChar::ObjectReplacementCharacter)), false},
        {"{\\rtf1{\\fonttbl" + QByteArray("{\\f1\\fcharset128 a;}").repeated(3000) + "}\\f1 \\'82}",
         QString(), false},
        {"{\\rtf1{\\colortbl" + QByteArray(";").repeated(100000) + "}\\cf99999 x\\highlight-4 y}",
         QStringLiteral("xy"), false},
        {"{\\rtf1 \\ls99\\ilvl99 \\pnlvlbody x\\par}", QStringLiteral("x"), false},
        {"{\\rtf1 " + QByteArray("\\tx100").repeated(10000) + " t\\par}", QStringLiteral("t"),
         false},
        {"{\\rtf1 " + QByteArray("\\uc999999999\\u65 ") + "abc}", QStringLiteral("A"), false},
    };
    for (const Case& c : cases) {
        QTextDocument doc;
        const bool ok = RtfRead(c.rtf, doc);
        // The returned flag must match the case, so callers can tell a damaged file from a sound
        // one.
        EXPECT_EQ(ok, !c.damaged) << c.rtf.left(80).constData();
        if (!c.text.isNull()) {
            EXPECT_EQ(RtfDocText(doc), c.text) << c.rtf.left(80).constData();
        }
        // Only that the extractor returns counts here; its text is not checked.
        RtfToPlainText(c.rtf);
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            // Margins are capped at 31680 twips, 22 inches, which is 2112 units.
            EXPECT_LE(b.blockFormat().leftMargin(), 31680 / 15.0);
            // Sizes stay at most 1638 points, however large \fs was.
            EXPECT_LE(b.charFormat().fontPointSize(), 1638);
        }
        for (QTextFrame* f : doc.rootFrame()->childFrames())
            if (auto* t = qobject_cast<QTextTable*>(f)) {
                // No table may be wider than 64 columns.
                EXPECT_LE(t->columns(), 64);
            }
        for (const QTextImageFormat& img : images(doc)) {
            // Picture sizes are bounded whatever \picw, \picwgoal or \picscalex said.
            EXPECT_LE(img.width(), 4000);
            EXPECT_LE(img.height(), 4000);
        }
    }
}

// Bytes of real notes changed at random: every variant is read without trouble.
TEST(RtfRead, MutatedNotesAreReadWithoutTrouble) {
    // Two real fixtures serve as seeds, so the mutations land in realistic structure.
    const QByteArray seeds[] = {RtfFixture(QStringLiteral("richedit_note.rtf")),
                                RtfFixture(QStringLiteral("word_note.rtf"))};
    // A fixed seed makes every run mutate the same way, so a failing variant can be reproduced.
    quint32 state = 12345;
    // 32-bit unsigned arithmetic wraps modulo 2^32, giving a simple repeatable sequence.
    auto next = [&] { return state = state * 1664525u + 1013904223u; };
    // sizeof includes the closing zero, hence the "- 1" below: nine token bytes can be written.
    const char tokens[] = "{}\\'0*;\" ";
    for (const QByteArray& seed : seeds) {
        // 150 rounds over two seeds give 300 variants of eight edits each.
        for (int round = 0; round < 150; ++round) {
            QByteArray bytes = seed;
            for (int k = 0; k < 8; ++k) {
                const qsizetype at = next() % bytes.size();
                switch (next() % 3) {
                case 0:
                    bytes[at] = tokens[next() % (sizeof tokens - 1)];
                    break;
                case 1:
                    // Removes up to 15 bytes.
                    bytes.remove(at, next() % 16);
                    break;
                default:
                    // Inserts a copy of up to 31 bytes taken from elsewhere in the same data.
                    bytes.insert(at, bytes.mid(next() % bytes.size(), next() % 32));
                    break;
                }
            }
            // Results are ignored: reading, writing and extracting must simply return.
            QTextDocument doc;
            RtfRead(bytes, doc);
            RtfWrite(doc);
            RtfToPlainText(bytes);
        }
    }
}

namespace {

// Little-endian, low byte first: le(40) gives 28 00 00 00 and le(1, 2) gives 01 00.
QByteArray le(quint32 v, int bytes = 4) {
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
    return out;
}

// A 4 x 2 bottom-up 24-bit DIB of one colour.
QByteArray dib(QColor c) {
    // A 40-byte bitmap header (4+4+4+2+2 bytes and 24 zero bytes): width 4, a positive height of 2
    // for bottom-up rows, one plane, 24 bits.
    QByteArray d = le(40) + le(4) + le(2) + le(1, 2) + le(24, 2) + QByteArray(24, '\0');
    // Eight pixels in blue, green, red order; a row is 4 × 3 = 12 bytes, already a multiple of 4,
    // so no padding is needed.
    for (int i = 0; i < 8; ++i)
        d += QByteArray(1, char(c.blue())) + char(c.green()) + char(c.red());
    return d;
}

// An enhanced metafile that only stretches that DIB.
QByteArray emf(QColor c) {
    const QByteArray bitmap = dib(c);
    // The first record states its size as 88; its named fields fill 44 bytes.
    QByteArray header = le(1) + le(88) + QByteArray(32, '\0') + le(0x464D4520u);
    // Zero bytes pad the first record to the 88 it declares.
    header += QByteArray(88 - header.size(), '\0');
    // The record's fixed part is 80 bytes (4+4+40+4+4+4+4+16), so its size is 80 plus the bitmap.
    QByteArray stretch = le(81) + le(quint32(80 + bitmap.size())) + QByteArray(40, '\0');
    // The bitmap header sits at offset 80 and is 40 bytes; the pixels follow at 120, bitmap size
    // minus 40 bytes long.
    stretch += le(80) + le(40) + le(120) + le(quint32(bitmap.size() - 40)) + QByteArray(16, '\0');
    stretch += bitmap;
    // A closing 20-byte record: two 4-byte fields and 12 zero bytes.
    return header + stretch + le(14) + le(20) + QByteArray(12, '\0');
}

QByteArray jpeg(QColor c) {
    QImage img(4, 2, QImage::Format_RGB32);
    img.fill(c);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Quality 100 still loses a little, which the colour tolerance in the test allows for.
    img.save(&buffer, "JPEG", 100);
    return bytes;
}

} // namespace

// Every kind of picture is shown at its size; bitmaps are written back as PNG, the rest
// as they came.
TEST(RtfRead, PicturesOfEveryKind) {
    const QColor green(0x30, 0xA0, 0x20);
    // The green pixel in blue, green, red order, four per row and two rows: 24 bytes, 12 per row
    // as \wbmwidthbytes12 says.
    const QByteArray topDown24 = QByteArray("\x20\xA0\x30", 3).repeated(4).repeated(2);
    struct Case {
        QByteArray words;
        QByteArray data;
        // Whether a real picture must be displayed rather than the placeholder.
        bool drawn;
        // The kind expected after writing and reading again.
        int writtenKind;
    } cases[] = {
        {"\\dibitmap0", dib(green), true, RtfPicture::Png},
        {"\\wbitmap0\\wbmbitspixel24\\wbmplanes1\\wbmwidthbytes12\\picw4\\pich2", topDown24, true,
         RtfPicture::Png},
        {"\\emfblip", emf(green), true, RtfPicture::Emf},
        {"\\jpegblip", jpeg(green), true, RtfPicture::Jpeg},
        {"\\pngblip", jpeg(green), true, RtfPicture::Png}, // the bytes say what they are
        {"\\pngblip", "not a picture", false, RtfPicture::Png},
        {"\\pmmetafile8", "\x01\x02", false, RtfPicture::PmMetafile},
    };
    for (const Case& c : cases) {
        // \picwgoal60 is 60 twips, 60 / 15 = 4 units, the width expected below.
        const QByteArray rtf =
            RtfWrap("{\\pict" + c.words + "\\picwgoal60\\pichgoal30 " + c.data.toHex() + "}");
        const auto doc = RtfDoc(rtf);
        const auto pictures = images(*doc);
        ASSERT_EQ(pictures.size(), 1u) << c.words.constData();
        EXPECT_DOUBLE_EQ(pictures[0].width(), 4);
        // The resource is either a QImage, as for the placeholder, or encoded bytes; both are
        // turned into an image.
        const QVariant res = doc->resource(QTextDocument::ImageResource, QUrl(pictures[0].name()));
        QImage img = res.value<QImage>();
        if (res.userType() == QMetaType::QByteArray) img.loadFromData(res.toByteArray());
        if (c.drawn) {
            ASSERT_EQ(img.size(), QSize(4, 2)) << c.words.constData();
            const QColor px = img.pixelColor(1, 1);
            // Red and green together may be off by 12, for the JPEG's loss.
            EXPECT_LE(std::abs(px.green() - green.green()) + std::abs(px.red() - green.red()), 12)
                << c.words.constData();
        } else {
            // An undrawable picture shows the placeholder, whose corner pixel is its grey border.
            EXPECT_EQ(img.pixelColor(0, 0), QColor(0x90, 0x90, 0x90)) << "placeholder border";
        }
        // Written back: bitmaps as PNG, everything else with its own bytes.
        const auto again = images(*RtfDoc(RtfWrite(*doc)));
        ASSERT_EQ(again.size(), 1u);
        EXPECT_EQ(again[0].intProperty(RtfPictureKind), c.writtenKind) << c.words.constData();
        // Bitmaps drawn and re-encoded as PNG get new bytes; every other picture must keep the
        // bytes it came with.
        if (c.writtenKind != RtfPicture::Png || !c.drawn) {
            EXPECT_EQ(again[0].property(RtfPictureData).toByteArray(), c.data)
                << c.words.constData();
        }
    }
}

// Surrounding spaces and letter case are ignored, \o and \t switches with their arguments are
// skipped, \l makes a "#" target, doubled backslashes become single, and any other field or an
// unclosed quote gives no target.
TEST(RtfFields, HyperlinkTargets) {
    struct Case {
        const char* instruction;
        const char* target;
    } cases[] = {
        {" HYPERLINK \"http://a.fr/x y\" ", "http://a.fr/x y"},
        {"hyperlink http://a.fr/", "http://a.fr/"},
        {"HYPERLINK \\o \"bulle\" \"http://a.fr/\" \\t \"_blank\"", "http://a.fr/"},
        {"HYPERLINK \\l \"Signet\"", "#Signet"},
        {"HYPERLINK \"C:\\\\Notes\\\\a.txt\"", "C:\\Notes\\a.txt"},
        {"PAGE \\* MERGEFORMAT", ""},
        {"HYPERLINK \"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RtfHyperlinkTarget(QString::fromUtf8(c.instruction)), QString::fromUtf8(c.target))
            << c.instruction;
}

// A field following \b in the same group must still become a link, keep the bold and survive a
// write and reread.
TEST(RtfRead, LinkAfterFormattingWordsIsKept) {
    const QByteArray rtf =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Times;}}\\pard Voir {\\b \\field{\\*\\fldinst{HYPERLINK "
        "\"http://exemple.org/page\"}}{\\fldrslt{le site}}} ici.\\par}";
    const auto doc = RtfDoc(rtf);
    const QTextCharFormat f = formatAt(*doc, QStringLiteral("le site"));
    EXPECT_EQ(f.anchorHref(), QStringLiteral("http://exemple.org/page"));
    EXPECT_EQ(f.fontWeight(), QFont::Bold);
    // The anchor does not spill into the text after the field.
    EXPECT_FALSE(formatAt(*doc, QStringLiteral(" ici")).isAnchor());
    const auto again = RtfDoc(RtfWrite(*doc));
    EXPECT_EQ(formatAt(*again, QStringLiteral("le site")).anchorHref(),
              QStringLiteral("http://exemple.org/page"));
}

// Notes are numbered in the order they come and gathered, smaller, after a separator.
TEST(RtfRead, FootnotesAndEndnotesFollowTheText) {
    // Three notes: one in the body, one with no \chftn in its text and a second paragraph inside a
    // table cell, and an endnote marked \ftnalt.
    const QByteArray rtf = RtfWrap(
        "\\fs24 Texte{\\super\\chftn}{\\footnote\\pard\\plain\\fs20{\\super\\chftn} Pied de "
        "page.} suite\\par \\intbl Cellule{\\super\\chftn}{\\*\\footnote\\pard Sans marque{\\b  "
        "gras}"
        "\\par second paragraphe.}\\cell\\row \\pard Fin{\\super\\chftn}{\\footnote\\ftnalt\\pard"
        "{\\super\\chftn} Note de fin.\\par}.\\par");
    QTextDocument doc;
    ASSERT_TRUE(RtfRead(rtf, doc));
    // Each \chftn becomes its number in order; the notes gather after a line of five em dashes,
    // each starting with its number.
    EXPECT_EQ(RtfDocText(doc),
              QStringLiteral("Texte1 suite\nCellule2\nFin3.\n\u2014\u2014\u2014\u2014"
                             "\u2014\n1 Pied de page.\n2 Sans marque gras\n"
                             "second paragraphe.\n3 Note de fin."));
    const QTextBlock body = blockWith(doc, QStringLiteral("Texte"));
    EXPECT_EQ(body.begin().fragment().text(), QStringLiteral("Texte"));
    // The number after "Texte" is its own fragment set as superscript.
    EXPECT_EQ((++body.begin()).fragment().charFormat().verticalAlignment(),
              QTextCharFormat::AlignSuperScript);
    // The note read at \fs20, 10 points, shows at 8; the one without \plain stays under \fs24, 12
    // points, and shows at 9.5.
    EXPECT_EQ(formatAt(doc, QStringLiteral(" Pied")).fontPointSize(), 8.0);
    EXPECT_EQ(formatAt(doc, QStringLiteral("Sans marque")).fontPointSize(), 9.5);
    EXPECT_EQ(formatAt(doc, QStringLiteral(" gras")).fontWeight(), QFont::Bold);
    // The number before the endnote is text, not a list label.
    EXPECT_FALSE(blockWith(doc, QStringLiteral("3 Note")).textList());
    // The extractor reads a note where it stands.
    EXPECT_TRUE(RtfToPlainText(rtf).startsWith(QStringLiteral("Texte Pied de page. suite\n")));
    // Saving keeps the notes as text at the end.
    EXPECT_EQ(RtfDocText(*RtfDoc(RtfWrite(doc))), RtfDocText(doc));
}

// Word output with two footnotes and one endnote, the same fixture the corpus reads back through
// other readers.
TEST(RtfRead, WordDocumentWithFootnotesAndAnEndnote) {
    QTextDocument doc;
    ASSERT_TRUE(RtfRead(RtfFixture(QStringLiteral("word_footnotes.rtf")), doc));
    EXPECT_EQ(
        RtfDocText(doc),
        QStringLiteral("Première phrase1, puis la deuxième2.\nUne note de fin ici3.\n"
                       "\u2014\u2014\u2014\u2014\u2014\n1 Première note, avec un mot en gras.\n"
                       "2 Deuxième note.\n3 Note de fin."));
    // In the notes the number is plain text, so the note text keeps normal alignment at 8 points.
    EXPECT_EQ(formatAt(doc, QStringLiteral(" Deuxième note.")).verticalAlignment(),
              QTextCharFormat::AlignNormal);
    EXPECT_EQ(formatAt(doc, QStringLiteral(" Deuxième note.")).fontPointSize(), 8.0);
    EXPECT_EQ(formatAt(doc, QStringLiteral("gras")).fontWeight(), QFont::Bold);
}

// Far deeper than the full-state depth.
TEST(RtfRead, OutlookHtmlMessageShowsItsTextOnly) {
    // 700 paragraphs nest groups deep in the message, so many of them lie past the depth where
    // groups keep their full state.
    const int paragraphs = 700;
    const QByteArray rtf = RtfOutlookHtmlMessage(paragraphs);
    QTextDocument doc;
    EXPECT_TRUE(RtfRead(rtf, doc));
    const QString text = RtfDocText(doc);
    // The HTML tags stored in the message must never reach the text.
    EXPECT_FALSE(text.contains(u'<')) << qPrintable(text.right(200));
    // One block per paragraph, with no extra empty block at the end.
    EXPECT_EQ(doc.blockCount(), paragraphs);
    const QTextBlock last = doc.lastBlock();
    EXPECT_EQ(last.text(), QStringLiteral("Ligne %1 déjà lue").arg(paragraphs));
    // Formatting is kept where groups keep their full state, and never leaks past them.
    EXPECT_EQ(formatAt(doc, QStringLiteral("lue")).fontWeight(), QFont::Bold);
    // The last paragraph lies past that depth, and the bold of the groups above must not reach it.
    EXPECT_EQ(last.begin().fragment().charFormat().fontWeight(), QFont::Normal);
    // The extractor hides the tags as well.
    EXPECT_EQ(RtfToPlainText(rtf).count(u'<'), 0);
}
