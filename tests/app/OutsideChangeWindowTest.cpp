// The main window while another program changes the open notebook: a note converted, a note
// rewritten with or without typing in the editor, a note added, a chapter renamed, the order
// file rewritten. Nothing the other program wrote is undone, nothing typed is lost.
#include "ChapterTable.h"
#include "MainFixture.h"
#include "MainStatusBar.h"
#include "NoteEditor.h"
#include "NoteProtection.h"
#include "NotebookWatch.h"
#include "OrderFile.h"
#include "SingleInstance.h"
#include "StoreLayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QTest>
#include <utility>

namespace {
const QString Nb = QStringLiteral("Travail");

class OutsideChangeWindowTest : public MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        MakeNotebook(home, Nb,
                     {{"Alpha", "Zèbre", "texte zèbre"},
                      {"Alpha", "Autre", "texte autre"},
                      {"Beta", "Bémol", "texte bémol"}});
        SetStartSettings(Nb);
        start();
        selectNote("Alpha", "Zèbre");
        dialogsShown();
    }
    QString path(const QString& chapter, const QString& page, const QString& ext = ".rtf") {
        return NotePath(home, Nb, {chapter, page, QString(), ext});
    }
    // Another program writes a note file the way editors do: aside, then renamed over.
    static void writeOutside(const QString& file, const QString& text) {
        QSaveFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(NoteRtf(text));
        ASSERT_TRUE(f.commit());
    }
    // What plumo-cli protect-note does to the notebook.
    static void protectOutside(const QString& chapter, const QString& page) {
        const TNotebookRef nb = TNotebookRef::Named(Nb);
        TLuMemTable table = ChapterTableOfLines(ReadOrderLinesOrHeader(nb.OrderFile()));
        const int row = table.RowOfRecid(LocateNote(table, chapter, page));
        ASSERT_GE(row, 0);
        ASSERT_TRUE(SwitchNoteProtection(table, row, nb, true).Ok);
    }
    bool listed(const QString& chapter, const QString& page) const {
        return LocateNote(main->Memd_BK, chapter, page) >= 0;
    }
    // The watch has come and the window has taken the change in: its table is the disk's.
    void settle() {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return !main->Watch_Bk->Pending() &&
                       !NotebookChangedOnDisk(main->Memd_BK, main->NotebookDir, main->OrderFile,
                                              main->OrderFileStamp);
            },
            5000));
    }
};
} // namespace

TEST_F(OutsideChangeWindowTest, NoteProtectedOutsideKeepsItsProtectedFormAndTheTyping) {
    // Typing and a note switch before the window has seen the change, and after it has.
    for (const bool seenFirst : {false, true}) {
        SCOPED_TRACE(seenFirst ? "seen first" : "not seen yet");
        if (seenFirst) {
            selectNote("Beta", "Bémol");
            protectOutside("Beta", "Bémol");
            settle();
            EXPECT_EQ(main->CurrentNoteFile, path("Beta", "Bémol", ".cry"));
        } else {
            protectOutside("Alpha", "Zèbre");
        }
        type(QStringLiteral(" ajouté"));
        selectNote("Alpha", "Autre");
        settle();
        const QString page = seenFirst ? "Bémol" : "Zèbre";
        const QString chapter = seenFirst ? "Beta" : "Alpha";
        EXPECT_FALSE(QFileInfo::exists(path(chapter, page)));
        EXPECT_EQ(NoteFileText(path(chapter, page, ".cry")), "texte " + page.toLower() + " ajouté");
        EXPECT_TRUE(listed(chapter, page));
    }
    closeMain();
    const QStringList lines = OrderLines(home, Nb);
    EXPECT_TRUE(lines.contains(QStringLiteral("Alpha;Zèbre;.cry")))
        << lines.join(u' ').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Beta;Bémol;.cry")));
    EXPECT_FALSE(QFileInfo::exists(path("Alpha", "Zèbre")));
}

