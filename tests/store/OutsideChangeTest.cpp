// What the window relies on when another program changes the open notebook: stamps of the
// files it read, the conflict note, the change test of the tree and the coalescing watch.
#include "ChapterTable.h"
#include "ConflictNote.h"
#include "CryCodec.h"
#include "NoteStamp.h"
#include "NotebookWatch.h"
#include "StoreFixture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {
using OutsideChangeTest = StoreFixture;

TLuMemTable tableOf(const TNotebookRef& nb) {
    TLuMemTable table = MakeChapterTable();
    LoadChapterTable(table, nb.Dir, nb.OrderFile(), false);
    return table;
}
} // namespace

TEST_F(OutsideChangeTest, NoteCheckSeesEachKindOfOutsideChange) {
    struct Case {
        const char* what;
        std::function<void(const TNotebookRef&)> change;
        TNoteOnDisk state;
        const char* path; // where the note is then
    };
    const QByteArray text = "{\\rtf1 un}";
    const std::vector<Case> cases = {
        {"untouched", [](const TNotebookRef&) {}, TNoteOnDisk::Same, "A/n.rtf"},
        {"same bytes written again", [&](const TNotebookRef& nb) { put(nb, "A/n.rtf", text); },
         TNoteOnDisk::Same, "A/n.rtf"},
        {"same size, other bytes",
         [&](const TNotebookRef& nb) { put(nb, "A/n.rtf", "{\\rtf1 deux}"); }, TNoteOnDisk::Changed,
         "A/n.rtf"},
        {"converted to .cry",
         [&](const TNotebookRef& nb) {
             QFile::remove(nb.Dir + "A/n.rtf");
             put(nb, "A/n.cry", CryEncode(text));
         },
         TNoteOnDisk::OtherForm, "A/n.cry"},
        {"replaced by a .cry of other content",
         [&](const TNotebookRef& nb) {
             QFile::remove(nb.Dir + "A/n.rtf");
             put(nb, "A/n.cry", CryEncode("{\\rtf1 autre}"));
         },
         TNoteOnDisk::Missing, "A/n.rtf"},
        {"removed", [](const TNotebookRef& nb) { QFile::remove(nb.Dir + "A/n.rtf"); },
         TNoteOnDisk::Missing, "A/n.rtf"},
    };
    for (const Case& c : cases) {
        const TNotebookRef nb = makeNotebook(QString::fromLatin1(c.what), {"A;n;.rtf"});
        put(nb, "A/n.rtf", text);
        const TFileStamp loaded = ReadNoteStamp(nb.Dir + "A/n.rtf");
        c.change(nb);
        const TNoteCheck check = CheckNoteOnDisk(loaded, nb.Dir + "A/n.rtf");
        EXPECT_EQ(check.State, c.state) << c.what;
        EXPECT_EQ(check.Path, nb.Dir + QString::fromLatin1(c.path)) << c.what;
    }
}

TEST_F(OutsideChangeTest, MovedNoteIsFoundByNameAndContentInAnotherChapter) {
    const TNotebookRef nb = makeNotebook("Carnet", {"A;n;.rtf", "B;n;.rtf"});
    put(nb, "A/n.rtf", "{\\rtf1 mien}");
    put(nb, "B/n.rtf", "{\\rtf1 autre}");
    const TFileStamp loaded = ReadNoteStamp(nb.Dir + "A/n.rtf");
    // A chapter renamed: B holds a note of that name but not this one.
    ASSERT_TRUE(QDir(nb.Dir).rename("A", "Z"));
    EXPECT_EQ(FindMovedNote(nb.Dir, nb.Dir + "A/n.rtf", loaded), nb.Dir + "Z/n.rtf");
    QFile::remove(nb.Dir + "Z/n.rtf");
    EXPECT_EQ(FindMovedNote(nb.Dir, nb.Dir + "A/n.rtf", loaded), QString());
}

