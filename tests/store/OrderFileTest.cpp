#include "OrderFile.h"
#include "BomBytes.h"
#include "ChapterTable.h"
#include "StoreFixture.h"
#include "StoreLayout.h"

#include <gtest/gtest.h>

TEST(OrderFile, LineToPathFollowsTheSeparatorsAndRefusesEscapes) {
    const QString dir = QStringLiteral("/base/Carnet/");
    struct Case {
        const char* line;
        const char* path; // empty: no path
    } cases[] = {
        {"Chapitre 1;Note 1;.rtf", "/base/Carnet/Chapitre 1/Note 1.rtf"},
        {"C;N;.cry;x", "/base/Carnet/C/N.cryx"}, // later ';' are removed
        {"C;N", "/base/Carnet/C/N"},
        {"Sans point-virgule", ""},
        {";N;.rtf", ""},   // no chapter
        {"..;N;.rtf", ""}, // parent folder
        {".;N;.rtf", ""},
        {"C;..;", ""},
        {"../../etc;passwd;", ""}, // separator in the chapter
        {"C;../../x;.rtf", ""},    // separator in the note
        {"C;sous\\n;.rtf", ""},    // Windows separator
        {"C:;N;.rtf", ""},         // drive
        {"C;/abs;.rtf", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OrderLineToPath(dir, QString::fromUtf8(c.line)), QString::fromUtf8(c.path))
            << c.line;
}

TEST(OrderFile, ChapterTestIsExactAndNeedsTheSemicolon) {
    EXPECT_TRUE(LineIsInChapter(QStringLiteral("Chap;N;.rtf"), QStringLiteral("Chap")));
    EXPECT_FALSE(LineIsInChapter(QStringLiteral("chap;N;.rtf"), QStringLiteral("Chap")));
    EXPECT_FALSE(LineIsInChapter(QStringLiteral("Chapitre;N;.rtf"), QStringLiteral("Chap")));
    EXPECT_FALSE(LineIsInChapter(QStringLiteral("Chap"), QStringLiteral("Chap")));
    EXPECT_EQ(LineWithChapter(QStringLiteral("Old;N;.rtf"), QStringLiteral("New")),
              QStringLiteral("New;N;.rtf"));
}

TEST(OrderFile, FindsTheExactLineBeforeOneDifferingByCase) {
    const QStringList lines{OrderHeader, QStringLiteral("C;note;.rtf"),
                            QStringLiteral("C;Note;.rtf")};
    EXPECT_EQ(FindOrderLine(lines, QStringLiteral("C;Note;.rtf")), 2);
    EXPECT_EQ(FindOrderLine(lines, QStringLiteral("c;NOTE;.RTF")), 1);
    EXPECT_EQ(FindOrderLine(lines, QStringLiteral("Book;Page;Ext")), -1); // header never
}

using OrderFileDisk = StoreFixture;

TEST_F(OrderFileDisk, NoteFileLineAndCrLfWriting) {
    const TNotebookRef nb = makeNotebook(QStringLiteral("Carnet"), {});
    const QString file = put(nb, QStringLiteral("Été/Idée du jour.RTF"));
    EXPECT_EQ(NoteFileOrderLine(file), QStringLiteral("Été;Idée du jour;.rtf"));
    ASSERT_TRUE(WriteOrderLines(nb.OrderFile(), {OrderHeader, QStringLiteral("Été;Idée;.rtf")}));
    // Windows-1252 when every character fits, CR LF line ends.
    EXPECT_EQ(TestHome::readFile(nb.OrderFile()), QByteArray("Book;Page;Ext\r\n\xc9t\xe9;Id\xe9"
                                                             "e;.rtf\r\n"));
}

TEST_F(OrderFileDisk, ReadsAWindows1252OrderFileAndAnySpellingOfBksTxt) {
    const TNotebookRef nb = makeNotebook(QStringLiteral("Carnet"), {}, false);
    put(nb, QStringLiteral("BKS.TXT"),
        TestHome::readFile(TestHome::dataPath(QStringLiteral("store/Bks-cp1252.txt"))));
    EXPECT_TRUE(nb.OrderFile().endsWith(QStringLiteral("/BKS.TXT")));
    QStringList lines;
    ASSERT_TRUE(ReadOrderLines(nb.OrderFile(), lines));
    EXPECT_EQ(lines, (QStringList{OrderHeader, QStringLiteral("Idées;Café crème;.rtf"),
                                  QStringLiteral("Idées;Été € la plage;.rtf")}));
}

TEST_F(OrderFileDisk, ReadsUnicodeOrderFilesByTheirByteOrderMark) {
    const QStringList notes{QStringLiteral("Idées;Café crème;.rtf"),
                            QStringLiteral("Ωmega;Été € la plage;.rtf")};
    const QString text = (QStringList{OrderHeader} + notes).join(QStringLiteral("\r\n")) + "\r\n";
    const struct {
        const char* what;
        QStringConverter::Encoding encoding;
    } cases[] = {
        {"UTF-16LE", QStringConverter::Utf16LE},
        {"UTF-16BE", QStringConverter::Utf16BE},
        {"UTF-8", QStringConverter::Utf8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TNotebookRef nb = makeNotebook(QString::fromLatin1(c.what), notes, false);
        put(nb, QStringLiteral("Bks.txt"), BomBytes(c.encoding, text));
        QStringList lines;
        ASSERT_TRUE(ReadOrderLines(nb.OrderFile(), lines));
        EXPECT_EQ(lines, QStringList{OrderHeader} + notes);
        // As a table, every line names its note file: none is dropped as missing.
        TLuMemTable table = MakeChapterTable();
        const TChapterTableLoad load = LoadChapterTable(table, nb.Dir, nb.OrderFile(), false);
        EXPECT_TRUE(load.ReadOk);
        EXPECT_EQ(load.Dropped, 0);
        ASSERT_EQ(table.RecordCount(), 2);
        EXPECT_EQ(table.Value(1, BkBook), QStringLiteral("Ωmega"));
    }
}

TEST_F(OrderFileDisk, FlagsAreFoundAndClearedInEverySpelling) {
    const TNotebookRef nb = makeNotebook(QStringLiteral("Carnet"), {});
    EXPECT_FALSE(nb.Protected());
    put(nb, QStringLiteral("bkp.txt"));
    EXPECT_TRUE(nb.Protected());
    put(nb, QStringLiteral("Bkp.Txt"));
    EXPECT_TRUE(ClearFlag(nb.Dir, ProtectionMarkerName));
    EXPECT_FALSE(nb.Protected());
    EXPECT_FALSE(exists(nb, QStringLiteral("bkp.txt")));
    EXPECT_TRUE(SetFlag(nb.Dir, DescendingFlagName));
    EXPECT_TRUE(nb.Descending());
    EXPECT_EQ(TestHome::readFile(nb.Dir + DescendingFlagName), QByteArray()); // empty file
}
