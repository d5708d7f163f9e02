#include "ChapterOps.h"
#include "CryCodec.h"
#include "StoreFixture.h"
#include "StoreLayout.h"

#include <QDir>
#include <gtest/gtest.h>

using ChapterOpsTest = StoreFixture;

TEST_F(ChapterOpsTest, NewChapterAppendsItsFirstNote) {
    const TNotebookRef nb = makeNotebook("Carnet", {"A;a1;.rtf"});
    TStoreResult r = CreateChapter(nb, "Nouveau", "Première", "{\\rtf1 x}");
    ASSERT_TRUE(r.Ok);
    EXPECT_EQ(r.Focus, (TNoteKey{"Nouveau", "Première", ".rtf"}));
    EXPECT_EQ(noteLines(nb), (QStringList{"A;a1;.rtf", "Nouveau;Première;.rtf"}));
    EXPECT_EQ(TestHome::readFile(nb.Dir + "Nouveau/Première.rtf"), QByteArray("{\\rtf1 x}"));

    const TNotebookRef secret = makeNotebook("Secret", {});
    put(secret, "Bkp.Txt");
    r = CreateChapter(secret, "Idées", "n");
    EXPECT_EQ(noteLines(secret), QStringList{"Idées;n;.cry"});
    EXPECT_EQ(TestHome::readFile(secret.Dir + "Idées/n.cry"), QByteArray());
    EXPECT_FALSE(CreateChapter(nb, "..", "x").Ok);
}

TEST_F(ChapterOpsTest, RenameKeepsTheNotesOrderAndTheShownNote) {
    const TNotebookRef nb =
        makeNotebook("Carnet", {"A;a2;.rtf", "Bb;x;.rtf", "A;a1;.rtf", "A;a3;.cry"});
    const TStoreResult r = RenameChapter(nb, "A", "Zed", {"A", "a1", ".rtf"});
    ASSERT_TRUE(r.Ok);
    EXPECT_EQ(r.Focus, (TNoteKey{"Zed", "a1", ".rtf"}));
    EXPECT_EQ(noteLines(nb),
              (QStringList{"Zed;a2;.rtf", "Bb;x;.rtf", "Zed;a1;.rtf", "Zed;a3;.cry"}));
    EXPECT_TRUE(exists(nb, "Zed/a3.cry"));
    EXPECT_FALSE(QDir(nb.Dir + "A").exists());
    // Onto an existing folder: nothing changes.
    EXPECT_FALSE(RenameChapter(nb, "Zed", "bb").Ok);
    EXPECT_EQ(noteLines(nb).first(), QStringLiteral("Zed;a2;.rtf"));
}

TEST_F(ChapterOpsTest, DeleteSendsTheFolderToTheTrashAndFocusesTheNextChapter) {
    const TNotebookRef nb =
        makeNotebook("Carnet", {"B;b1;.rtf", "A;a1;.rtf", "C;c1;.rtf", "C;c2;.rtf"});
    TStoreResult r = DeleteChapter(nb, "A");
    ASSERT_TRUE(r.Ok);
    EXPECT_EQ(r.Focus, (TNoteKey{"B", "b1", ".rtf"}));
    EXPECT_TRUE(trashed().contains("A"));
    EXPECT_EQ(noteLines(nb), (QStringList{"B;b1;.rtf", "C;c1;.rtf", "C;c2;.rtf"}));

    r = DeleteChapter(nb, "C"); // the last chapter: go to the last row
    EXPECT_TRUE(r.FocusLastRow);
    EXPECT_FALSE(r.NotebookEmpty);

    ASSERT_TRUE(SetFlag(nb.Dir, DescendingFlagName));
    CreateChapter(nb, "A", "a");
    r = DeleteChapter(nb, "B"); // descending: A is shown after B
    EXPECT_EQ(r.Focus.Book, QStringLiteral("A"));
    r = DeleteChapter(nb, "A");
    EXPECT_TRUE(r.NotebookEmpty);
    EXPECT_EQ(noteLines(nb), QStringList());

    // Never the notebook itself or anything outside it.
    EXPECT_FALSE(DeleteChapter(nb, "").Ok);
    EXPECT_FALSE(DeleteChapter(nb, "..").Ok);
    EXPECT_TRUE(QDir(nb.Dir).exists());
}

TEST_F(ChapterOpsTest, MoveToAnotherNotebookTakesAFreeNameAndEncodesForAProtectedOne) {
    const TNotebookRef nb = makeNotebook("Carnet", {"A;a2;.rtf", "B;b;.rtf", "A;a1;.cry"});
    put(nb, "A/image.png", "png");
    const TNotebookRef target = makeNotebook("Cible", {"A;déjà;.rtf"});
    put(target, "a (1)/occupé.rtf"); // "A (1)" is taken too, but for case
    put(target, "Bkp.Txt");
    const TStoreResult r = MoveChapterToNotebook(nb, "A", "Cible");
    ASSERT_TRUE(r.Ok) << r.Error.toStdString();
    EXPECT_EQ(r.Chapter, QStringLiteral("A (2)"));
    EXPECT_EQ(r.Focus, (TNoteKey{"B", "b", ".rtf"}));
    EXPECT_EQ(noteLines(nb), QStringList{"B;b;.rtf"});
    EXPECT_FALSE(QDir(nb.Dir + "A").exists());
    EXPECT_EQ(noteLines(target), (QStringList{"A;déjà;.rtf", "A (2);a2;.cry", "A (2);a1;.cry"}));
    EXPECT_EQ(TestHome::readFile(target.Dir + "A (2)/a2.cry"), CryEncode("A;a2;.rtf"));
    EXPECT_EQ(TestHome::readFile(target.Dir + "A (2)/a1.cry"), QByteArray("A;a1;.cry"));
    EXPECT_EQ(TestHome::readFile(target.Dir + "A (2)/image.png"), QByteArray("png")); // as it is

    const TStoreResult last = MoveChapterToNotebook(nb, "B", "Cible");
    EXPECT_TRUE(last.NotebookEmpty);
    EXPECT_TRUE(last.FocusLastRow);
    EXPECT_FALSE(MoveChapterToNotebook(nb, "B", "Carnet").Ok); // onto itself
}

TEST_F(ChapterOpsTest, ChapterOrderFlagSwitchesAndSurvives) {
    const TNotebookRef nb = makeNotebook("Carnet", {});
    EXPECT_TRUE(ToggleChapterOrder(nb));
    EXPECT_TRUE(TNotebookRef::Named("Carnet").Descending());
    EXPECT_FALSE(ToggleChapterOrder(nb));
    EXPECT_FALSE(exists(nb, DescendingFlagName));
}
