/*
 * Tests note search over a notebook folder on disk. SearchFolder turns a chapter name into a
 * folder, TTextMatcher holds the expression with its case and whole-word options, SearchNotes
 * reads the .rtf notes under the folder, and FoundLine names each hit as "Chapitre : X Note : Y".
 * The fixture writes its files through a TestHome it owns. The cases check several rules: the
 * search sees the text a reader shows and not the RTF source, chapter scope and links are kept to,
 * progress callbacks can stop the search, and hits come back in a fixed order.
 */
#include "NoteSearch.h"
#include "TestHome.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>
#include <utility>

namespace {
// Every note's source holds "Arial", "par" and a font-size control, so a search that found these
// would be reading the RTF source.
QByteArray Rtf(const QByteArray& body) {
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\r\n"
           "\\viewkind4\\uc1\\pard\\f0\\fs20 " +
           body + "\\par\r\n}\r\n";
}

// A small notebook: accents written as escapes, a word split by formatting, a protected
// note, a sub-folder inside a chapter and files that are no notes.
class NoteSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        const struct {
            const char* path;
            QByteArray content;
        } files[] = {
            {"Carnet/Cuisine/Recette.rtf", Rtf("Le ma\\'efs grill\\'e9\\par Pain de mie")},
            {"Carnet/Cuisine/G\xC3\xA2teau.rtf", Rtf("Un g\\'e2teau au ch{\\b oc}olat")},
            {"Carnet/Cuisine/Secret.cry", "e1drsBNpWIEhf9VrvFE9pB=="},
            {"Carnet/Cuisine/Desserts/Tarte.rtf", Rtf("Tarte au chocolat\\par fin")},
            {"Carnet/Jardin/Potager.rtf", Rtf("Tomates, courgettes et MA\\u207?S.")},
            {"Carnet/Jardin/Liste.txt", "chocolat ma\xEFs"},
            {"Carnet/Jardin/Vide.rtf", ""},
            {"Carnet/Jardin/Majuscule.RTF", Rtf("chocolat")},
        };
        for (const auto& f : files)
            home.writeFile(QString::fromUtf8(f.path), f.content);
        // Chapters passed to Search are named relative to this folder.
        notebook = home.path(QStringLiteral("Carnet"));
    }

    // Builds the matcher from the three options and searches the chapter's folder. It returns the
    // found lines in the order hits come back, which the expected lists below spell out.
    QStringList Search(const char* expression, bool caseSensitive = false, bool wholeWords = false,
                       const char* chapter = "") {
        const TTextMatcher matcher({QString::fromUtf8(expression), caseSensitive, wholeWords});
        const auto result =
            SearchNotes(SearchFolder(notebook, QString::fromUtf8(chapter)), matcher);
        QStringList lines;
        for (const TSearchHit& hit : result.Hits)
            lines.append(FoundLine(hit));
        return lines;
    }

    TestHome home;
    QString notebook;
};
} // namespace

