/*
 * Supplies the steps shared by the main-window tests. start builds a TFrm_Main, shows it and
 * blocks until it emits StartupFinished. closeMain closes the window through its close request and
 * frees it, and TearDown closes any window a test leaves open. selectNote and selectNotebook focus
 * a row and then process pending events, so the window has reacted before the test checks
 * anything. type sends one key event per character at the end of the editor, and dialogsShown
 * reads the scripted responder's record and then clears it.
 */
#include "MainFixture.h"

#include "ChapterTable.h"
#include "NoteEditor.h"
#include "NotebookList.h"
#include "dxDBGridLu.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>

void MainFixture::SetUp() {
    // A fatal failure in SetUp stops gtest from running the test body, so no test runs without a
    // usable temporary home.
    ASSERT_TRUE(home.isValid());
}

void MainFixture::TearDown() {
    // Tests that have already reset the window themselves leave main null, and nothing is closed
    // twice.
    if (main) closeMain();
}

TFrm_Main* MainFixture::start() {
    main = std::make_unique<TFrm_Main>();
    // The spy is attached before show() so that a StartupFinished emitted during the show is still
    // caught.
    QSignalSpy started(main.get(), &TFrm_Main::StartupFinished);
    main->show();
    // EXPECT rather than ASSERT because gtest's ASSERT macros only compile in functions returning
    // void; a start that is too slow is reported and the window is still returned.
    EXPECT_TRUE(started.wait(5000));
    return main.get();
}

void MainFixture::closeMain() {
    main->close();
    main.reset();
}

void MainFixture::selectNote(const QString& chapter, const QString& page) {
    const int recid = LocateNote(main->Memd_BK, chapter, page);
    ASSERT_GE(recid, 0) << chapter.toStdString() << " / " << page.toStdString();
    TLuNode node = main->Dbg_Bk->GridModel()->NodeOfRecid(recid);
    // An Item of -1 makes the node the chapter row itself rather than one of its notes.
    if (page.isEmpty()) node.Item = -1;
    main->Dbg_Bk->FocusNode(node, true);
    QCoreApplication::processEvents();
}

void MainFixture::selectNotebook(const QString& name) {
    ASSERT_TRUE(main->Dbg_LB->Locate(LbKurBook, name)) << name.toStdString();
    QCoreApplication::processEvents();
}

void MainFixture::type(const QString& text) {
    QTextCursor cursor = main->Chp_Rtf->textCursor();
    cursor.movePosition(QTextCursor::End);
    main->Chp_Rtf->setTextCursor(cursor);
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, main->Chp_Rtf, Qt::Key_unknown, QString(c),
                            Qt::NoModifier);
}

QString MainFixture::editorText() const {
    return main->Chp_Rtf->toPlainText();
}

QStringList MainFixture::dialogsShown() {
    QStringList kinds;
    for (const TShownDialog& d : dialogs->Shown())
        kinds << d.Kind;
    // Clearing the record after reading it makes each call report only the dialogs met since the
    // previous call.
    dialogs->Clear();
    return kinds;
}

void MainFixture::makeTwoNoteAlpha() {
    MakeNotebook(home, QStringLiteral("Alpha"),
                 {{"A", "Un", "texte un"}, {"A", "Deux", "texte deux"}});
    SetStartSettings(QStringLiteral("Alpha"));
}
