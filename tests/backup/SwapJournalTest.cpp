#include "SwapJournal.h"
#include "BackupFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
class SwapJournalTest : public BackupFixture {};

// Whatever the caller believed about the live path, the staged file takes its place, what
// sat there is kept, and the undo brings the live path back as it was.
TEST_F(SwapJournalTest, AWrongGuessAboutTheLivePathLosesNothing) {
    for (const bool liveExists : {false, true}) {
        for (const bool occupied : {false, true}) {
            SCOPED_TRACE(testing::Message() << "exists " << liveExists << " guess " << occupied);
            const QString staged = put("staging/new/0", "nouvelle");
            const QString live = home.path("live/note.rtf");
            QFile::remove(live);
            ASSERT_TRUE(QDir().mkpath(home.path("live")));
            if (liveExists) put("live/note.rtf", "ancienne");
            const auto before = tree(home.path("live"));

            TSwapJournal journal;
            QString previous;
            QString error;
            ASSERT_TRUE(journal.PutInPlace(staged, live, home.path("staging/old/0"), occupied,
                                           previous, error))
                << error.toStdString();
            EXPECT_EQ(TestHome::readFile(live), "nouvelle");
            EXPECT_EQ(previous.isEmpty(), !liveExists);
            if (liveExists) {
                EXPECT_EQ(TestHome::readFile(previous), "ancienne");
            }
            ASSERT_TRUE(journal.Undo(error)) << error.toStdString();
            EXPECT_EQ(tree(home.path("live")), before);
            EXPECT_EQ(TestHome::readFile(staged), "nouvelle");
        }
    }
}
} // namespace
