/*
 * Checks the RTF writer against notes read from fixtures and against documents built in code. Each
 * written output must be 7-bit with CR LF line ends, and writing what was read must give the same
 * bytes again. Content and formatting must survive a write and a read, and characters, pictures
 * and lists must appear in the RTF forms the tests name. Two helpers build documents: one as the
 * editor makes it, and one whose values lie outside what a reader keeps. Each test builds its own
 * documents, so no state passes from one test to another.
 */
#include "Rtf.h"
#include "RtfPicture.h"
#include "RtfTestUtil.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// The tests loop over all three, so every writer check runs against each of these notes.
const QString kFixtures[] = {QStringLiteral("richedit_note.rtf"), QStringLiteral("word_note.rtf"),
                             QStringLiteral("libreoffice_note.rtf")};

// Reads the bytes into a fresh document and writes that document again. Comparing this with a
// later call on its own output shows whether a second round changes anything.
QByteArray written(const QByteArray& rtf) {
    return RtfWrite(*RtfDoc(rtf));
}

// A note as the editor makes it: Qt's own lists, a table, a link, a picture pasted as
// an image, characters from everywhere.
std::unique_ptr<QTextDocument> editorDocument() {
    auto doc = std::make_unique<QTextDocument>();
    QTextCursor c(doc.get());
    QTextCharFormat plain;
    plain.setFontFamilies({QStringLiteral("Arial")});
    plain.setFontPointSize(10);
    // The text mixes code-page characters, one outside the code page, one outside the BMP, the RTF
    // specials {, } and \, a tab, a line separator and a no-break space, so each kind of escape
    // appears.
    c.insertText(QStringLiteral("Été Ω 😀 {accolades} \\ barre\ttab\u2028ligne\u00A0insécable"),
                 plain);
    // Copies plain, then sets every character property the round-trip test looks for; the colour
    // (12, 34, 56) is what appears there as fg=#0c2238.
    QTextCharFormat fancy = plain;
    fancy.setFontWeight(QFont::Bold);
    fancy.setFontItalic(true);
    fancy.setUnderlineStyle(QTextCharFormat::DashUnderline);
    fancy.setFontStrikeOut(true);
    fancy.setForeground(QColor(12, 34, 56));
    fancy.setBackground(QColor(255, 255, 0));
    fancy.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    fancy.setFontCapitalization(QFont::SmallCaps);
    c.insertText(QStringLiteral(" tout"), fancy);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setLeftMargin(30);
    centred.setRightMargin(10);
    centred.setTextIndent(-12);
    centred.setTopMargin(4);
    centred.setBottomMargin(6);
    // Together with the tab at 100, this is what the round-trip test expects to read back as
    // "lh=150/1 tabs=100/1".
    centred.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    centred.setTabPositions({QTextOption::Tab(100, QTextOption::RightTab)});
    c.insertBlock(centred);
    QTextCharFormat link = plain;
    link.setAnchor(true);
    // The backslashes, space and quotes are kept, but after a round trip the quotes come back as
    // %22, which the round-trip test expects.
    link.setAnchorHref(QStringLiteral("file:///C:\\notes\\a \"b\".txt"));
    c.insertText(QStringLiteral("un lien"), link);
    c.insertBlock(QTextBlockFormat());
    // The new list takes the current block. insertBlock() with no format keeps the next block in
    // the list, while insertBlock(QTextBlockFormat()) leaves it. That gives two bullet items and
    // later one roman item, three list blocks in all.
    c.createList(QTextListFormat::ListDisc);
    c.insertText(QStringLiteral("puce"), plain);
    c.insertBlock();
    c.insertText(QStringLiteral("puce 2"), plain);
    c.insertBlock(QTextBlockFormat());
    QTextListFormat roman;
    roman.setStyle(QTextListFormat::ListUpperRoman);
    roman.setNumberSuffix(QStringLiteral(")"));
    c.createList(roman);
    c.insertText(QStringLiteral("premier"), plain);
    c.insertBlock(QTextBlockFormat());
    // The 5x4 pixels are shown at 10x8. The writer has to keep both sizes: picw5 pich4 for the
    // pixels, and picwgoal150 pichgoal120 for 10 and 8 at 15 twips each.
    QImage image(5, 4, QImage::Format_RGB32);
    image.fill(QColor(200, 10, 10));
    doc->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("clipboard:1")), image);
    QTextImageFormat img;
    img.setName(QStringLiteral("clipboard:1"));
    img.setWidth(10);
    img.setHeight(8);
    c.insertImage(img);
    c.insertBlock(QTextBlockFormat());
    // Only two of the four cells get text; the empty cells must still come back for "table 2x2".
    QTextTable* table = c.insertTable(2, 2);
    table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("A1"), plain);
    table->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("B2"), plain);
    // lastCursorPosition lies inside the last cell. NextBlock moves to the block after the table,
    // so the page break and its text go after the table rather than into a cell.
    c = table->lastCursorPosition();
    c.movePosition(QTextCursor::NextBlock);
    QTextBlockFormat pageBreak;
    pageBreak.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    c.setBlockFormat(pageBreak);
    c.insertText(QStringLiteral("nouvelle page"), plain);
    return doc;
}