TEST_F(OutsideChangeWindowTest, NoteRewrittenOutsideIsReadAgainInPlace) {
    QTextCursor cursor = main->Chp_Rtf->textCursor();
    cursor.setPosition(3);
    main->Chp_Rtf->setTextCursor(cursor);
    writeOutside(path("Alpha", "Zèbre"), QStringLiteral("texte réécrit ailleurs"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return editorText() == "texte réécrit ailleurs"; }, 5000));
    EXPECT_EQ(main->Chp_Rtf->textCursor().position(), 3);
    EXPECT_FALSE(main->EditorModified());
    EXPECT_TRUE(dialogsShown().isEmpty());
    // Typing after that goes over the new text, not over a stale one.
    type(QStringLiteral(" puis"));
    selectNote("Alpha", "Autre");
    EXPECT_EQ(NoteFileText(path("Alpha", "Zèbre")), "texte réécrit ailleurs puis");
}

TEST_F(OutsideChangeWindowTest, NoteRewrittenOutsideDuringTypingKeepsBothTexts) {
    type(QStringLiteral(" et ma saisie"));
    writeOutside(path("Alpha", "Zèbre"), QStringLiteral("version de l'autre"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return editorText() == "version de l'autre"; }, 5000));
    settle();
    const QStringList shown = dialogsShown();
    EXPECT_EQ(shown, QStringList{"DLGMESS"});
    // The other program's text stays in the note, the typing is in the conflict note listed
    // just after it, in the tree and in the order file.
    EXPECT_EQ(NoteFileText(path("Alpha", "Zèbre")), "version de l'autre");
    const QStringList lines = OrderLines(home, Nb);
    const int at = lines.indexOf(QStringLiteral("Alpha;Zèbre;.rtf"));
    ASSERT_GE(at, 0);
    const QString conflict = lines.value(at + 1).section(u';', 1, 1);
    EXPECT_TRUE(conflict.startsWith(QStringLiteral("Zèbre (conflit "))) << conflict.toStdString();
    EXPECT_EQ(NoteFileText(path("Alpha", conflict)), "texte zèbre et ma saisie");
    EXPECT_TRUE(listed("Alpha", conflict));
    EXPECT_FALSE(main->EditorModified());
    // The same when the change is met at the write-back, before the watch has come.
    type(QStringLiteral(" encore"));
    writeOutside(path("Alpha", "Zèbre"), QStringLiteral("troisième version"));
    selectNote("Alpha", "Autre");
    EXPECT_EQ(NoteFileText(path("Alpha", "Zèbre")), "troisième version");
    EXPECT_EQ(dialogsShown(), QStringList{"DLGMESS"});
    settle();
    EXPECT_EQ(OrderLines(home, Nb).size(), 5);
}

TEST_F(OutsideChangeWindowTest, NoteAddedOutsideIsListedWithoutARestart) {
    type(QStringLiteral(" en cours"));
    QTextCursor cursor = main->Chp_Rtf->textCursor();
    cursor.setPosition(4);
    main->Chp_Rtf->setTextCursor(cursor);
    writeOutside(path("Beta", "Nouvelle"), QStringLiteral("nouvelle"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return listed("Beta", "Nouvelle"); }, 5000));
    // The selection stays where it was.
    EXPECT_EQ(main->CurrentNoteFile, path("Alpha", "Zèbre"));
    EXPECT_EQ(main->FocusedNoteKey().Page, QStringLiteral("Zèbre"));
    // The shown note is not read again: its typing is written, the caret stays.
    EXPECT_EQ(main->Chp_Rtf->textCursor().position(), 4);
    EXPECT_EQ(main->Stb_1->PanelWidth(4), 100);
    EXPECT_EQ(NoteFileText(path("Alpha", "Zèbre")), "texte zèbre en cours");
    closeMain();
    EXPECT_TRUE(OrderLines(home, Nb).contains(QStringLiteral("Beta;Nouvelle;.rtf")));
}

