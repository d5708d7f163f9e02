#include "SyncOrderFile.h"
#include "ChapterTable.h"
#include "CryCodec.h"
#include "FileUtils.h"
#include "OrderFile.h"
#include "StoreFixture.h"
#include "StoreLayout.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using SyncTest = StoreFixture;

TEST_F(SyncTest, RebuildsAMissingOrderFileFromTheFilesInNameOrder) {
    const TNotebookRef nb = makeNotebook(QStringLiteral("Carnet"), {}, false);
    put(nb, QStringLiteral("B/z.rtf"));
    put(nb, QStringLiteral("B/a.cry"));
    put(nb, QStringLiteral("A/note.rtf"));
    put(nb, QStringLiteral("A/image.png")); // not a note
    const TSyncResult r = SyncOrderFile(nb);
    EXPECT_TRUE(r.Written);
    EXPECT_EQ(r.Appended, 3);
    EXPECT_EQ(noteLines(nb), (QStringList{"A;note;.rtf", "B;a;.cry", "B;z;.rtf"}));
}

TEST_F(SyncTest, IntactNotebookKeepsItsOrderAndNewFilesGoToTheEnd) {
    const QStringList order{"C;c2;.rtf", "A;a1;.rtf", "C;c1;.cry", "B;b1;.rtf"};
    const TNotebookRef nb = makeNotebook(QStringLiteral("Carnet"), order);
    const QByteArray before = TestHome::readFile(nb.OrderFile());
    TSyncResult r = SyncOrderFile(nb);
    EXPECT_EQ(r.Appended + r.Dropped + r.Converted + r.TwinsRemoved + r.Relocated, 0);
    EXPECT_EQ(TestHome::readFile(nb.OrderFile()), before);
    put(nb, QStringLiteral("C/copiée à la main.rtf"));
    put(nb, QStringLiteral("Nouveau/n1.rtf"));
    QFile::remove(nb.Dir + QStringLiteral("A/a1.rtf"));
    r = SyncOrderFile(nb);
    EXPECT_EQ(r.Dropped, 1);
    EXPECT_EQ(noteLines(nb), (QStringList{"C;c2;.rtf", "C;c1;.cry", "B;b1;.rtf",
                                          "C;copiée à la main;.rtf", "Nouveau;n1;.rtf"}));
}

TEST_F(SyncTest, NewFilesBesideListedOnesFollowTheFolderListingsOrder) {
    // Names whose order depends on case, accents and digits; the listed notes stay first.
    const TNotebookRef nb = makeNotebook(QStringLiteral("Carnet"), {"B;m;.rtf", "A;a;.rtf"});
    const QStringList added{"Zèbre.rtf", "éclair.rtf", "apple.rtf", "Banane.cry", "10.rtf",
                            "9.rtf",     "_x.rtf",     "b.rtf",     "Écho.rtf",   "M2.rtf"};
    for (const QString& name : added)
        put(nb, "B/" + name);
    put(nb, QStringLiteral("C/seule.rtf"));
    const TSyncResult r = SyncOrderFile(nb);
    EXPECT_EQ(r.Appended, added.size() + 1);
    QStringList expected{"B;m;.rtf", "A;a;.rtf"};
    for (const QString& file : ListFiles(nb.Dir + "B/", QStringLiteral("*.rtf;*.cry")))
        if (!file.endsWith(QStringLiteral("/m.rtf"))) expected.append(NoteFileOrderLine(file));
    expected.append(QStringLiteral("C;seule;.rtf"));
    EXPECT_EQ(noteLines(nb), expected);
}

TEST_F(SyncTest, ALineFollowsItsNoteIntoTheOtherFormInPlace) {
    // A protection switch stopped before writing the order file.
    const TNotebookRef nb = makeNotebook(QStringLiteral("Carnet"), {"C;c2;.rtf", "A;a1;.cry"});
    QFile::rename(nb.Dir + QStringLiteral("C/c2.rtf"), nb.Dir + QStringLiteral("C/c2.cry"));
    QFile::rename(nb.Dir + QStringLiteral("A/a1.cry"), nb.Dir + QStringLiteral("A/a1.rtf"));
    const TSyncResult r = SyncOrderFile(nb);
    EXPECT_EQ(r.Dropped + r.Appended, 0);
    EXPECT_EQ(noteLines(nb), (QStringList{"C;c2;.cry", "A;a1;.rtf"}));
}

