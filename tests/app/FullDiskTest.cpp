// Every write of user data on a full disk: it must say it failed and leave the previous file
// exactly as it was (a truncated file reported as written loses the note).
#include "AppBase.h"
#include "AtomicFile.h"
#include "CryCodec.h"
#include "FastMdpHashes.h"
#include "MdpCode.h"
#include "NoteFile.h"
#include "NoteFileConvert.h"
#include "OrderFile.h"
#include "Settings.h"
#include "StoreLayout.h"
#include "TestHome.h"
#include "Tmpfs.h"

#include <QDir>
#include <QTextDocument>
#include <functional>
#include <gtest/gtest.h>

namespace {
QByteArray bigRtf(int size) {
    QByteArray text;
    while (text.size() < size)
        text += "Une ligne de texte qui remplit la note \\'e9t\\'e9 comme hiver.\\par\r\n";
    return "{\\rtf1\\ansi " + text + "}";
}
} // namespace

TEST(FullDisk, EveryWriteFailsAndLeavesTheOldFile) {
    TestHome home;
    const QString dir = home.path(QStringLiteral("Disque"));
    TTmpfs disk(dir, "256k");
    SKIP_UNLESS_MOUNTED(disk);
    TFastMdpHashes fast;
    const auto file = [&](const char* name) { return dir + u'/' + QString::fromUtf8(name); };

    // The previous state, written while there was room.
    const QString ini = file("Plumo.Ini");
    SetIniFileName(ini);
    ASSERT_TRUE(TMdpCode().Set(QStringLiteral("ancien")));
    ASSERT_TRUE(IniWriteString(QStringLiteral("Application"), QStringLiteral("Historique"),
                               QString(20000, u'h')));
    ASSERT_TRUE(WriteFileAtomic(file("note.rtf"), bigRtf(20000)));
    ASSERT_TRUE(WriteFileAtomic(file("protegee.cry"), CryEncode(bigRtf(20000))));
    ASSERT_TRUE(WriteFileAtomic(file("claire.rtf"), bigRtf(20000)));
    QStringList order{OrderHeader};
    for (int i = 0; i < 500; ++i)
        order.append(
            OrderLine(QStringLiteral("Chapitre"), QStringLiteral("Note %1").arg(i), RtfExt));
    ASSERT_TRUE(WriteOrderLines(file("Bks.txt"), order));
    // Some room left: the first blocks of a write go through, the rest does not.
    ASSERT_TRUE(disk.FillLeaving(8192));

    QTextDocument typed;
    typed.setPlainText(QString(30000, u'x'));
    struct Case {
        const char* what;
        std::function<bool()> write;
        QStringList kept;   // files that must stay byte for byte
        QStringList absent; // files that must not appear
    } cases[] = {
        {"note save",
         [&] { return WriteNoteFile(typed, file("note.rtf"), false); },
         {file("note.rtf")},
         {}},
        {"protected note save",
         [&] { return WriteNoteFile(typed, file("protegee.cry"), false); },
         {file("protegee.cry")},
         {}},
        {"protecting a note",
         [&] { return EncodeNoteFile(file("claire.rtf"), file("claire.cry")); },
         {file("claire.rtf")},
         {file("claire.cry")}},
        {"unprotecting a note",
         [&] { return DecodeNoteFile(file("protegee.cry"), file("protegee.rtf")); },
         {file("protegee.cry")},
         {file("protegee.rtf")}},
        {"order file",
         [&] { return WriteOrderLines(file("Bks.txt"), order + order); },
         {file("Bks.txt")},
         {}},
        {"settings",
         [&] {
             return IniWriteString(QStringLiteral("Application"), QStringLiteral("Base"),
                                   QStringLiteral("Carnet"));
         },
         {ini},
         {}},
        {"password change", [&] { return TMdpCode().Set(QStringLiteral("nouveau")); }, {ini}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QList<QByteArray> before;
        for (const QString& f : c.kept)
            before.append(TestHome::readFile(f));
        EXPECT_FALSE(c.write());
        for (qsizetype i = 0; i < c.kept.size(); ++i)
            EXPECT_TRUE(TestHome::readFile(c.kept[i]) == before[i]) << c.kept[i].toStdString();
        for (const QString& f : c.absent)
            EXPECT_FALSE(QFile::exists(f)) << f.toStdString();
        // No temporary file is left to fill the disk further.
        EXPECT_EQ(QDir(dir).entryList(QDir::Files).size(), 6);
    }
    TMdpCode after;
    after.Load();
    EXPECT_TRUE(after.Check(QStringLiteral("ancien")));
    SetIniFileName(QString());
}