TEST_F(OutsideChangeTest, ConflictNoteFollowsItsNoteInItsForm) {
    const TNotebookRef nb = makeNotebook("Carnet", {"A;n;.rtf", "A;s;.cry", "B;b;.rtf"});
    const QDateTime when(QDate(2026, 3, 5), QTime(9, 7));
    EXPECT_EQ(ConflictNoteName("n", when), QStringLiteral("n (conflit 2026-03-05 09h07)"));

    TStoreResult r = AddConflictNote(nb, {"A", "n", ".rtf"}, "{\\rtf1 saisie}", when);
    ASSERT_TRUE(r.Ok) << r.Error.toStdString();
    EXPECT_EQ(r.Focus, (TNoteKey{"A", "n (conflit 2026-03-05 09h07)", ".rtf"}));
    EXPECT_EQ(noteLines(nb), (QStringList{"A;n;.rtf", "A;n (conflit 2026-03-05 09h07);.rtf",
                                          "A;s;.cry", "B;b;.rtf"}));
    // A second conflict in the same minute: a copy name, nothing replaced.
    r = AddConflictNote(nb, {"A", "n", ".rtf"}, "{\\rtf1 encore}", when);
    EXPECT_EQ(r.Focus.Page, QStringLiteral("n (conflit 2026-03-05 09h07) - Copie"));
    // The typing of a protected note never reaches the disk in clear.
    r = AddConflictNote(nb, {"A", "s", ".cry"}, "{\\rtf1 secret}", when);
    EXPECT_EQ(r.Focus.Ext, QStringLiteral(".cry"));
    QFile f(nb.Dir + "A/s (conflit 2026-03-05 09h07).cry");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(CryDecode(f.readAll()), QByteArray("{\\rtf1 secret}"));
    // The chapter folder renamed away meanwhile: made again, the line at the end.
    ASSERT_TRUE(QDir(nb.Dir).rename("B", "C"));
    r = AddConflictNote(nb, {"B", "b", ".rtf"}, "{\\rtf1 b}", when);
    ASSERT_TRUE(r.Ok);
    EXPECT_TRUE(exists(nb, "B/b (conflit 2026-03-05 09h07).rtf"));
}

TEST_F(OutsideChangeTest, TreeChangeTestIgnoresTheWindowsOwnWrites) {
    const TNotebookRef nb = makeNotebook("Carnet", {"A;n;.rtf", "B;b;.rtf"});
    const TLuMemTable table = tableOf(nb);
    const TFileStamp order = ReadFileStamp(nb.OrderFile());
    EXPECT_FALSE(NotebookChangedOnDisk(table, nb.Dir, nb.OrderFile(), order));
    // A note rewritten, a save's temporary file, a file beside a note under its other form
    // (which the synchronisation leaves unlisted): not a change of the tree.
    put(nb, "A/n.rtf", "{\\rtf1 autre}");
    put(nb, "A/n.rtf.aB3xYz");
    put(nb, "A/n.cry", "autre chose");
    EXPECT_FALSE(NotebookChangedOnDisk(table, nb.Dir, nb.OrderFile(), order));

    using Change = std::function<void(const TNotebookRef&)>;
    const std::vector<std::pair<const char*, Change>> changes = {
        {"note added", [&](const TNotebookRef& n) { put(n, "B/new.rtf"); }},
        {"note converted",
         [](const TNotebookRef& n) { QFile::rename(n.Dir + "B/b.rtf", n.Dir + "B/b.cry"); }},
        {"chapter renamed", [](const TNotebookRef& n) { QDir(n.Dir).rename("B", "C"); }},
        {"note removed", [](const TNotebookRef& n) { QFile::remove(n.Dir + "A/n.rtf"); }},
        {"note in the notebook folder", [&](const TNotebookRef& n) { put(n, "loose.rtf"); }},
        {"order file rewritten",
         [&](const TNotebookRef& n) { put(n, "Bks.txt", "Book;Page;Ext\r\nB;b;.rtf\r\n"); }},
    };
    for (const auto& [what, change] : changes) {
        const TNotebookRef other =
            makeNotebook(QString::fromLatin1(what), {"A;n;.rtf", "B;b;.rtf"});
        const TLuMemTable loaded = tableOf(other);
        const TFileStamp stamp = ReadFileStamp(other.OrderFile());
        change(other);
        EXPECT_TRUE(NotebookChangedOnDisk(loaded, other.Dir, other.OrderFile(), stamp)) << what;
    }
}

TEST_F(OutsideChangeTest, WatchCoalescesABurstIntoOneSignal) {
    const TNotebookRef nb = makeNotebook("Carnet", {"A;n;.rtf"});
    TNotebookWatch watch;
    watch.QuietMs = 100;
    watch.MaxDelayMs = 2000;
    watch.Watch(nb.Dir, nb.OrderFile());
    QSignalSpy spy(&watch, &TNotebookWatch::Changed);
    for (int i = 0; i < 200; ++i)
        put(nb, QStringLiteral("A/n%1.rtf").arg(i));
    ASSERT_TRUE(spy.wait(5000));
    EXPECT_EQ(spy.count(), 1);
    // A chapter made by the other program is watched from then on.
    QDir(nb.Dir).mkdir("Neuf");
    ASSERT_TRUE(spy.wait(5000));
    put(nb, "Neuf/x.rtf");
    EXPECT_TRUE(spy.wait(5000));
    EXPECT_EQ(spy.count(), 3);
    // Stopped: nothing more.
    watch.Watch(QString(), QString());
    put(nb, "A/late.rtf");
    EXPECT_FALSE(spy.wait(400));
}