// Values beyond what a reader keeps: the writer must bound them the same way, or the
// second write would differ from the first.
std::unique_ptr<QTextDocument> extremeDocument() {
    auto doc = std::make_unique<QTextDocument>();
    QTextCursor c(doc.get());
    QTextBlockFormat wild;
    wild.setLeftMargin(-50);
    wild.setTextIndent(-1000);
    wild.setRightMargin(5000);
    wild.setTopMargin(-3);
    wild.setLineHeight(99999, QTextBlockFormat::FixedHeight);
    // Seventy-two tab stops in all, one of them at 0 and one negative.
    QList<QTextOption::Tab> tabs{QTextOption::Tab(0, QTextOption::LeftTab),
                                 QTextOption::Tab(-10, QTextOption::RightTab)};
    for (int i = 1; i <= 70; ++i)
        tabs << QTextOption::Tab(i * 10.0, QTextOption::LeftTab);
    wild.setTabPositions(tabs);
    c.setBlockFormat(wild);
    QTextCharFormat font;
    // The spaces around the family name and the 0.2 point size are both values a reader may not
    // keep as given.
    font.setFontFamilies({QStringLiteral(" Arial ")});
    font.setFontPointSize(0.2);
    c.insertText(QStringLiteral("bornes \uFFFF\uFFFE fin"), font);
    QTextCharFormat nothing = font; // a run of nothing a reader keeps, in a link
    nothing.setFontWeight(QFont::Bold);
    nothing.setAnchor(true);
    nothing.setAnchorHref(QStringLiteral("http://x/"));
    c.insertText(QStringLiteral("\u007F\uFFFF"), nothing);
    QTextCharFormat odd = font; // names and links a reader cannot keep as they are
    odd.setFontFamilies({QStringLiteral("A\u0001rial;")});
    odd.setAnchor(true);
    odd.setAnchorHref(QStringLiteral("\u0001"));
    c.insertText(QStringLiteral(" ancre"), odd);
    QTextImageFormat hollow; // says it keeps a PNG but keeps nothing
    hollow.setName(QStringLiteral("mem:big"));
    // The resource named mem:big is added only after this image is inserted, and the next image
    // uses the same name.
    hollow.setProperty(RtfPictureKind, int(RtfPicture::Png));
    c.insertImage(hollow);
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::blue);
    doc->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("mem:big")), image);
    QTextImageFormat big;
    big.setName(QStringLiteral("mem:big"));
    // A width of 9000 and a height of 0.01 are both far outside ordinary picture sizes.
    big.setWidth(9000);
    big.setHeight(0.01);
    c.insertImage(big);
    c.insertBlock(QTextBlockFormat());
    QTextListFormat tabbed;
    tabbed.setStyle(QTextListFormat::ListDecimal);
    // A tab as the number prefix, which has to survive next to the \tab that follows each list
    // number.
    tabbed.setNumberPrefix(QStringLiteral("\t"));
    c.createList(tabbed);
    c.insertText(QStringLiteral("numéro"));
    c.insertBlock(QTextBlockFormat());
    QTextListFormat wordy; // a number with text around it that no reader keeps in full
    wordy.setStyle(QTextListFormat::ListLowerRoman);
    wordy.setNumberPrefix(QStringLiteral("\u0001("));
    wordy.setNumberSuffix(QString(150, u's'));
    // A negative start number for the list.
    wordy.setProperty(RtfListStart, -5);
    c.createList(wordy);
    c.insertText(QStringLiteral("bavard"));
    c.insertBlock(QTextBlockFormat());
    QTextListFormat unknown;
    // 42 matches none of QTextListFormat's named styles.
    unknown.setStyle(QTextListFormat::Style(42));
    c.createList(unknown);
    c.insertText(QStringLiteral("inconnu"));
    c.insertBlock(QTextBlockFormat());
    QTextTableFormat tf;
    tf.setCellPadding(-3);
    // One width constraint for a table of 70 columns, with a padding below zero.
    tf.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 99999)});
    QTextTable* table = c.insertTable(1, 70, tf);
    // Cell 69 is the last of the 70 columns and cell 63 is the 64th, so text sits at the far end
    // of the wide table.
    table->cellAt(0, 69).firstCursorPosition().insertText(QStringLiteral("dernière"));
    table->cellAt(0, 63).firstCursorPosition().insertText(QStringLiteral("64e"));
    return doc;
}

} // namespace

