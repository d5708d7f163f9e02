#include "ChapterTable.h"
#include "StoreFixture.h"
#include "StoreLayout.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using ChapterTableTest = StoreFixture;

namespace {
QStringList rows(const TLuMemTable& t) {
    QStringList out;
    for (int r = 0; r < t.RecordCount(); ++r)
        out.append(t.Values(r).join(u';'));
    return out;
}

// Chapters and notes in display order, e.g. "B: b1 b2 | A: a1".
QString shown(const TLuMemTable& t, bool descending) {
    QStringList groups;
    const TNoteTree tree(t, descending);
    for (const TNoteTree::Group& g : tree.Groups()) {
        QStringList notes;
        for (int row : g.Rows)
            notes.append(t.Value(row, BkPageField));
        groups.append(g.Chapter + QStringLiteral(": ") + notes.join(u' '));
    }
    return groups.join(QStringLiteral(" | "));
}
} // namespace

TEST_F(ChapterTableTest, LoadDropsMissingAndHostileLinesAndRewritesTheOrderFile) {
    const TNotebookRef nb = makeNotebook(
        QStringLiteral("Carnet"), {QStringLiteral("A;a1;.rtf"), QStringLiteral("B;b1;.cry")});
    // A neighbour notebook whose files a hostile line would reach.
    makeNotebook(QStringLiteral("Autre"), {QStringLiteral("X;secret;.rtf")});
    ASSERT_TRUE(WriteOrderLines(nb.OrderFile(), {OrderHeader, QStringLiteral("A;a1;.rtf"),
                                                 QStringLiteral("A;absente;.rtf"),
                                                 QStringLiteral("..;Autre/X/secret;.rtf"),
                                                 QStringLiteral("../Autre/X;secret;.rtf"),
                                                 QString(), QStringLiteral("B;b1;.cry")}));
    TLuMemTable t = MakeChapterTable();
    const TChapterTableLoad load = LoadChapterTable(t, nb.Dir, nb.OrderFile());
    EXPECT_TRUE(load.ReadOk);
    EXPECT_TRUE(load.HasCry);
    EXPECT_EQ(load.Dropped, 4);
    EXPECT_TRUE(load.Rewritten);
    EXPECT_EQ(rows(t), (QStringList{"A;a1;.rtf", "B;b1;.cry"}));
    EXPECT_EQ(t.Recid(1), 6); // records keep the numbers of their lines
    EXPECT_EQ(noteLines(nb), (QStringList{"A;a1;.rtf", "B;b1;.cry"}));
}

TEST_F(ChapterTableTest, EmptyAndMissingOrderFilesGiveAnEmptyTable) {
    const TNotebookRef nb = makeNotebook(QStringLiteral("Vide"), {}, false);
    put(nb, QStringLiteral("A/sur disque.rtf"));
    TLuMemTable t = MakeChapterTable();
    EXPECT_TRUE(LoadChapterTable(t, nb.Dir, nb.OrderFile()).ReadOk);
    EXPECT_TRUE(t.IsEmpty());
    EXPECT_FALSE(exists(nb, QStringLiteral("Bks.txt"))); // nothing dropped, nothing written
    ASSERT_TRUE(WriteOrderLines(nb.OrderFile(), {OrderHeader}));
    const TChapterTableLoad load = LoadChapterTable(t, nb.Dir, nb.OrderFile());
    EXPECT_TRUE(t.IsEmpty());
    EXPECT_FALSE(load.Rewritten);
    EXPECT_TRUE(TNoteTree(t, false).IsEmpty());
}

TEST_F(ChapterTableTest, AccentedWindows1252LinesLoad) {
    const TNotebookRef nb = makeNotebook(QStringLiteral("Carnet"), {}, false);
    put(nb, QStringLiteral("Bks.txt"),
        TestHome::readFile(TestHome::dataPath(QStringLiteral("store/Bks-cp1252.txt"))));
    put(nb, QStringLiteral("Idées/Café crème.rtf"));
    put(nb, QStringLiteral("Idées/Été € la plage.rtf"));
    TLuMemTable t = MakeChapterTable();
    EXPECT_EQ(LoadChapterTable(t, nb.Dir, nb.OrderFile()).Dropped, 0);
    EXPECT_EQ(rows(t), (QStringList{"Idées;Café crème;.rtf", "Idées;Été € la plage;.rtf"}));
    EXPECT_EQ(NoteFilePath(nb.Dir, t, 1), nb.Dir + QStringLiteral("Idées/Été € la plage.rtf"));
}

TEST(ChapterTable, LocateNoteUsesTheGivenKeysWithoutRegardToCase) {
    TLuMemTable t = MakeChapterTable();
    t.Append({"Chap", "Note", ".rtf"});
    t.Append({"Chap", "Note", ".cry"});
    t.Append({"Autre", "Note", ".rtf"});
    EXPECT_EQ(LocateNote(t, "chap", "NOTE", ".CRY"), 2);
    EXPECT_EQ(LocateNote(t, "CHAP", "note"), 1);
    EXPECT_EQ(LocateNote(t, "autre"), 3);
    EXPECT_EQ(LocateNote(t, "Chap", "Absente", ".rtf"), -1);
    EXPECT_EQ(LocateNote(t, ""), -1);
    EXPECT_TRUE(ChapterHasCry(t, "Chap"));
    EXPECT_FALSE(ChapterHasCry(t, "Autre"));
    EXPECT_EQ(NoteFilePath("/n/", t, 0), QStringLiteral("/n/Chap/Note.rtf"));
    t.SetValue(0, BkPageField, " ");
    EXPECT_EQ(NoteFilePath("/n/", t, 0), QString()); // blank note name
}