TEST_F(OutsideChangeWindowTest, NoteAddedWhileTheTreeCatchesUpIsListedWithoutMoreChanges) {
    // The second note lands after the catch-up has walked the folders, before it reads the
    // order file again: that catch-up cannot see it, a later one must.
    bool first = true;
    main->CatchUpWalked = [&] {
        if (std::exchange(first, false)) writeOutside(path("Beta", "Tardive"), "tardive");
    };
    writeOutside(path("Alpha", "Nouvelle"), QStringLiteral("nouvelle"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return listed("Alpha", "Nouvelle"); }, 5000));
    ASSERT_FALSE(first);
    EXPECT_TRUE(QTest::qWaitFor([&] { return listed("Beta", "Tardive"); }, 5000));
    main->CatchUpWalked = nullptr;
    closeMain();
    EXPECT_TRUE(OrderLines(home, Nb).contains(QStringLiteral("Beta;Tardive;.rtf")));
}

TEST_F(OutsideChangeWindowTest, ChapterRenamedOutsideIsFollowedByTheTreeAndTheWrites) {
    type(QStringLiteral(" tapé"));
    ASSERT_TRUE(QDir(NotebookFolder(Nb)).rename("Alpha", "Gamma"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return listed("Gamma", "Zèbre"); }, 5000));
    settle();
    EXPECT_FALSE(listed("Alpha", "Zèbre"));
    EXPECT_EQ(main->CurrentNoteFile, path("Gamma", "Zèbre"));
    EXPECT_EQ(main->FocusedNoteKey().Book, QStringLiteral("Gamma"));
    selectNote("Beta", "Bémol");
    EXPECT_EQ(NoteFileText(path("Gamma", "Zèbre")), "texte zèbre tapé");
    EXPECT_FALSE(QFileInfo::exists(NotebookFolder(Nb) + "Alpha"));
    EXPECT_TRUE(dialogsShown().isEmpty());
}

TEST_F(OutsideChangeWindowTest, OrderFileChangedOutsideIsNotRewrittenFromMemoryAtClose) {
    // Another program puts Beta's note first and lists a note it added; the window closes
    // before it has read that.
    writeOutside(path("Beta", "Ajout"), QStringLiteral("ajout"));
    QFile order(NotebookFolder(Nb) + OrderFileName);
    ASSERT_TRUE(order.open(QIODevice::WriteOnly));
    order.write("Book;Page;Ext\r\nBeta;B\xc3\xa9mol;.rtf\r\nAlpha;Z\xc3\xa8"
                "bre;.rtf\r\n"
                "Alpha;Autre;.rtf\r\nBeta;Ajout;.rtf\r\n");
    order.close();
    closeMain();
    EXPECT_EQ(OrderLines(home, Nb), (QStringList{"Beta;Bémol;.rtf", "Alpha;Zèbre;.rtf",
                                                 "Alpha;Autre;.rtf", "Beta;Ajout;.rtf"}));
}

TEST_F(OutsideChangeWindowTest, CliRefusesToChangeTheNotebookOpenInTheWindow) {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.root()));
    TInstanceServer server;
    ASSERT_TRUE(server.Listen());
    main->SetInstanceServer(&server);
    QProcess cli;
    cli.start(QStringLiteral(PLUMO_CLI),
              {QStringLiteral("--home"), home.programDir(), QStringLiteral("protect-note"), Nb,
               QStringLiteral("Alpha"), QStringLiteral("Zèbre")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return cli.state() == QProcess::NotRunning; }, 60000));
    EXPECT_EQ(cli.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(cli.readAllStandardError())
                    .contains(QStringLiteral("« Travail » est ouvert dans la fenêtre de Plumo")));
    EXPECT_TRUE(QFileInfo::exists(path("Alpha", "Zèbre")));
    EXPECT_FALSE(QFileInfo::exists(path("Alpha", "Zèbre", ".cry")));
    main->SetInstanceServer(nullptr);
    qputenv("XDG_RUNTIME_DIR", runtime);
}
