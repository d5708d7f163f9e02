#include "NoteOps.h"
#include "CryCodec.h"
#include "StoreFixture.h"
#include "StoreLayout.h"

#include <QDir>
#include <gtest/gtest.h>

using NoteOpsTest = StoreFixture;

TEST_F(NoteOpsTest, NewNoteGoesToTheEndOfItsChapterUnderAFreeName) {
    const TNotebookRef nb = makeNotebook("Carnet", {"A;a;.rtf", "B;b;.rtf"});
    TStoreResult r = CreateNote(nb, "A", "n");
    EXPECT_EQ(noteLines(nb), (QStringList{"A;a;.rtf", "B;b;.rtf", "A;n;.rtf"}));
    // A chapter typed in another case goes into the existing folder.
    r = CreateNote(nb, "b", "A");
    EXPECT_EQ(r.Focus, (TNoteKey{"B", "A", ".rtf"}));
    // A taken name (here by the other note extension) gets a copy name.
    put(nb, "A/x.cry");
    r = CreateNote(nb, "A", "x");
    EXPECT_EQ(r.Note, QStringLiteral("x - Copie"));
    EXPECT_TRUE(exists(nb, "A/x.cry"));
}

TEST_F(NoteOpsTest, InsertBeforeTheFirstNoteOrAtTheEndOfAnotherChapter) {
    const TNotebookRef nb = makeNotebook("Carnet", {"A;a1;.rtf", "B;b1;.rtf", "A;a2;.rtf"});
    TStoreResult r = InsertNoteBefore(nb, {"A", "a1", ".rtf"}, "A", "avant");
    ASSERT_TRUE(r.Ok);
    EXPECT_EQ(r.Focus, (TNoteKey{"A", "avant", ".rtf"}));
    EXPECT_EQ(noteLines(nb), (QStringList{"A;avant;.rtf", "A;a1;.rtf", "B;b1;.rtf", "A;a2;.rtf"}));
    r = InsertNoteBefore(nb, {"A", "a2", ".rtf"}, "A", "milieu");
    EXPECT_EQ(noteLines(nb).mid(3), (QStringList{"A;milieu;.rtf", "A;a2;.rtf"}));
    r = InsertNoteBefore(nb, {"A", "a1", ".rtf"}, "Neuf", "n");
    EXPECT_EQ(noteLines(nb).last(), QStringLiteral("Neuf;n;.rtf"));
}

TEST_F(NoteOpsTest, RenameKeepsThePlace) {
    const TNotebookRef nb = makeNotebook("Carnet", {"A;a;.rtf", "A;b;.cry", "A;c;.rtf"});
    TStoreResult r = RenameNote(nb, {"A", "b", ".cry"}, "Bé");
    ASSERT_TRUE(r.Ok);
    EXPECT_EQ(noteLines(nb), (QStringList{"A;a;.rtf", "A;Bé;.cry", "A;c;.rtf"}));
    r = RenameNote(nb, {"A", "Bé", ".cry"}, "C"); // c.rtf exists, without regard to case
    EXPECT_EQ(r.Note, QStringLiteral("C - Copie"));
    EXPECT_TRUE(exists(nb, "A/C - Copie.cry"));
}

TEST_F(NoteOpsTest, DeleteTrashesTheNoteAndAnEmptiedChapter) {
    const TNotebookRef nb = makeNotebook("Carnet", {"A;a1;.rtf", "A;a2;.rtf", "B;b;.rtf"});
    TStoreResult r = DeleteNote(nb, {"A", "a1", ".rtf"});
    EXPECT_EQ(r.Focus, (TNoteKey{"A", "a2", ".rtf"}));
    EXPECT_TRUE(trashed().contains("a1.rtf"));
    r = DeleteNote(nb, {"B", "b", ".rtf"}); // last of the tree: the previous one
    EXPECT_EQ(r.Focus, (TNoteKey{"A", "a2", ".rtf"}));
    EXPECT_FALSE(QDir(nb.Dir + "B").exists());
    r = DeleteNote(nb, {"A", "a2", ".rtf"});
    EXPECT_TRUE(r.NotebookEmpty);
    EXPECT_EQ(noteLines(nb), QStringList());
    EXPECT_TRUE(QDir(nb.Dir).exists());
}