TEST(ChapterTable, ChaptersByNameBothWaysNotesInOrderFileOrder) {
    TLuMemTable t = MakeChapterTable();
    for (const char* line : {"beta;b2;.rtf", "Alpha;a1;.rtf", "beta;b1;.rtf", "Été;e1;.rtf",
                             "Alpha;a2;.rtf", "zoo;z1;.rtf"})
        t.Append(QString::fromUtf8(line).split(u';'));
    EXPECT_EQ(shown(t, false), QStringLiteral("Alpha: a1 a2 | beta: b2 b1 | Été: e1 | zoo: z1"));
    EXPECT_EQ(shown(t, true), QStringLiteral("zoo: z1 | Été: e1 | beta: b2 b1 | Alpha: a1 a2"));
    const TNoteTree tree(t, false);
    EXPECT_EQ(tree.ChapterCount(), 4);
    EXPECT_EQ(tree.NextNote(4), 0);      // a2 -> first note of beta (b2)
    EXPECT_EQ(tree.PreviousNote(0), 4);  // b2 -> last note of Alpha (a2)
    EXPECT_EQ(tree.PreviousNote(1), -1); // a1: first of the tree
    EXPECT_EQ(tree.NextNote(5), -1);     // z1: last of the tree
    EXPECT_EQ(tree.FirstNoteOfNextChapter(QStringLiteral("Été")), 5);
    EXPECT_EQ(tree.FirstNoteOfNextChapter(QStringLiteral("zoo")), -1);
}

TEST_F(ChapterTableTest, StartRowFollowsTheFlagsTheDefaultNoteAndThePassword) {
    const TNotebookRef nb = makeNotebook(
        QStringLiteral("Carnet"),
        {QStringLiteral("B;b1;.cry"), QStringLiteral("A;a1;.rtf"), QStringLiteral("A;a2;.rtf"),
         QStringLiteral("C;c1;.rtf"), QStringLiteral("C;c2;.cry"), QStringLiteral("D;d1;.cry")});
    TLuMemTable t = MakeChapterTable();
    LoadChapterTable(t, nb.Dir, nb.OrderFile());
    struct Case {
        const char* what;
        bool startEnd, descending;
        TNoteKey defNote;
        bool password;
        int scope;
        bool chapterRow;
        const char* chapter;
        int recid;
    } cases[] = {
        {"first note", false, false, {}, false, 0, false, "A", 2},
        {"default note", false, false, {"A", "a2", ".rtf"}, true, 0, false, "A", 3},
        {"default note in another chapter",
         false,
         false,
         {"C", "c1", ".rtf"},
         true,
         0,
         false,
         "C",
         4},
        {"default note missing", false, false, {"A", "absente", ".rtf"}, false, 0, false, "A", 2},
        {"default note outside",
         false,
         false,
         {"..", "Carnet/A/a2", ".rtf"},
         false,
         0,
         false,
         "A",
         2},
        {"protected default, locked", false, false, {"B", "b1", ".cry"}, true, 1, false, "A", 2},
        {"protected default, open", false, false, {"B", "b1", ".cry"}, true, 2, false, "B", 1},
        {"descending, first is protected", false, true, {}, true, 0, true, "D", -1},
        {"descending, no password", false, true, {}, false, 0, false, "D", 6},
        {"last note protected", true, false, {}, true, 1, true, "D", -1},
        {"last note, scope notebook", true, false, {}, true, 2, false, "D", 6},
        {"last note, descending", true, true, {"A", "a2", ".rtf"}, true, 0, false, "A", 3},
    };
    for (const Case& c : cases) {
        c.startEnd ? SetFlag(nb.Dir, LastNoteFlagName) : ClearFlag(nb.Dir, LastNoteFlagName);
        c.descending ? SetFlag(nb.Dir, DescendingFlagName) : ClearFlag(nb.Dir, DescendingFlagName);
        const TStartRow s = StartRow(t, nb.Dir, c.defNote, c.password, c.scope);
        EXPECT_TRUE(s.Valid) << c.what;
        EXPECT_EQ(s.ChapterRow, c.chapterRow) << c.what;
        EXPECT_EQ(s.Chapter, QString::fromUtf8(c.chapter)) << c.what;
        EXPECT_EQ(s.Recid, c.recid) << c.what;
    }
    EXPECT_FALSE(StartRow(MakeChapterTable(), nb.Dir, {}, false, 0).Valid);
}

TEST_F(ChapterTableTest, PathsLongerThan255CharactersAreHeldInFull) {
    const QString chapter = QString(120, u'c') + QStringLiteral(" é");
    const QString note = QString(200, u'n');
    const TNotebookRef nb = makeNotebook(QString(100, u'b'), {chapter + ";" + note + ";.rtf"});
    TLuMemTable t = MakeChapterTable();
    EXPECT_EQ(LoadChapterTable(t, nb.Dir, nb.OrderFile()).Dropped, 0);
    const QString path = NoteFilePath(nb.Dir, t, 0);
    EXPECT_GT(path.size(), 400);
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_EQ(t.Value(0, BkPageField), note);
}