// Each output must start with the same header, end with "}\r\n" and hold only bytes below 0x80.
// Since it ends with "\r\n", splitting on '\n' leaves an empty last piece. Only the pieces before
// it are checked: each must end in \r, have no other \r and be at most 270 bytes long.
TEST(RtfWrite, OutputIsSevenBitWithCrLfLinesOfReasonableLength) {
    std::vector<QByteArray> outputs;
    for (const QString& f : kFixtures)
        outputs.push_back(written(RtfFixture(f)));
    outputs.push_back(RtfWrite(*editorDocument()));
    QTextDocument longWords; // no space to break at
    // 1200 characters with no space. é and Ω become multi-byte escapes, so the writer has to break
    // lines inside a word to stay within the line length.
    longWords.setPlainText(QString(600, u'x') + QString(300, u'é') + QString(300, u'Ω'));
    outputs.push_back(RtfWrite(longWords));
    for (const QByteArray& out : outputs) {
        EXPECT_TRUE(out.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0"));
        EXPECT_TRUE(out.endsWith("}\r\n"));
        for (char ch : out)
            ASSERT_LT(static_cast<unsigned char>(ch), 0x80);
        const QList<QByteArray> lines = out.split('\n');
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            EXPECT_TRUE(lines[i].endsWith('\r'));
            EXPECT_LE(lines[i].size(), 270);
            EXPECT_FALSE(lines[i].chopped(1).contains('\r'));
        }
    }
}

// Protecting and unprotecting a note goes through read and write: the bytes must not move.
TEST(RtfWrite, WritingWhatWeReadGivesTheSameBytes) {
    std::vector<QByteArray> firsts;
    for (const QString& f : kFixtures)
        firsts.push_back(written(RtfFixture(f)));
    firsts.push_back(RtfWrite(*editorDocument()));
    firsts.push_back(RtfWrite(QTextDocument()));
    firsts.push_back(RtfWrite(*extremeDocument()));
    firsts.push_back(written(RtfWrap(QByteArray(700, 'x') + QByteArray("\\u937 ?").repeated(80))));
    for (const QByteArray& first : firsts) {
        // A third write is compared as well, so the bytes stay the same once a document has gone
        // through one round.
        const QByteArray second = written(first);
        EXPECT_EQ(second.toStdString(), first.toStdString());
        EXPECT_EQ(written(second).toStdString(), first.toStdString());
    }
}