TEST_F(NoteSearchTest, FindsWhatTheUserSees) {
    const QString recette = QStringLiteral("Chapitre : Cuisine Note : Recette");
    const QString gateau = QStringLiteral("Chapitre : Cuisine Note : Gâteau");
    const QString tarte = QStringLiteral("Chapitre : Desserts Note : Tarte");
    const QString potager = QStringLiteral("Chapitre : Jardin Note : Potager");
    const struct {
        const char* expression;
        bool caseSensitive;
        bool wholeWords;
        QStringList found;
    } cases[] = {
        {"maïs", false, false, {recette, potager}}, // escapes \'ef and \u207
        {"maïs", true, false, {recette}},
        {"MAÏS", true, true, {potager}},
        {"chocolat", false, false, {gateau, tarte}}, // split by bold; never .cry/.txt/.RTF
        {"pain", false, true, {recette}},            // first word of a paragraph
        {"mie", false, true, {recette}},             // last word of the note
        {"ma", false, true, {}},
        {"grillé pain", false, false, {}}, // a paragraph break is no space
        {"Arial", false, false, {}},       // the rich-text source is not searched
        {"par", false, false, {}},
        {"au ", false, false, {gateau, tarte}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Search(c.expression, c.caseSensitive, c.wholeWords), c.found)
            << c.expression << " case=" << c.caseSensitive << " words=" << c.wholeWords;
}

TEST_F(NoteSearchTest, ChapterScopeIncludesItsSubFolders) {
    // Desserts lies inside Cuisine, so its Tarte counts for the Cuisine chapter and is named by
    // its own folder.
    EXPECT_EQ(
        Search("chocolat", false, false, "Cuisine"),
        (QStringList{"Chapitre : Cuisine Note : Gâteau", "Chapitre : Desserts Note : Tarte"}));
    EXPECT_EQ(Search("chocolat", false, false, "Jardin"), QStringList());
    EXPECT_EQ(Search("tomates", false, false, "Absent"), QStringList());
    // A chapter that climbs out, names itself, nests or is absolute gives an empty folder.
    // Searching with such a chapter finds nothing.
    for (const char* bad : {"..", ".", "../Carnet", "Cuisine/Desserts", "/tmp"})
        EXPECT_TRUE(SearchFolder(notebook, QString::fromUtf8(bad)).isEmpty()) << bad;
    EXPECT_EQ(Search("chocolat", false, false, ".."), QStringList());

    // Links to notes elsewhere are not read, as a chapter or as a note.
    const QString elsewhere = QDir(notebook).absoluteFilePath(QStringLiteral("../Ailleurs"));
    QDir().mkpath(elsewhere);
    const QDir nb(notebook);
    ASSERT_TRUE(QFile::copy(nb.filePath(QStringLiteral("Cuisine/Gâteau.rtf")),
                            elsewhere + QStringLiteral("/Gâteau.rtf")));
    // One link points a chapter at a folder outside the notebook, and one puts a copy of Gâteau
    // among the Jardin notes; the search must follow neither.
    ASSERT_TRUE(QFile::link(elsewhere, nb.filePath(QStringLiteral("Lien"))));
    ASSERT_TRUE(QFile::link(elsewhere + QStringLiteral("/Gâteau.rtf"),
                            nb.filePath(QStringLiteral("Jardin/Copie.rtf"))));
    EXPECT_TRUE(SearchFolder(notebook, QStringLiteral("Lien")).isEmpty());
    EXPECT_EQ(Search("chocolat", false, false, "Jardin"), QStringList());
}

TEST_F(NoteSearchTest, ReportsEachFindAndStopsWhenAsked) {
    const TTextMatcher matcher({QStringLiteral("e"), false, false});
    QStringList reported;
    QList<int> totals;
    TSearchProgress progress;
    progress.OnFound = [&](const TSearchHit& hit) { reported.append(hit.Note); };
    // Stops once two files are done. The total stays at 5 throughout: the five .rtf notes, with
    // the .RTF, .txt and .cry files not counted.
    progress.Continue = [&](int done, int total) {
        totals.append(total);
        return done < 2;
    };
    const TSearchResult result = SearchNotes(SearchFolder(notebook), matcher, progress);
    EXPECT_TRUE(result.Stopped);
    EXPECT_EQ(result.FilesSearched, 2);
    EXPECT_EQ(reported, (QStringList{"Gâteau", "Recette"}));
    EXPECT_EQ(result.Hits.size(), 2);
    EXPECT_EQ(result.Hits[1].Path, home.path(QStringLiteral("Carnet/Cuisine/Recette.rtf")));
    EXPECT_EQ(totals, (QList<int>{5, 5, 5}));

    const TSearchResult all = SearchNotes(SearchFolder(notebook), matcher);
    EXPECT_FALSE(all.Stopped);
    EXPECT_EQ(all.FilesSearched, 5);
    // Vide is the only one of the five notes without an "e", so there are four hits.
    EXPECT_EQ(all.Hits.size(), 4);
    EXPECT_TRUE(
        SearchNotes(notebook, TTextMatcher({QStringLiteral("  "), false, false})).Hits.isEmpty());
}

TEST(NoteSearch, ManyNotesKeepTheirOrderAndStopCleanly) {
    // Enough notes for the work to be shared between threads.
    TestHome home;
    QStringList expected;
    for (int i = 0; i < 600; ++i) {
        const QString chapter = QStringLiteral("Ch%1").arg(i % 3);
        const QString note = QStringLiteral("N%1").arg(i, 3, 10, QLatin1Char('0'));
        // Every seventh note, 86 of the 600, holds "bécasse" written with an \'e9 escape.
        const QByteArray body = i % 7 == 0 ? "une b\\'e9casse ici" : "rien \\'e0 voir";
        home.writeFile(QStringLiteral("Nb/%1/%2.rtf").arg(chapter, note), Rtf(body));
        if (i % 7 == 0) expected.append(note);
    }
    // Hits are expected by chapter and then by name. The zero-padded names sort as their numbers
    // do: N007 is in Ch1 (7 % 3) and comes after every Ch0 hit.
    std::sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
        return std::pair(a.mid(1).toInt() % 3, a) < std::pair(b.mid(1).toInt() % 3, b);
    });
    const TTextMatcher matcher({QStringLiteral("BÉCASSE"), false, true});
    const QString folder = SearchFolder(home.path(QStringLiteral("Nb")));

    QStringList reported;
    TSearchProgress progress;
    progress.OnFound = [&](const TSearchHit& hit) { reported.append(hit.Note); };
    const TSearchResult all = SearchNotes(folder, matcher, progress);
    EXPECT_EQ(all.FilesSearched, 600);
    EXPECT_EQ(reported, expected);

    reported.clear();
    // Stopping after ten reports must leave exactly the first ten hits in order, with no extra
    // hits from work already under way.
    progress.Continue = [&](int, int) { return reported.size() < 10; };
    const TSearchResult stopped = SearchNotes(folder, matcher, progress);
    EXPECT_TRUE(stopped.Stopped);
    EXPECT_EQ(reported, expected.mid(0, 10));
    EXPECT_EQ(stopped.Hits.size(), 10);
}

