/*
 * Tests protecting and unprotecting a whole notebook, both through the open notebook's chapter
 * table (SwitchOpenNotebookProtection) and through its order lines alone
 * (SwitchNotebookProtection). A switch converts each note file and rewrites the order file. It
 * sets the protection marker only after every note has been handled, so an interrupted run leaves
 * the marker unchanged and a rerun finishes the job. Switching on also clears settings that still
 * name the notebook. Other tests check that links and order lines leading outside are left alone,
 * that the user manual is refused, and the texts shown around a switch.
 */
#include "NotebookProtection.h"

#include "CryCodec.h"
#include "Settings.h"
#include "StoreFixture.h"
#include "StoreLayout.h"

#include <QFile>
#include <QFileInfo>

namespace {
// Settings section that holds the Base, DefNote and DefBase keys.
const QString App = QStringLiteral("Application");

class NotebookProtection : public StoreFixture {
protected:
    // A notebook partly protected already, with a line whose file is missing.
    TNotebookRef mixed(const QString& name) {
        const TNotebookRef nb = makeNotebook(
            name, {QStringLiteral("Juin;Courses;.rtf"), QStringLiteral("Juin;Liste;.cry"),
                   QStringLiteral("Mai;Absente;.rtf"), QStringLiteral("Mai;Budget;.rtf")});
        // Removes one file but keeps its line, so every switch meets a missing note.
        QFile::remove(nb.Dir + QStringLiteral("Mai/Absente.rtf"));
        put(nb, QStringLiteral("Juin/Liste.cry"), CryEncode("{\\rtf1 liste}"));
        return nb;
    }
    // Writes a Base and a DefBase to compare with the notebook's name, plus a DefNote that should
    // be cleared only together with Base.
    static void setSettings(const QString& base, const QString& defBase) {
        EXPECT_TRUE(IniWriteString(App, QStringLiteral("Base"), base));
        EXPECT_TRUE(
            IniWriteString(App, QStringLiteral("DefNote"), QStringLiteral("Juin\\Courses.rtf")));
        EXPECT_TRUE(IniWriteString(App, QStringLiteral("DefBase"), defBase));
    }
    static QString setting(const char* key) { return IniReadString(App, QString::fromLatin1(key)); }
};
} // namespace

TEST_F(NotebookProtection, OpenNotebookOnAndOff) {
    const TNotebookRef nb = mixed(QStringLiteral("Perso"));
    const QByteArray liste = TestHome::readFile(nb.Dir + QStringLiteral("Juin/Liste.cry"));
    // The table is built directly from the order lines, so row i holds line i.
    TLuMemTable table = ChapterTableOfLines(ReadOrderLinesOrHeader(nb.OrderFile()));
    // The recids are saved to prove the switch updates rows in place instead of rebuilding the
    // table.
    const QList<int> recids = {table.Recid(0), table.Recid(1), table.Recid(2), table.Recid(3)};
    const int focus = table.Recid(3);
    QList<int> seen;

    const TNotebookProtectResult on =
        SwitchOpenNotebookProtection(table, nb, true, focus, false, [&](int i, int n) {
            // Progress is called once per row with its 1-based index and the count, so four rows
            // give 25, 50, 75 and 100.
            seen.append(i * 100 / n);
            return true;
        });
    EXPECT_TRUE(on.Ok) << on.Error.toStdString();
    EXPECT_TRUE(on.Protected);
    EXPECT_TRUE(nb.Protected());
    EXPECT_EQ(seen, (QList<int>{25, 50, 75, 100}));
    // Courses and Budget are converted and Absente is skipped as missing; Liste, already
    // protected, is in neither count.
    EXPECT_EQ(on.Converted, 2);
    EXPECT_EQ(on.Skipped, 1);
    EXPECT_EQ(TestHome::readFile(nb.Dir + QStringLiteral("Juin/Liste.cry")), liste)
        << "already protected notes are left as they are";
    EXPECT_EQ(CryDecode(TestHome::readFile(nb.Dir + QStringLiteral("Mai/Budget.cry"))),
              QByteArray("Mai;Budget;.rtf"));
    EXPECT_FALSE(exists(nb, QStringLiteral("Juin/Courses.rtf")));
    EXPECT_EQ(noteLines(nb),
              (QStringList{QStringLiteral("Juin;Courses;.cry"), QStringLiteral("Juin;Liste;.cry"),
                           QStringLiteral("Mai;Absente;.rtf"), QStringLiteral("Mai;Budget;.cry")}));
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(table.Recid(row), recids[row]);
    // The focus recid is row 3, Mai;Budget, so NoteFile and Chapter name that note in its new
    // form.
    EXPECT_EQ(on.NoteFile, nb.Dir + QStringLiteral("Mai/Budget.cry"));
    EXPECT_EQ(on.Chapter, QStringLiteral("Mai"));
    EXPECT_TRUE(on.Flags.ChapterHasCry && on.Flags.NotebookHasCry);

    const TNotebookProtectResult off = SwitchOpenNotebookProtection(table, nb, false, focus, true);
    EXPECT_TRUE(off.Ok) << off.Error.toStdString();
    EXPECT_FALSE(off.Protected);
    EXPECT_FALSE(HasFlag(nb.Dir, ProtectionMarkerName));
    // Switching off converts Courses, Liste and Budget; Absente is still missing.
    EXPECT_EQ(off.Converted, 3);
    EXPECT_EQ(TestHome::readFile(nb.Dir + QStringLiteral("Juin/Courses.rtf")),
              QByteArray("Juin;Courses;.rtf"));
    EXPECT_EQ(noteLines(nb),
              (QStringList{QStringLiteral("Juin;Courses;.rtf"), QStringLiteral("Juin;Liste;.rtf"),
                           QStringLiteral("Mai;Absente;.rtf"), QStringLiteral("Mai;Budget;.rtf")}));
    EXPECT_FALSE(off.Flags.ChapterHasCry || off.Flags.NotebookHasCry);
}