// Of a note present as .rtf and .cry, one goes by date; taking in another program's changes
// (KeepBoth), neither goes and one is listed.
TEST_F(SyncTest, TwinsKeepTheNewerNormallyTheOlderAfterRestoreAndBothWhenTakingChangesIn) {
    const QDateTime t0 = QDateTime::currentDateTime().addDays(-2);
    struct Case {
        const char* what;
        TSyncMode mode;
        QStringList order;
        int rtfAge, cryAge; // days before t0 + 2
        const char* kept;   // the form listed (and, but for KeepBoth, the only one left)
    } cases[] = {
        {"newer cry", TSyncMode::Normal, {"C;n;.rtf"}, 2, 1, ".cry"},
        {"newer rtf", TSyncMode::Normal, {"C;n;.rtf"}, 1, 2, ".rtf"},
        {"equal dates", TSyncMode::Normal, {"C;n;.rtf"}, 1, 1, ".cry"},
        {"restore, older rtf", TSyncMode::AfterRestore, {"C;n;.rtf"}, 2, 1, ".rtf"},
        {"restore, older cry", TSyncMode::AfterRestore, {"C;n;.rtf"}, 1, 2, ".cry"},
        {"restore, equal dates", TSyncMode::AfterRestore, {"C;n;.rtf"}, 1, 1, ".rtf"},
        {"both, line on the rtf, newer cry", TSyncMode::KeepBoth, {"C;n;.rtf"}, 2, 1, ".rtf"},
        {"both, line on the cry, newer rtf", TSyncMode::KeepBoth, {"C;n;.cry"}, 1, 2, ".cry"},
        {"both, no line, newer rtf", TSyncMode::KeepBoth, {"C;autre;.rtf"}, 1, 2, ".rtf"},
        {"both, no line, equal dates", TSyncMode::KeepBoth, {"C;autre;.rtf"}, 1, 1, ".cry"},
    };
    for (const Case& c : cases) {
        const TNotebookRef nb = makeNotebook(QString::fromUtf8(c.what), c.order);
        const QString rtf = put(nb, "C/n.rtf", "{\\rtf1 n}");
        const QString cry = put(nb, "C/n.cry", "e30=");
        setDate(rtf, t0.addDays(2 - c.rtfAge));
        setDate(cry, t0.addDays(2 - c.cryAge));
        const TSyncResult r = SyncOrderFile(nb, c.mode);
        const bool both = c.mode == TSyncMode::KeepBoth;
        const QString kept = QString::fromUtf8(c.kept);
        EXPECT_EQ(r.TwinsRemoved, both ? 0 : 1) << c.what;
        EXPECT_TRUE(exists(nb, "C/n" + kept)) << c.what;
        EXPECT_EQ(exists(nb, kept == ".rtf" ? "C/n.cry" : "C/n.rtf"), both) << c.what;
        const QStringList lines = noteLines(nb);
        EXPECT_EQ(lines.filter(QStringLiteral("C;n;")), QStringList{"C;n;" + kept})
            << c.what << ": " << lines.join(u' ').toStdString();
    }
    // In a protected notebook the listed plain note whose protected name is taken stays as
    // it is, listed, and is reported.
    const TNotebookRef secret = makeNotebook(QStringLiteral("Secret"), {"C;n;.rtf"});
    put(secret, "Bkp.Txt");
    const QString rtf = put(secret, "C/n.rtf", "{\\rtf1 n}");
    put(secret, "C/n.cry", "autre chose");
    const TSyncResult r = SyncOrderFile(secret, TSyncMode::KeepBoth);
    EXPECT_EQ(r.Failures, QStringList{rtf});
    EXPECT_EQ(noteLines(secret), QStringList{"C;n;.rtf"});
    EXPECT_EQ(TestHome::readFile(rtf), "{\\rtf1 n}");
    EXPECT_EQ(TestHome::readFile(secret.Dir + "C/n.cry"), "autre chose");
}

TEST_F(SyncTest, ProtectedNotebookKeepsNoRtfNote) {
    const TNotebookRef nb = makeNotebook(QStringLiteral("Secret"), {"A;listée;.rtf"});
    put(nb, "Bkp.Txt");
    put(nb, "A/trouvée.rtf", "{\\rtf1 x}");
    const TSyncResult r = SyncOrderFile(nb);
    EXPECT_EQ(r.Converted, 2);
    EXPECT_EQ(noteLines(nb), (QStringList{"A;listée;.cry", "A;trouvée;.cry"}));
    EXPECT_FALSE(exists(nb, "A/trouvée.rtf"));
    // The stored bytes are encoded as they are.
    EXPECT_EQ(TestHome::readFile(nb.Dir + "A/trouvée.cry"), CryEncode("{\\rtf1 x}"));
    EXPECT_EQ(TestHome::readFile(nb.Dir + "A/listée.cry"), CryEncode("A;listée;.rtf"));
}