// Odd notes (found by fuzzing) whose document once wrote differently after a second read.
TEST(RtfWrite, OddNotesAreWrittenStably) {
    const QByteArray notes[] = {
        QByteArray("{\\rtf\\sub\\\r"), // an empty subscript paragraph
    };
    for (const QByteArray& note : notes) {
        // The note is not compared with the first write: it has no closing brace and cannot equal
        // the writer's output. Only the second write is held to the first.
        const QByteArray first = written(note);
        EXPECT_EQ(written(first).toStdString(), first.toStdString()) << note.toStdString();
    }
}

// Everything the document holds survives a write and a read.
TEST(RtfWrite, ContentAndFormattingSurviveTheRoundTrip) {
    std::vector<std::unique_ptr<QTextDocument>> docs;
    for (const QString& f : kFixtures)
        docs.push_back(RtfDoc(RtfFixture(f)));
    const auto fromEditor = editorDocument();
    for (const auto& doc : docs) {
        // Fixture documents must give an identical description after a write and a read.
        const auto again = RtfDoc(RtfWrite(*doc));
        EXPECT_EQ(RtfDescribe(*again), RtfDescribe(*doc));
    }
    // What the editor makes comes back as the same text, lists, table and picture.
    const auto again = RtfDoc(RtfWrite(*fromEditor));
    EXPECT_EQ(RtfDocText(*again), RtfDocText(*fromEditor));
    const QString described = RtfDescribe(*again);
    // These are substrings of the description. u=2 is the dash underline and style=-8 the
    // upper-roman list with an empty prefix and a ")" suffix. "image 10x8 kind=1" is the shown
    // size, not the 5x4 pixel size.
    for (const char* expected : {"b=1 i=1 u=2 s=1 v=1 caps=3 fg=#0c2238 bg=#ffff00",
                                 "align=4 l=30 r=10 fi=-12 t=4 b=6 lh=150/1 tabs=100/1",
                                 "href=file:///C:\\notes\\a %22b%22.txt", "style=-1",
                                 "style=-8 '' ')'", "image 10x8 kind=1", "table 2x2", "page=1"})
        EXPECT_TRUE(described.contains(QLatin1String(expected))) << expected << "\n"
                                                                 << qPrintable(described);
}

TEST(RtfWrite, CharactersAreEscapedAsEveryReaderExpects) {
    QTextDocument doc;
    QTextCursor(&doc).insertText(QStringLiteral("é€Ω😀{}\\\tx\u00A0-"));
    const QByteArray out = RtfWrite(doc);
    EXPECT_TRUE(out.contains("\\'e9\\'80\\u937 ?\\u-10179 ?\\u-8704 ?\\{\\}\\\\\\tab x\\~-"))
        << out.constData();
    // Reading the output as plain text must give back exactly the characters inserted.
    EXPECT_EQ(RtfToPlainText(out), doc.toRawText());

    // In a symbol font every character goes as \uN: no reader maps it through the font.
    QTextDocument symbols;
    QTextCharFormat symbol;
    symbol.setFontFamilies({QStringLiteral("Symbol")});
    QTextCursor(&symbols).insertText(QStringLiteral("a α"), symbol);
    const QByteArray sym = RtfWrite(symbols);
    EXPECT_TRUE(sym.contains("\\fcharset2 Symbol;")) << sym.constData();
    EXPECT_TRUE(sym.contains("\\u97 ? \\u945 ?")) << sym.constData();
    EXPECT_EQ(RtfToPlainText(sym), QStringLiteral("a α"));
}

TEST(RtfWrite, EmptyDocumentIsAShortValidNote) {
    // Under 200 bytes, recognised by LooksLikeRtf, and it reads back as one empty block.
    const QByteArray out = RtfWrite(QTextDocument());
    EXPECT_LT(out.size(), 200);
    EXPECT_TRUE(LooksLikeRtf(out));
    QTextDocument doc;
    EXPECT_TRUE(RtfRead(out, doc));
    EXPECT_TRUE(doc.isEmpty());
    EXPECT_EQ(doc.blockCount(), 1);
}