// Stopped by its progress before the third note, a switch leaves every note in one readable
// form that the order file describes, and the marker as it was; running it again completes
// it.
TEST_F(NotebookProtection, InterruptedBetweenTwoNotes) {
    // Runs the same interruption once through the table route and once through the order-lines
    // route.
    for (const bool onTable : {true, false}) {
        const TNotebookRef nb =
            makeNotebook(onTable ? QStringLiteral("Table") : QStringLiteral("Lignes"),
                         {QStringLiteral("A;Un;.rtf"), QStringLiteral("A;Deux;.rtf"),
                          QStringLiteral("B;Trois;.rtf"), QStringLiteral("B;Quatre;.rtf")});
        TLuMemTable table = ChapterTableOfLines(ReadOrderLinesOrHeader(nb.OrderFile()));
        // Returns false for the third row, which stops the switch after two notes have been
        // converted.
        const auto stopAtThird = [](int i, int) { return i < 3; };
        const TNotebookProtectResult r =
            onTable
                ? SwitchOpenNotebookProtection(table, nb, true, table.Recid(0), true, stopAtThird)
                : SwitchNotebookProtection(nb, true, true, stopAtThird);
        EXPECT_TRUE(r.Interrupted) << onTable;
        EXPECT_FALSE(r.Ok) << onTable;
        EXPECT_FALSE(r.Error.isEmpty()) << onTable;
        EXPECT_EQ(r.Converted, 2) << onTable;
        // A switch stopped early never sets the marker, so the notebook is still unprotected.
        EXPECT_FALSE(r.Protected) << onTable;
        EXPECT_FALSE(nb.Protected()) << onTable;
        EXPECT_EQ(noteLines(nb),
                  (QStringList{QStringLiteral("A;Un;.cry"), QStringLiteral("A;Deux;.cry"),
                               QStringLiteral("B;Trois;.rtf"), QStringLiteral("B;Quatre;.rtf")}))
            << onTable;
        for (const char* file : {"A/Un.cry", "A/Deux.cry", "B/Trois.rtf", "B/Quatre.rtf"})
            EXPECT_TRUE(exists(nb, QString::fromLatin1(file))) << file;
        EXPECT_EQ(CryDecode(TestHome::readFile(nb.Dir + QStringLiteral("A/Deux.cry"))),
                  QByteArray("A;Deux;.rtf"));

        // The rerun converts only the two notes still in .rtf form, then sets the marker.
        const TNotebookProtectResult again =
            onTable ? SwitchOpenNotebookProtection(table, nb, true, table.Recid(0), true)
                    : SwitchNotebookProtection(nb, true, true);
        EXPECT_TRUE(again.Ok) << onTable;
        EXPECT_EQ(again.Converted, 2) << onTable;
        EXPECT_TRUE(nb.Protected()) << onTable;
    }
}