TEST(NoteSearch, FoundLineNamesTheFolderAndTheNote) {
    const struct {
        const char* path;
        const char* line;
    } cases[] = {
        {"/b/Carnet/Cuisine/Recette.rtf", "Chapitre : Cuisine Note : Recette"},
        {"/b/Carnet/Été 2024/v1.2 résumé.rtf", "Chapitre : Été 2024 Note : v1.2 résumé"},
        {"/b/Carnet/Cuisine/Desserts/Tarte.rtf", "Chapitre : Desserts Note : Tarte"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FoundLine(MakeSearchHit(QString::fromUtf8(c.path))), QString::fromUtf8(c.line))
            << c.path;
}

// The reader grows its buffer for a long note, reads a short note after it whole, and takes a
// pipe named like a note for an empty one instead of waiting on it.
TEST(NoteSearch, LongNotesAndPipesNamedLikeNotes) {
    TestHome home;
    // The only match lies past the first 300 KiB of the note.
    home.writeFile(QStringLiteral("Nb/Ch/Long.rtf"),
                   Rtf(QByteArray(300 * 1024, 'x') + " fin du ma\\'efs"));
    home.writeFile(QStringLiteral("Nb/Ch/Court.rtf"), Rtf("ma\\'efs"));
    const QByteArray pipe = QFile::encodeName(home.path(QStringLiteral("Nb/Ch/Pipe.rtf")));
    // The FIFO has no writer, so a read that waited for data would block. The pipe counts as a
    // searched file (three in all) but gives no hit.
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    const auto result = SearchNotes(SearchFolder(home.path(QStringLiteral("Nb"))),
                                    TTextMatcher({QStringLiteral("MAÏS"), false, true}));
    QStringList notes;
    for (const TSearchHit& hit : result.Hits)
        notes.append(hit.Note);
    EXPECT_EQ(notes, QStringList({QStringLiteral("Court"), QStringLiteral("Long")}));
    EXPECT_EQ(result.FilesSearched, 3);
}
