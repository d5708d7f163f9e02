// The page loop of printing, checked on the PDF files it writes: margins, header, footer,
#include <QRegularExpression>
// orientation and the page counter of each note.
#include "NotePrint.h"
#include "PdfProbe.h"
#include "Settings.h"
#include "TestHome.h"

#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {
// PDF positions below are in points, 72 to the inch.
constexpr double Inch = 72; // points
// A fixed date so the printed date text can be compared exactly.
const QDate Today(2026, 12, 7);
const TPrintHeader Header{QStringLiteral("Carnet"), QStringLiteral("Voyages"),
                          QStringLiteral("Lisbonne")};

// Lines "LigneN" (N from 1), one paragraph each.
std::unique_ptr<QTextDocument> Lines(int count, const QString& word = QStringLiteral("Ligne")) {
    auto doc = std::make_unique<QTextDocument>();
    QTextCursor cursor(doc.get());
    for (int i = 1; i <= count; ++i) {
        // A block is inserted before every line but the first, so there are exactly count
        // paragraphs and no empty one.
        if (i > 1) cursor.insertBlock();
        cursor.insertText(word + QString::number(i));
    }
    return doc;
}

// Prints each document as one note into File.
void Print(const QString& file, const TPrintOptions& options,
           const QList<const QTextDocument*>& notes) {
    QPdfWriter writer(file);
    // Finish is called before the writer goes out of scope and before the file is read by the
    // probes.
    TNotePrinter printer(writer, options, Today);
    ASSERT_TRUE(printer.IsActive());
    for (const QTextDocument* doc : notes)
        printer.PrintNote(*doc, Header);
    ASSERT_TRUE(printer.Finish());
}

// Only words starting with prefix are kept, which leaves out the header and footer words on that
// page.
QList<TPdfWord> BodyWords(const QList<TPdfWord>& words, int page,
                          const QString& prefix = QStringLiteral("Ligne")) {
    QList<TPdfWord> body;
    for (const TPdfWord& w : words)
        if (w.Page == page && w.Text.startsWith(prefix)) body << w;
    return body;
}
} // namespace

TEST(NotePrintTest, HeaderFooterAndMarginsFollowTheOptions) {
    struct Case {
        const char* name;
        TPrintOptions options;
    };
    // The option fields are, in order, Portrait, Titre, Page and Date, as the assertions below
    // read them.
    const Case cases[] = {
        {"all on", {true, true, true, true}},
        {"all off", {true, false, false, false}},
        {"header only", {true, true, false, false}},
        {"page number only", {true, false, true, false}},
        {"date only, landscape", {false, false, false, true}},
    };
    QTemporaryDir dir;
    // 120 lines need more than one page in every case, which the test asserts before measuring
    // page 1.
    const auto doc = Lines(120);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".pdf"));
        Print(file, c.options, {doc.get()});
        ASSERT_GT(PdfPages(file), 1);
        const QSizeF size = PdfPageSize(file);
        EXPECT_EQ(size.width() < size.height(), c.options.Portrait);

        const QString page1 = PdfPageText(file, 1);
        EXPECT_EQ(page1.contains(u"Carnet : Voyages / Lisbonne"), c.options.Titre);
        EXPECT_EQ(page1.contains(u"Page 1"), c.options.Page);
        EXPECT_EQ(page1.contains(u"lundi 07 décembre 2026"), c.options.Date);

        // The text starts at the top margin, fills the page down to the bottom margin, and
        // starts at the left margin.
        const QList<TPdfWord> body = BodyWords(PdfWords(file), 1);
        ASSERT_FALSE(body.isEmpty());
        // The top margin is 2 inches with a header, else 0.8; the bottom is 2 inches when a page
        // number or date is printed, else 0.8. With everything off the first line starts near 0.8
        // * 72 = 57.6 points.
        const double top = (c.options.Titre ? 2.0 : 0.8) * Inch;
        const double bottom =
            size.height() - ((c.options.Page || c.options.Date) ? 2.0 : 0.8) * Inch;
        EXPECT_EQ(body.first().Text, u"Ligne1");
        EXPECT_NEAR(body.first().YMin, top, 6);
        EXPECT_NEAR(body.first().XMin, Inch, 2);
        EXPECT_LE(body.last().YMax, bottom);
        EXPECT_GT(body.last().YMax, bottom - 20) << "the page is filled";
    }
}

TEST(NotePrintTest, EachNoteStartsOnANewPageWithItsCounterAtOne) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("notes.pdf"));
    const auto longNote = Lines(150);
    const auto shortNote = Lines(2, QStringLiteral("Court"));
    QPdfWriter writer(file);
    TNotePrinter printer(writer, {}, Today);
    // PrintNote returns the pages the note used and Pages() the running total: the long note twice
    // and the short one once make 2 * first + 1.
    const int first = printer.PrintNote(*longNote, Header);
    EXPECT_EQ(printer.PrintNote(*shortNote, Header), 1);
    EXPECT_EQ(printer.PrintNote(*longNote, Header), first);
    EXPECT_EQ(printer.Pages(), 2 * first + 1);
    ASSERT_TRUE(printer.Finish());

    ASSERT_GE(first, 2);
    ASSERT_EQ(PdfPages(file), 2 * first + 1);
    QStringList counters;
    for (int page = 1; page <= PdfPages(file); ++page) {
        const QString text = PdfPageText(file, page);
        const auto m = QRegularExpression(QStringLiteral("Page (\\d+)")).match(text);
        counters << m.captured(1);
        // The short note is alone on the page right after the first long note.
        EXPECT_EQ(text.contains(u"Court1"), page == first + 1) << page;
    }
    int lines = 0;
    for (const TPdfWord& w : PdfWords(file))
        lines += w.Text.startsWith(u"Ligne") ? 1 : 0;
    EXPECT_EQ(lines, 2 * 150) << "each line printed once, none twice across a page break";
    QStringList expected;
    for (int i = 1; i <= first; ++i)
        expected << QString::number(i);
    // Counters restart at 1 for each note: for first = 3 the pages read 1 2 3, then 1, then 1 2 3.
    expected = expected + QStringList{QStringLiteral("1")} + expected;
    EXPECT_EQ(counters, expected);
}

TEST(NotePrintTest, OptionsAreKeptInTheSettings) {
    TestHome home;
    // In a fresh TestHome every option reads as true.
    const TPrintOptions defaults = ReadPrintOptions();
    EXPECT_TRUE(defaults.Portrait && defaults.Titre && defaults.Page && defaults.Date);
    ASSERT_TRUE(WritePrintOptions({false, true, false, true}));
    const TPrintOptions read = ReadPrintOptions();
    EXPECT_FALSE(read.Portrait);
    EXPECT_TRUE(read.Titre);
    EXPECT_FALSE(read.Page);
    EXPECT_TRUE(read.Date);
    // false is written as "0" under PRINT/Portrait.
    EXPECT_EQ(IniReadString(QStringLiteral("PRINT"), QStringLiteral("Portrait")), u"0");
}