TEST_F(NoteOpsTest, DropMovesLinesAndFilesAsTheDisplayOrderSays) {
    const QStringList start{"A;a1;.rtf", "A;a2;.rtf", "A;a3;.rtf", "B;b1;.rtf", "B;b2;.rtf"};
    struct Case {
        const char* what;
        bool descending;
        TNoteKey source, target;
        QStringList lines;
    } cases[] = {
        {"down within",
         false,
         {"A", "a1", ".rtf"},
         {"A", "a3", ".rtf"},
         {"A;a2;.rtf", "A;a3;.rtf", "A;a1;.rtf", "B;b1;.rtf", "B;b2;.rtf"}},
        {"up within",
         false,
         {"A", "a3", ".rtf"},
         {"A", "a1", ".rtf"},
         {"A;a3;.rtf", "A;a1;.rtf", "A;a2;.rtf", "B;b1;.rtf", "B;b2;.rtf"}},
        {"into the next chapter",
         false,
         {"A", "a2", ".rtf"},
         {"B", "b2", ".rtf"},
         {"A;a1;.rtf", "A;a3;.rtf", "B;b1;.rtf", "B;a2;.rtf", "B;b2;.rtf"}},
        {"into the previous chapter",
         false,
         {"B", "b2", ".rtf"},
         {"A", "a1", ".rtf"},
         {"A;a1;.rtf", "A;b2;.rtf", "A;a2;.rtf", "A;a3;.rtf", "B;b1;.rtf"}},
        {"onto a chapter row",
         false,
         {"A", "a3", ".rtf"},
         {"B", "", ""},
         {"A;a1;.rtf", "A;a2;.rtf", "B;a3;.rtf", "B;b1;.rtf", "B;b2;.rtf"}},
        {"descending, across",
         true,
         {"B", "b1", ".rtf"},
         {"A", "a2", ".rtf"},
         {"A;a1;.rtf", "A;b1;.rtf", "A;a2;.rtf", "A;a3;.rtf", "B;b2;.rtf"}},
    };
    for (const Case& c : cases) {
        const TNotebookRef nb = makeNotebook(QString::fromUtf8(c.what), start);
        if (c.descending) {
            ASSERT_TRUE(SetFlag(nb.Dir, DescendingFlagName));
        }
        const TStoreResult r = DropNote(nb, c.source, c.target);
        EXPECT_TRUE(r.Ok) << c.what;
        EXPECT_EQ(noteLines(nb), c.lines) << c.what;
        const QString book = c.target.Book;
        EXPECT_EQ(r.Focus, (TNoteKey{book, c.source.Page, ".rtf"})) << c.what;
        EXPECT_TRUE(exists(nb, book + "/" + c.source.Page + ".rtf")) << c.what;
    }
}

TEST_F(NoteOpsTest, UpAndDownCrossChaptersAndStopAtTheEnds) {
    const TNotebookRef nb =
        makeNotebook("Carnet", {"A;a1;.rtf", "A;a2;.rtf", "B;b1;.rtf", "B;b2;.rtf"});
    TStoreResult r = MoveNoteDown(nb, {"A", "a2", ".rtf"}); // becomes B's first note
    EXPECT_EQ(r.Focus, (TNoteKey{"B", "a2", ".rtf"}));
    EXPECT_EQ(noteLines(nb), (QStringList{"A;a1;.rtf", "B;a2;.rtf", "B;b1;.rtf", "B;b2;.rtf"}));
    EXPECT_TRUE(exists(nb, "B/a2.rtf"));
    r = MoveNoteUp(nb, {"B", "a2", ".rtf"}); // back: A's last note
    EXPECT_EQ(noteLines(nb), (QStringList{"A;a1;.rtf", "A;a2;.rtf", "B;b1;.rtf", "B;b2;.rtf"}));
    EXPECT_FALSE(MoveNoteUp(nb, {"A", "a1", ".rtf"}).Ok);
    EXPECT_FALSE(MoveNoteDown(nb, {"B", "b2", ".rtf"}).Ok);

    // The last note of a chapter leaves an empty folder behind: it goes.
    r = MoveNoteUp(nb, {"B", "b1", ".rtf"});
    r = MoveNoteUp(nb, {"B", "b2", ".rtf"});
    EXPECT_EQ(noteLines(nb), (QStringList{"A;a1;.rtf", "A;a2;.rtf", "A;b1;.rtf", "A;b2;.rtf"}));
    EXPECT_FALSE(QDir(nb.Dir + "B").exists());
}

