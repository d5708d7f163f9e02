/*
 * Checks TCustomClipboardHistory: newest-first recording without duplicate texts, captions and
 * bounds, the .his file format, refusal of damaged files, and following the system clipboard while
 * active. The clipboard tests change the application clipboard and then run queued events, because
 * the history records clipboard changes through the event queue. QSignalSpy counts OnChange
 * emissions to pin down how often listeners are notified.
 */
#include "ClipboardHistory.h"
#include "TestHome.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {
// Collects the texts from index 0, the newest, downwards.
QStringList Entries(const TCustomClipboardHistory& h) {
    QStringList out;
    for (int i = 0; i < h.Count(); ++i)
        out.append(h.Text(i));
    return out;
}

// Counts and lengths in the file are 4-byte little-endian integers; this builds them for expected
// and damaged contents.
QByteArray Int32(qint32 v) {
    QByteArray b(4, '\0');
    qToLittleEndian<qint32>(v, b.data());
    return b;
}

// processEvents lets an active history see the clipboard change before the next check.
void SetClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QCoreApplication::processEvents();
}
} // namespace

// Recording a text already present moves it to the top. Re-recording the current top emits
// nothing, which is why {"A", "A"} counts 1 change while {"A", "B", "A"} counts 3. The empty text
// is recorded like any other.
TEST(ClipboardHistory, RecordMovesToTopAndNeverHoldsATextTwice) {
    const struct {
        QStringList copies;
        QStringList entries;
        int changes;
    } cases[] = {
        {{"A", "A"}, {"A"}, 1},
        {{"A", "B", "A"}, {"A", "B"}, 3},
        {{"A", "B", "C", "B"}, {"B", "C", "A"}, 4},
        {{"a", "A"}, {"A", "a"}, 2}, // case counts
        {{"", "x", ""}, {"", "x"}, 3},
    };
    for (const auto& c : cases) {
        TCustomClipboardHistory h;
        QSignalSpy changed(&h, &TCustomClipboardHistory::OnChange);
        for (const QString& text : c.copies)
            h.RecordText(text);
        EXPECT_EQ(Entries(h), c.entries) << c.copies.join(u',').toStdString();
        EXPECT_EQ(changed.count(), c.changes) << c.copies.join(u',').toStdString();
    }
}

// Caption turns "\r\n" into two spaces and a lone "\n" or "\r" into one, and cuts the text at 1024
// characters, while Text keeps all 5000. Any index outside 0..Count()-1 gives an empty string.
// Captions replaces whatever the list held before.
TEST(ClipboardHistory, CaptionsAndIndexesOutOfRange) {
    TCustomClipboardHistory h;
    const QString longText = QString(5000, u'x');
    h.RecordText(longText);
    h.RecordText(QStringLiteral("ligne 1\r\nligne 2\nfin\r"));
    EXPECT_EQ(h.Caption(0), QStringLiteral("ligne 1  ligne 2 fin "));
    EXPECT_EQ(h.Caption(1), QString(1024, u'x'));
    EXPECT_EQ(h.Text(1), longText);
    EXPECT_EQ(h.Text(2), QString());
    EXPECT_EQ(h.Text(-1), QString());
    EXPECT_EQ(h.Caption(7), QString());
    QStringList captions{QStringLiteral("stale")};
    h.Captions(captions);
    EXPECT_EQ(captions, (QStringList{h.Caption(0), h.Caption(1)}));
    h.Clear();
    EXPECT_EQ(h.Count(), 0);
    h.Captions(captions);
    EXPECT_TRUE(captions.isEmpty());
}

TEST(ClipboardHistory, FileRoundTripKeepsOrderAndText) {
    TestHome home;
    ASSERT_TRUE(QDir().mkpath(home.path(QStringLiteral("Datas"))));
    const QString path = home.path(QStringLiteral("Datas/Essai.his"));
    TCustomClipboardHistory h;
    for (const char* text : {"premier", "Idée\r\nsuite", "Ωmega 😀", ""})
        h.RecordText(QString::fromUtf8(text));
    ASSERT_TRUE(h.SaveToFile(path));

    // Oldest first, Windows-1252 when the text fits, UTF-8 otherwise.
    const QByteArray bytes = TestHome::readFile(path);
    // Layout: the entry count, then each entry as its length followed by its bytes, oldest first.
    // "premier" takes 7 bytes, and the second text takes 11 bytes because each character, the
    // accented one included, is one byte.
    const QByteArray expectedStart = Int32(4) + Int32(7) + "premier" + Int32(11) +
                                     "Id\xE9"
                                     "e\r\nsuite";
    EXPECT_TRUE(bytes.startsWith(expectedStart)) << bytes.toHex().constData();
    // The newest entry is the empty text, saved as length 0 with no bytes.
    EXPECT_TRUE(bytes.endsWith(Int32(0)));

    TCustomClipboardHistory loaded;
    // The entry recorded here must be replaced by the loaded ones, and the load itself emits no
    // OnChange.
    loaded.RecordText(QStringLiteral("remplacé"));
    QSignalSpy changed(&loaded, &TCustomClipboardHistory::OnChange);
    QString error;
    ASSERT_TRUE(loaded.LoadFromFile(path, &error)) << error.toStdString();
    EXPECT_EQ(Entries(loaded), Entries(h));
    EXPECT_EQ(changed.count(), 0);

    TCustomClipboardHistory empty;
    ASSERT_TRUE(empty.SaveToFile(path));
    // An empty history saves as a bare count of 0.
    EXPECT_EQ(TestHome::readFile(path), Int32(0));
    ASSERT_TRUE(loaded.LoadFromFile(path));
    EXPECT_EQ(loaded.Count(), 0);
}