TEST_F(NotebookProtection, SettingsStopNamingAProtectedNotebook) {
    struct Case {
        const char* what;
        bool password;
        QString base;
        QString defBase;
        bool baseCleared;
        bool defaultCleared;
    };
    // Base is cleared only when a password is set and Base names the notebook without regard to
    // case, and DefNote is cleared with it; DefBase is compared after trimming and without regard
    // to case, and is cleared even without a password.
    const Case cases[] = {
        {"password, Base names it", true, QStringLiteral("perso"), QStringLiteral("Autre"), true,
         false},
        {"no password, Base kept", false, QStringLiteral("Perso"), QStringLiteral("Autre"), false,
         false},
        {"no password, default cleared", false, QStringLiteral("Autre"), QStringLiteral(" PERSO "),
         false, true},
        {"another notebook", true, QStringLiteral("Autre"), QStringLiteral("Autre"), false, false},
    };
    const TNotebookRef nb = makeNotebook(QStringLiteral("Perso"), {QStringLiteral("A;n;.rtf")});
    for (const Case& c : cases) {
        // Unprotects first, so every case starts from the same state.
        ASSERT_TRUE(SwitchNotebookProtection(nb, false, true).Ok);
        setSettings(c.base, c.defBase);
        const TNotebookProtectResult r = SwitchNotebookProtection(nb, true, c.password);
        EXPECT_TRUE(r.Ok) << c.what;
        EXPECT_EQ(r.BaseCleared, c.baseCleared) << c.what;
        EXPECT_EQ(r.DefaultCleared, c.defaultCleared) << c.what;
        EXPECT_EQ(setting("Base").isEmpty(), c.baseCleared) << c.what;
        EXPECT_EQ(setting("DefNote").isEmpty(), c.baseCleared) << c.what;
        EXPECT_EQ(setting("DefBase").isEmpty(), c.defaultCleared) << c.what;
    }
    // Removing the protection leaves the settings alone.
    setSettings(QStringLiteral("Perso"), QStringLiteral("Perso"));
    // The result is ignored; only the settings matter here.
    SwitchNotebookProtection(nb, false, true);
    EXPECT_EQ(setting("Base"), QStringLiteral("Perso"));
    EXPECT_EQ(setting("DefBase"), QStringLiteral("Perso"));
}

TEST_F(NotebookProtection, LinksLeadingOutsideAreNotFollowed) {
    const TNotebookRef nb = mixed(QStringLiteral("Perso"));
    // A chapter folder and a note that are links to files outside the notebook.
    const QString outsideNote =
        home.writeFile(QStringLiteral("Ailleurs/Partage/n.rtf"), "{\\rtf1 x}");
    const QString outsideFile = home.writeFile(QStringLiteral("Ailleurs/f.rtf"), "{\\rtf1 y}");
    // Makes the Partage chapter folder and Juin/Lien.rtf symbolic links to files outside the
    // notebook.
    ASSERT_TRUE(QFile::link(home.path(QStringLiteral("Ailleurs/Partage")),
                            nb.Dir + QStringLiteral("Partage")));
    ASSERT_TRUE(QFile::link(outsideFile, nb.Dir + QStringLiteral("Juin/Lien.rtf")));
    QStringList lines = ReadOrderLinesOrHeader(nb.OrderFile());
    lines << QStringLiteral("Partage;n;.rtf") << QStringLiteral("Juin;Lien;.rtf");
    ASSERT_TRUE(WriteOrderLines(nb.OrderFile(), lines));

    const TNotebookProtectResult on = SwitchNotebookProtection(nb, true, true);
    // Only Courses and Budget are converted; the two linked notes are reported as failures, their
    // targets stay unchanged, no .cry appears beside them, and the link is still a link.
    EXPECT_EQ(on.Converted, 2);
    EXPECT_EQ(on.Failures.size(), 2);
    EXPECT_EQ(TestHome::readFile(outsideNote), QByteArray("{\\rtf1 x}"));
    EXPECT_FALSE(QFile::exists(home.path(QStringLiteral("Ailleurs/Partage/n.cry"))));
    EXPECT_EQ(TestHome::readFile(outsideFile), QByteArray("{\\rtf1 y}"));
    EXPECT_TRUE(QFileInfo(nb.Dir + QStringLiteral("Juin/Lien.rtf")).isSymLink());
}

