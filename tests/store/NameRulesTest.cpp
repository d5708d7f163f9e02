#include "NameRules.h"
#include "StoreFixture.h"
#include "StoreLayout.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(NameRules, TypedNamesLoseForbiddenCharactersAndFullStops) {
    EXPECT_EQ(CleanTypedName(QStringLiteral("  Mes; no:tes. \"2024\" ")),
              QStringLiteral("Mes notes 2024"));
    EXPECT_EQ(CleanTypedName(QStringLiteral("a/b\\c*d`e,f%g^h¨i")), QStringLiteral("abcdefghi"));
    EXPECT_EQ(CleanTypedName(QStringLiteral("..")), QString());
}

using NameRulesTest = StoreFixture;

TEST_F(NameRulesTest, NewNotebookNames) {
    makeNotebook(QStringLiteral("Perso"), {});
    QDir().mkpath(BasesDir());
    home.writeFile(QStringLiteral("Bases/Liste.txt"), "");
    home.writeFile(QStringLiteral("Archivage/Ancien.hzp"), "");
    struct Case {
        const char* name;
        bool ok;
    } cases[] = {
        {"Nouveau", true},        {"  ", false},
        {"Perso", false},         {"PERSO", false},
        {"Liste", false},         {"liste", false},
        {"Ancien", false},        {"ancien", false},
        {"BasePlumo", false},     {"baseplumo", false},
        {"Base complête", false}, {"BASE COMPLÊTE", false},
        {"Pers", true},           {"Per.so", false},    // "Perso" once cleaned
        {"user manual", false},   {"ARCHIVAGE", false}, // the manual, a program folder
        {"Bases", false},         {"Backups", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NewNotebookNameOk(QString::fromUtf8(c.name)), c.ok) << c.name;
}

TEST_F(NameRulesTest, RenameAndChapterAndNoteNames) {
    const TNotebookRef nb = makeNotebook(QStringLiteral("Perso"), {"Chap;Note;.rtf"});
    makeNotebook(QStringLiteral("Travail"), {});
    EXPECT_TRUE(RenameNotebookNameOk("Perso", "Loisirs"));
    EXPECT_FALSE(RenameNotebookNameOk("Perso", "perso"));
    EXPECT_FALSE(RenameNotebookNameOk("Perso", "TRAVAIL"));
    EXPECT_FALSE(RenameNotebookNameOk("Perso", " "));
    // Validated like a creation: archived or reserved names in any case.
    home.writeFile(QStringLiteral("Archivage/Ancien.hzp"), "");
    for (const char* taken : {"ancien", "BASEPLUMO", "base complête", "User Manual", "bases"})
        EXPECT_FALSE(RenameNotebookNameOk("Perso", QString::fromUtf8(taken))) << taken;

    EXPECT_TRUE(NewChapterNamesOk(nb.Dir, "Autre", "Première"));
    EXPECT_FALSE(NewChapterNamesOk(nb.Dir, "chap", "Première")); // exists but for case
    EXPECT_FALSE(NewChapterNamesOk(nb.Dir, "Autre", " "));
    EXPECT_TRUE(RenameChapterNameOk(nb.Dir, "Chap", "Chapitre"));
    EXPECT_FALSE(RenameChapterNameOk(nb.Dir, "Chap", "CHAP"));

    EXPECT_TRUE(NewNoteNamesOk(nb.Dir, "Chap", "Autre"));
    EXPECT_TRUE(NewNoteNamesOk(nb.Dir, "Nouveau chapitre", "Note"));
    EXPECT_FALSE(NewNoteNamesOk(nb.Dir, "Chap", "note")); // Note.rtf, without regard to case
    EXPECT_FALSE(NewNoteNamesOk(nb.Dir, " ", "Autre"));
    EXPECT_TRUE(RenameNoteNameOk(nb.Dir, "Chap", "Note", "Suite"));
    EXPECT_FALSE(RenameNoteNameOk(nb.Dir, "Chap", "Note", "NOTE"));

    EXPECT_TRUE(MoveToChapterNameOk("Ailleurs", "Perso"));
    EXPECT_FALSE(MoveToChapterNameOk("perso", "Perso"));
    EXPECT_TRUE(IsUserManual("user manual"));
}

TEST(NameRules, DateNamesAreCapitalisedWithoutFullStops) {
    struct Case {
        QDate date;
        const char* chapter;
        const char* note;
    } cases[] = {
        {QDate(2024, 3, 5), "( 2024-03 )  Mars 2024", "( 2024-03-05 )  Mar 5 Mars 2024"},
        {QDate(2023, 8, 20), "( 2023-08 )  Août 2023", "( 2023-08-20 )  Dim 20 Août 2023"},
        {QDate(2025, 2, 1), "( 2025-02 )  Février 2025", "( 2025-02-01 )  Sam 1 Févr 2025"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateChapterName(c.date), QString::fromUtf8(c.chapter));
        EXPECT_EQ(DateNoteName(c.date), QString::fromUtf8(c.note));
        EXPECT_EQ(CleanTypedName(DateNoteName(c.date)), DateNoteName(c.date)); // a valid name
    }
}

TEST_F(NameRulesTest, ChapterFoldersAreListedByName) {
    const TNotebookRef nb = makeNotebook("Perso", {"été;n;.rtf", "Zoo;n;.rtf", "abri;n;.rtf"});
    EXPECT_EQ(ChapterFolderNames(nb), (QStringList{"abri", "été", "Zoo"}));
}