TEST_F(SyncTest, DeeperAndLooseFilesMoveWhereTheirLineSaysAndStayListed) {
    const TNotebookRef nb = makeNotebook(QStringLiteral("Carnet"), {"Sous;n;.rtf"});
    put(nb, "Chap/Sous/n.rtf", "profond"); // "Sous/n.rtf" exists: takes a copy name
    put(nb, "Chap/Sous/Plus/m.cry", "bQ==");
    put(nb, "libre.rtf", "racine"); // in the notebook folder itself
    const TSyncResult r = SyncOrderFile(nb);
    EXPECT_EQ(r.Relocated, 3);
    EXPECT_EQ(noteLines(nb), (QStringList{"Sous;n;.rtf", "Carnet;libre;.rtf", "Sous;n - Copie;.rtf",
                                          "Plus;m;.cry"}));
    EXPECT_EQ(TestHome::readFile(nb.Dir + "Sous/n - Copie.rtf"), QByteArray("profond"));
    EXPECT_FALSE(QDir(nb.Dir + "Chap").exists()); // emptied folders are gone
    // The next loading keeps every line: the repair holds.
    TLuMemTable t = MakeChapterTable();
    EXPECT_EQ(LoadChapterTable(t, nb.Dir, nb.OrderFile()).Dropped, 0);
    EXPECT_EQ(t.RecordCount(), 4);
    EXPECT_EQ(SyncOrderFile(nb).Appended, 0);
}

TEST_F(SyncTest, UpperCaseExtensionsAndUnlistableNamesAreHandled) {
    const TNotebookRef nb = makeNotebook(QStringLiteral("Carnet"), {});
    put(nb, "A/Majuscule.RTF");
    put(nb, "A/point;virgule.rtf");
    const TSyncResult r = SyncOrderFile(nb);
    EXPECT_EQ(noteLines(nb), QStringList{"A;Majuscule;.rtf"});
    EXPECT_TRUE(exists(nb, "A/Majuscule.rtf"));
    EXPECT_EQ(r.Failures.size(), 1); // left alone, not listed
    EXPECT_TRUE(exists(nb, "A/point;virgule.rtf"));
    TLuMemTable t = MakeChapterTable();
    EXPECT_EQ(LoadChapterTable(t, nb.Dir, nb.OrderFile()).Dropped, 0);
}

TEST_F(SyncTest, HostileLinesAreDroppedAndTouchNothingOutside) {
    const TNotebookRef other = makeNotebook(QStringLiteral("Autre"), {"X;secret;.rtf"});
    const TNotebookRef nb = makeNotebook(QStringLiteral("Carnet"), {"A;a;.rtf"});
    put(nb, "Bkp.Txt"); // protected: a kept line would be converted
    ASSERT_TRUE(
        WriteOrderLines(nb.OrderFile(), {OrderHeader, "A;a;.rtf", "..;Autre/X/secret;.rtf",
                                         "../Autre/X;secret;.rtf", "..\\Autre\\X;secret;.rtf"}));
    const TSyncResult r = SyncOrderFile(nb);
    EXPECT_EQ(r.Dropped, 3);
    EXPECT_EQ(noteLines(nb), QStringList{"A;a;.cry"});
    EXPECT_TRUE(exists(other, "X/secret.rtf"));
    EXPECT_EQ(TestHome::readFile(other.Dir + "X/secret.rtf"), QByteArray("X;secret;.rtf"));
}

TEST_F(SyncTest, HeaderOnlyOrEmptyFileAndMissingFolder) {
    const TNotebookRef nb = makeNotebook(QStringLiteral("Carnet"), {}, false);
    put(nb, "Bks.txt", "");
    EXPECT_TRUE(SyncOrderFile(nb).Written);
    EXPECT_EQ(TestHome::readFile(nb.OrderFile()), QByteArray("Book;Page;Ext\r\n"));
    EXPECT_FALSE(SyncOrderFile(TNotebookRef::Named(QStringLiteral("Absent"))).Written);
    EXPECT_FALSE(QDir(TNotebookRef::Named(QStringLiteral("Absent")).Dir).exists());
}

TEST_F(SyncTest, AnOrderFileInStepIsNotRewritten) {
    const QDateTime old = QDateTime::fromSecsSinceEpoch(1'000'000'000);
    struct Case {
        const char* what;
        QByteArray content; // the order file as found
        bool rewritten;
    };
    const QList<Case> cases = {
        {"in step", "Book;Page;Ext\r\nA;a1;.rtf\r\nB;b1;.cry\r\n", false},
        {"other line ends", "Book;Page;Ext\nA;a1;.rtf\nB;b1;.cry\n", true},
        {"header missing", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TNotebookRef nb = makeNotebook(QStringLiteral("Carnet"), {"A;a1;.rtf", "B;b1;.cry"});
        put(nb, "Bks.txt", c.content);
        QFile file(nb.OrderFile());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
        file.close();
        const TSyncResult r = SyncOrderFile(nb);
        EXPECT_TRUE(r.Written);
        EXPECT_EQ(r.Appended + r.Dropped, c.content.isEmpty() ? 2 : 0);
        EXPECT_EQ(QFileInfo(nb.OrderFile()).lastModified() != old, c.rewritten);
        EXPECT_EQ(TestHome::readFile(nb.OrderFile()),
                  QByteArray("Book;Page;Ext\r\nA;a1;.rtf\r\nB;b1;.cry\r\n"));
        QDir(nb.Dir).removeRecursively();
    }
}