TEST_F(NotebookProtection, ManagerSwitchWorksOnTheOrderLines) {
    const TNotebookRef nb = mixed(QStringLiteral("Perso"));
    // A line that would lead outside the notebook is never followed.
    const QString outside = home.writeFile(QStringLiteral("Bases/Dehors.rtf"), "x");
    QStringList lines = ReadOrderLinesOrHeader(nb.OrderFile());
    // A chapter of .. leads out of the notebook folder.
    lines.append(QStringLiteral("..;Dehors;.rtf"));
    ASSERT_TRUE(WriteOrderLines(nb.OrderFile(), lines));

    const TNotebookProtectResult on = SwitchNotebookProtection(nb, true, true);
    EXPECT_TRUE(on.Ok) << on.Error.toStdString();
    EXPECT_TRUE(on.Protected);
    EXPECT_EQ(on.Converted, 2);
    EXPECT_EQ(on.Skipped, 2) << "the missing note and the line leading outside";
    // The .. line and the missing note keep their .rtf extension in the rewritten order file.
    EXPECT_EQ(noteLines(nb),
              (QStringList{QStringLiteral("Juin;Courses;.cry"), QStringLiteral("Juin;Liste;.cry"),
                           QStringLiteral("Mai;Absente;.rtf"), QStringLiteral("Mai;Budget;.cry"),
                           QStringLiteral("..;Dehors;.rtf")}));
    EXPECT_EQ(TestHome::readFile(outside), QByteArray("x"));

    const TNotebookProtectResult off = SwitchNotebookProtection(nb, false, true);
    EXPECT_TRUE(off.Ok);
    // Switching off converts the two notes switched on above plus the Liste that was protected
    // beforehand.
    EXPECT_EQ(off.Converted, 3);
    EXPECT_EQ(noteLines(nb).first(), QStringLiteral("Juin;Courses;.rtf"));
    EXPECT_EQ(TestHome::readFile(nb.Dir + QStringLiteral("Juin/Liste.rtf")),
              QByteArray("{\\rtf1 liste}"));
}

TEST_F(NotebookProtection, WithoutOrderFileOnlyTheMarkerChanges) {
    // Here the notebook has no order file, so the switch has no lines to convert and only sets the
    // marker.
    const TNotebookRef nb =
        makeNotebook(QStringLiteral("Perso"), {QStringLiteral("A;n;.rtf")}, false);
    const TNotebookProtectResult r = SwitchNotebookProtection(nb, true, false);
    EXPECT_TRUE(r.Ok);
    EXPECT_TRUE(r.Protected);
    EXPECT_FALSE(QFileInfo::exists(nb.Dir + OrderFileName)) << "no empty order file is made";
    EXPECT_TRUE(exists(nb, QStringLiteral("A/n.rtf")));
}

TEST_F(NotebookProtection, UserManualIsNeverProtected) {
    const TNotebookRef manual =
        makeNotebook(QStringLiteral("User Manual"), {QStringLiteral("Aide;Début;.rtf")});
    TLuMemTable table = ChapterTableOfLines(ReadOrderLinesOrHeader(manual.OrderFile()));
    // Both routes refuse the notebook named User Manual: each result is marked Refused with the
    // same message, and neither the marker, the files nor the table change.
    for (const TNotebookProtectResult& r :
         {SwitchOpenNotebookProtection(table, manual, true, 1, true),
          SwitchNotebookProtection(manual, true, true)}) {
        EXPECT_FALSE(r.Ok);
        EXPECT_TRUE(r.Refused);
        EXPECT_EQ(r.Error, QStringLiteral(
                               "La manuel d'utilisation du programme ne peut pas être protégé..."));
    }
    EXPECT_FALSE(manual.Protected());
    EXPECT_TRUE(exists(manual, QStringLiteral("Aide/Début.rtf")));
    EXPECT_EQ(table.Value(0, BkExtField), RtfExt);
}

// The progress title and the final message quote the notebook's name; the off message is checked
// only for how it begins.
TEST(NotebookSwitchTexts, NameTheNotebook) {
    const TNotebookSwitchTexts on = NotebookSwitchTexts(QStringLiteral("Perso"), true);
    EXPECT_EQ(on.ProgressTitle, QStringLiteral("     Mise en place de la protection du bloc-notes "
                                               "    \n\" Perso \""));
    EXPECT_EQ(on.FinalMessage,
              QStringLiteral("   Le bloc-note \" Perso \" est maintenant protégé...\n( Le mot de "
                             "passe défini sera nécessaire pour ouvrir ce bloc-notes )"));
    const TNotebookSwitchTexts off = NotebookSwitchTexts(QStringLiteral("Perso"), false);
    EXPECT_EQ(off.ProgressTitle, QStringLiteral("     Réinitialisation de la protection du "
                                                "bloc-notes     \n\" Perso \""));
    EXPECT_TRUE(
        off.FinalMessage.startsWith(QStringLiteral("   Le bloc-note \" Perso \" n'est plus")));
}