TEST(RtfWrite, PicturesKeepTheirDataAndSize) {
    const QByteArray note = RtfFixture(QStringLiteral("richedit_note.rtf"));
    // The richedit fixture holds two metafiles and a PNG. Their hex data and their pixel and shown
    // sizes must appear unchanged in the output.
    const QByteArray out = written(note);
    // Metafiles go back exactly as they came, the one Qt cannot draw included.
    for (const char* hex : {"0100090000034200000000003000000000000400000003010800050000000c0202",
                            "0100090000031c00000000000700000000000400000003010800050000000c0264"})
        EXPECT_TRUE(out.contains(hex)) << hex;
    EXPECT_TRUE(out.contains("{\\pict\\wmetafile8\\picw106\\pich53\\picwgoal60\\pichgoal30\r\n"));
    EXPECT_TRUE(
        out.contains("{\\pict\\pngblip\\picw4\\pich3\\picwgoal600\\pichgoal450\r\n89504e47"));

    // A picture the editor inserted is written as PNG at its shown size.
    const QByteArray editor = RtfWrite(*editorDocument());
    // picw5 pich4 are the image's pixels; picwgoal150 pichgoal120 are its shown 10x8 at 15 twips
    // each.
    const qsizetype at =
        editor.indexOf("{\\pict\\pngblip\\picw5\\pich4\\picwgoal150\\pichgoal120\r\n");
    ASSERT_GE(at, 0);
    const auto doc = RtfDoc(editor);
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
                QImage img;
                // Each picture read back is decoded from its stored bytes. Pixel (2, 2) lies
                // inside the 5x4 image, so it must have the fill colour.
                img.loadFromData(
                    doc->resource(QTextDocument::ImageResource, QUrl(f.name())).toByteArray());
                EXPECT_EQ(img.pixelColor(2, 2), QColor(200, 10, 10));
            }
}

TEST(RtfWrite, ListsAreWrittenInBothForms) {
    const QByteArray out = RtfWrite(*editorDocument());
    // Word and LibreOffice: list table and \ls; the rich-edit control: {\*\pn}.
    EXPECT_TRUE(out.contains("{\\*\\listtable"));
    EXPECT_TRUE(out.contains("{\\listoverride\\listid1\\listoverridecount0\\ls1}"));
    // The bullet is written as \'b7 in font 1, which the font table declares as Symbol. The same
    // bullet follows in {\*\pn} form for readers that know only that form.
    EXPECT_TRUE(out.contains("\\ls1\\ilvl0{\\listtext\\f1\\'b7\\tab}{\\*"
                             "\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'b7}}"))
        << out.constData();
    EXPECT_TRUE(out.contains(
        "{\\listtext I)\\tab}{\\*\\pn\\pnlvlbody\\pnindent0\\pnstart1\\pnucrm{\\pntxta)}}"));
    EXPECT_TRUE(out.contains("{\\f1\\fnil\\fcharset2 Symbol;}"));
    // The program's own bullets hang by 288 twips: the text stays where it was.
    const auto small =
        RtfDoc(RtfWrap("\\pard{\\*\\pn\\pnlvlblt\\pnf3{\\pntxtb\\'b7}}\\fi-288\\li288 point\\par"));
    // 288 twips at 15 per unit is 19.2. The hanging -288 is absorbed, so the first-line indent
    // reads as 0.
    EXPECT_DOUBLE_EQ(small->begin().blockFormat().leftMargin(), 288 / 15.0);
    EXPECT_DOUBLE_EQ(small->begin().blockFormat().textIndent(), 0);
    // The writer restores the same \fi-288\li288 when it writes the bullet back.
    EXPECT_TRUE(RtfWrite(*small).contains("\\pard\\fi-288\\li288\\ls1"));
    // Read by a reader that knows only the rich-edit form, the bullets are still there.
    QByteArray pnOnly = out;
    // Removing \ls1 and \ls2 leaves only the {\*\pn} groups. Two bullet blocks and one roman block
    // must still be read as list items.
    pnOnly.replace("\\ls1", "").replace("\\ls2", "");
    const auto doc = RtfDoc(pnOnly);
    int items = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        items += b.textList() != nullptr;
    EXPECT_EQ(items, 3);
}
