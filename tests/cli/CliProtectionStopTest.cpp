// A protection switch of plumo-cli killed part-way: no note may be hidden or unreadable, and
// running the command again finishes the switch with the note order kept.
#include "ChapterTable.h"
#include "CliRun.h"
#include "NoteFile.h"
#include "OrderFile.h"
#include "StoreLayout.h"
#include "StoreOperation.h"
#include "TestHome.h"

#include <QDirIterator>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {
constexpr int NoteCount = 24;

// Four chapters of notes in an order that is not the alphabetical one; returns the lines.
QStringList makeNotebook(const TestHome& home) {
    QStringList lines{OrderHeader};
    for (int i = NoteCount - 1; i >= 0; --i) {
        const QString chapter = QStringLiteral("Chapitre %1").arg(i % 4);
        const QString note = QStringLiteral("Note %1").arg(i);
        home.writeFile(QStringLiteral("Bases/Carnet/%1/%2.rtf").arg(chapter, note),
                       "{\\rtf1\\ansi Texte de la note " + QByteArray::number(i) + " \\'e9t\\'e9}");
        lines.append(OrderLine(chapter, note, RtfExt));
    }
    EXPECT_TRUE(WriteOrderLines(home.path(QStringLiteral("Bases/Carnet/Bks.txt")), lines));
    return lines;
}

QStringList withExt(QStringList lines, const QString& ext) {
    for (qsizetype i = 1; i < lines.size(); ++i)
        lines[i] = lines[i].left(lines[i].lastIndexOf(u';') + 1) + ext;
    return lines;
}

// What the main window would show: every line, each note read back to its text.
void expectEveryNoteShown() {
    const TNotebookRef nb = TNotebookRef::Named(QStringLiteral("Carnet"));
    TLuMemTable table = MakeChapterTable();
    const TChapterTableLoad load = LoadChapterTable(table, nb.Dir, nb.OrderFile(), false);
    ASSERT_TRUE(load.ReadOk);
    EXPECT_EQ(load.Dropped, 0);
    ASSERT_EQ(table.RecordCount(), NoteCount);
    for (int row = 0; row < table.RecordCount(); ++row) {
        QTextDocument doc;
        const QString file = NoteFilePath(nb.Dir, table, row);
        ASSERT_TRUE(ReadNoteFile(doc, file)) << file.toStdString();
        const QString number = table.Value(row, BkPageField).mid(5);
        EXPECT_EQ(doc.toPlainText(), QStringLiteral("Texte de la note %1 été").arg(number))
            << file.toStdString();
    }
}

int filesWithExt(const TestHome& home, const QString& ext) {
    int n = 0;
    QDirIterator it(home.path(QStringLiteral("Bases/Carnet")), {u'*' + ext}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++n;
    }
    return n;
}
} // namespace

TEST(CliProtectionStop, AKilledSwitchHidesNothingAndARerunEndsIt) {
    for (const int killAfter : {0, 1, NoteCount / 2, NoteCount - 1}) {
        SCOPED_TRACE(killAfter);
        TestHome home;
        const QStringList lines = makeNotebook(home);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PLUMO_CLI_KILL_AFTER"), QString::number(killAfter));
        const CliRun killed =
            RunCli(home, {QStringLiteral("protect"), QStringLiteral("Carnet")}, {}, env);
        ASSERT_TRUE(killed.Crashed) << killed.Out.toStdString();
        EXPECT_EQ(filesWithExt(home, CryExt), killAfter);
        expectEveryNoteShown();

        const CliRun rerun = RunCli(home, {QStringLiteral("protect"), QStringLiteral("Carnet")});
        ASSERT_EQ(rerun.Code, 0) << rerun.Err.toStdString();
        EXPECT_FALSE(rerun.Out.contains(QStringLiteral("absentes"))) << rerun.Out.toStdString();
        QStringList after;
        ASSERT_TRUE(ReadOrderLines(home.path(QStringLiteral("Bases/Carnet/Bks.txt")), after));
        EXPECT_EQ(after.join(u'\n').toStdString(),
                  withExt(lines, CryExt).join(u'\n').toStdString());
        EXPECT_EQ(filesWithExt(home, RtfExt), 0);
        expectEveryNoteShown();

        // And back, killed again half-way.
        env.insert(QStringLiteral("PLUMO_CLI_KILL_AFTER"), QString::number(NoteCount / 2));
        ASSERT_TRUE(
            RunCli(home, {QStringLiteral("unprotect"), QStringLiteral("Carnet")}, {}, env).Crashed);
        expectEveryNoteShown();
        ASSERT_EQ(RunCli(home, {QStringLiteral("unprotect"), QStringLiteral("Carnet")}).Code, 0);
        ASSERT_TRUE(ReadOrderLines(home.path(QStringLiteral("Bases/Carnet/Bks.txt")), after));
        EXPECT_EQ(after.join(u'\n').toStdString(), lines.join(u'\n').toStdString());
        EXPECT_EQ(filesWithExt(home, CryExt), 0);
    }
}