// Each damaged file (too short for a count, a negative count, more entries than bytes, lengths
// that run past the end or are negative) makes the load fail. The previous entry is kept, and the
// message names both the damage and the path.
TEST(ClipboardHistory, HostileFilesKeepTheHistoryAndGiveAMessage) {
    TestHome home;
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"short count", QByteArray("\x01\x00", 2)},
        {"negative count", Int32(-1)},
        {"huge count", Int32(0x7FFFFFFF) + Int32(1) + "a"},
        {"truncated length", Int32(2) + Int32(1) + "a" + QByteArray("\x05", 1)},
        {"truncated text", Int32(1) + Int32(10) + "abc"},
        {"huge length", Int32(1) + Int32(0x7FFFFFF0) + "abc"},
        {"negative length", Int32(1) + Int32(-5) + "abc"},
    };
    for (const auto& c : cases) {
        const QString path = home.writeFile(QStringLiteral("Datas/bad.his"), c.bytes);
        TCustomClipboardHistory h;
        h.RecordText(QStringLiteral("avant"));
        QString error;
        EXPECT_FALSE(h.LoadFromFile(path, &error)) << c.name;
        EXPECT_EQ(Entries(h), QStringList{QStringLiteral("avant")}) << c.name;
        EXPECT_TRUE(error.contains(QStringLiteral("endommagé"))) << c.name;
        EXPECT_TRUE(error.contains(path)) << c.name;
    }
    TCustomClipboardHistory h;
    h.RecordText(QStringLiteral("avant"));
    QString error;
    EXPECT_FALSE(h.LoadFromFile(home.path(QStringLiteral("Datas/absent.his")), &error));
    EXPECT_EQ(Entries(h), QStringList{QStringLiteral("avant")});
    // A missing file gives an open failure message instead of the damage message, again keeping
    // the entries.
    EXPECT_TRUE(error.startsWith(QStringLiteral("Impossible d'ouvrir"))) << error.toStdString();

    // A hand-made file holding a text twice still gives one entry per text, newest on top.
    const QString twice =
        home.writeFile(QStringLiteral("Datas/twice.his"),
                       Int32(3) + Int32(1) + "a" + Int32(1) + "b" + Int32(1) + "a");
    // The file lists a, b, a oldest first. The later a wins the top place and the earlier copy is
    // removed, giving a, b.
    ASSERT_TRUE(h.LoadFromFile(twice));
    EXPECT_EQ(Entries(h), (QStringList{"a", "b"}));
}

// Text already on the clipboard is ignored until the history is activated.
TEST(ClipboardHistory, RecordsTheClipboardWhileActive) {
    TCustomClipboardHistory h;
    QSignalSpy changed(&h, &TCustomClipboardHistory::OnChange);
    SetClipboard(QStringLiteral("déjà là"));
    EXPECT_EQ(h.Count(), 0);

    h.SetActive(true);
    EXPECT_TRUE(h.Active());
    EXPECT_EQ(h.Count(), 0); // recorded through the queue, not inside the call
    QCoreApplication::processEvents();
    EXPECT_EQ(Entries(h), (QStringList{"déjà là"}));

    SetClipboard(QStringLiteral("A"));
    SetClipboard(QStringLiteral("B"));
    SetClipboard(QStringLiteral("A"));
    // The entries are A, then B, then "déjà là": re-copying A moved it above B.
    EXPECT_EQ(Entries(h), (QStringList{"A", "B", "déjà là"}));

    // A picture holds no text: an empty entry.
    auto* mime = new QMimeData;
    mime->setImageData(QImage(4, 4, QImage::Format_RGB32));
    QGuiApplication::clipboard()->setMimeData(mime);
    QCoreApplication::processEvents();
    EXPECT_EQ(h.Text(0), QString());
    EXPECT_EQ(h.Caption(0), QString());

    // Switched off, the history does not follow; switched on again it records the current
    // text at once, and a change queued while it was off is not recorded.
    h.SetActive(false);
    SetClipboard(QStringLiteral("hors"));
    QGuiApplication::clipboard()->setText(QStringLiteral("B"));
    h.SetActive(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(Entries(h), (QStringList{"B", "", "A", "déjà là"}));
    EXPECT_EQ(changed.count(), 6);
    h.SetActive(false);
    EXPECT_FALSE(h.Active());
}