TEST_F(NoteOpsTest, MoveToChapterKeepsTheLineAndTakesACopyName) {
    const TNotebookRef nb = makeNotebook("Carnet", {"A;n;.rtf", "B;n;.rtf", "A;x;.rtf"});
    const TStoreResult r = MoveNoteToChapter(nb, {"A", "n", ".rtf"}, "B");
    EXPECT_EQ(r.Focus, (TNoteKey{"B", "n - Copie", ".rtf"}));
    EXPECT_EQ(noteLines(nb), (QStringList{"B;n - Copie;.rtf", "B;n;.rtf", "A;x;.rtf"}));
    EXPECT_EQ(TestHome::readFile(nb.Dir + "B/n - Copie.rtf"), QByteArray("A;n;.rtf"));
    MoveNoteToChapter(nb, {"A", "x", ".rtf"}, "Nouveau");
    EXPECT_FALSE(QDir(nb.Dir + "A").exists());
    EXPECT_TRUE(exists(nb, "Nouveau/x.rtf"));
}

TEST_F(NoteOpsTest, MoveToAProtectedNotebookEncodesAndUpdatesBothOrderFiles) {
    const TNotebookRef nb = makeNotebook("Carnet", {"A;n;.rtf", "B;b;.rtf"});
    const TNotebookRef target = makeNotebook("Secret", {"C;n;.cry"});
    put(target, "Bkp.Txt");
    TStoreResult r = MoveNoteToNotebook(nb, {"A", "n", ".rtf"}, "Secret", "C");
    ASSERT_TRUE(r.Ok) << r.Error.toStdString();
    EXPECT_EQ(r.Note, QStringLiteral("n - Copie"));
    EXPECT_EQ(noteLines(target), (QStringList{"C;n;.cry", "C;n - Copie;.cry"}));
    EXPECT_EQ(TestHome::readFile(target.Dir + "C/n - Copie.cry"), CryEncode("A;n;.rtf"));
    EXPECT_EQ(noteLines(nb), QStringList{"B;b;.rtf"});
    EXPECT_FALSE(QDir(nb.Dir + "A").exists());
    EXPECT_EQ(r.Focus, (TNoteKey{"B", "b", ".rtf"}));

    // Into a notebook without order file, a new chapter; the last note leaves.
    makeNotebook("Neuf", {}, false);
    r = MoveNoteToNotebook(nb, {"B", "b", ".rtf"}, "Neuf", "Arrivées");
    EXPECT_TRUE(r.NotebookEmpty);
    EXPECT_EQ(noteLines(TNotebookRef::Named("Neuf")), QStringList{"Arrivées;b;.rtf"});
}

TEST_F(NoteOpsTest, SortPutsTheChapterAtTheEndInEitherOrder) {
    const TNotebookRef nb =
        makeNotebook("Carnet", {"A;été;.rtf", "B;x;.rtf", "A;Zèbre;.rtf", "A;abeille;.cry"});
    SortChapterNotes(nb, "A", false);
    EXPECT_EQ(noteLines(nb),
              (QStringList{"B;x;.rtf", "A;abeille;.cry", "A;été;.rtf", "A;Zèbre;.rtf"}));
    SortChapterNotes(nb, "A", true);
    EXPECT_EQ(noteLines(nb),
              (QStringList{"B;x;.rtf", "A;Zèbre;.rtf", "A;été;.rtf", "A;abeille;.cry"}));
}
