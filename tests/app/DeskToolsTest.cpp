// The post-it and the clipboard history as the main window offers them: menu, bar, keys,
// the copies between them and the note, and what is written when the program ends.
#include "App_Texts.h"
#include "CalcSettings.h"
#include "Clip_Frm.h"
#include "DesktoolsUi_Texts.h"
#include "MainFixture.h"
#include "NoteEditor.h"
#include "PanelLu.h"
#include "Postit_Frm.h"
#include "ProgramFolders.h"
#include "TerminationWatch.h"
#include "dxDBGridLu.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

#include <csignal>

namespace {
// Builds on MainFixture and creates the two-note notebook in SetUp, but does not call start().
// Each test starts the window itself, which lets the clipboard test put text on the clipboard
// before the window exists.
class DeskToolsTest : public MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        makeTwoNoteAlpha();
    }
    // Stays null until the post-it is first shown; the F6 test checks that abandoning leaves it
    // null.
    TFrm_Postit* postit() const { return main->Frm_Postit; }
    // Dereferences postit(), so it may only be called once the window has been created.
    QString postitText() const { return postit()->Chp_Postit->toPlainText(); }
    // F6 on the tree, answered with the choice of that caption.
    void copyToPostit(const QString& choice, QWidget* focus = nullptr) {
        // The answer is queued before the key press because the question is asked while F6 is
        // being handled, and the queued caption answers it.
        dialogs->QueueClick(choice);
        // Defaults to the notebook tree. Passing the note editor as focus shows that F6 works from
        // there too.
        QTest::keyClick(focus ? focus : main->Dbg_Bk, Qt::Key_F6);
    }
    // Sends each character as its own key event with no key code and only the text, so it goes
    // through the editor's key handling the way typing does. This is also what leaves the document
    // marked as modified.
    static void typeInto(QWidget* w, const QString& text) {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
};
} // namespace

TEST_F(DeskToolsTest, PostitIsFoundInTheToolsMenuOnTheBarAndOnAltP) {
    start();
    const QList<QAction*> tools = main->Dxb_Tools->actions();
    // The tools menu holds exactly four entries: clipboard, post-it, a separator, then the
    // calculator.
    ASSERT_EQ(tools.size(), 4);
    EXPECT_EQ(tools[0], main->Dxb_Clip);
    EXPECT_EQ(tools[1], main->Dxb_Postit);
    EXPECT_TRUE(tools[2]->isSeparator());
    EXPECT_EQ(tools[3], main->Dxb_Calc);
    EXPECT_EQ(main->Dxb_Postit->text(), QString::fromUtf16(AppTexts::PostitItem));
    const QList<QAction*> bar = main->Mnu_Pg->actions();
    // On the bar, both tools come right after the calculator: with the calculator at index k, the
    // clipboard is at k+1 and the post-it at k+2.
    EXPECT_EQ(bar.indexOf(main->Dxb_Clip), bar.indexOf(main->Dxb_Calc) + 1);
    EXPECT_EQ(bar.indexOf(main->Dxb_Postit), bar.indexOf(main->Dxb_Calc) + 2);
    // The copy-to-post-it command sits right after the delete-page command on the bar and is also
    // listed in Dxb_GesPg.
    EXPECT_EQ(bar.indexOf(main->Dxb_CopyToPostit), bar.indexOf(main->Dxb_DelPage) + 1);
    EXPECT_TRUE(main->Dxb_GesPg->actions().contains(main->Dxb_CopyToPostit));

    // First open without a file: empty; hiding it unchanged writes nothing.
    QTest::keyClick(main->Chp_Rtf, Qt::Key_P, Qt::AltModifier);
    // ASSERT rather than EXPECT, because every later line dereferences the window.
    ASSERT_NE(postit(), nullptr);
    EXPECT_TRUE(postit()->isVisible());
    EXPECT_EQ(postit()->parent(), main.get());
    EXPECT_TRUE(postitText().isEmpty());
    QTest::keyClick(postit()->Chp_Postit, Qt::Key_Escape);
    EXPECT_FALSE(postit()->isVisible());
    closeMain();
    // Closing with an unchanged, empty post-it leaves no file at FileName().
    EXPECT_FALSE(QFileInfo::exists(TFrm_Postit::FileName()));
    EXPECT_TRUE(dialogsShown().isEmpty());
}

TEST_F(DeskToolsTest, F6AppendsOrReplacesAndClosingWritesThePostit) {
    start();
    selectNote(QStringLiteral("A"), QStringLiteral("Un"));
    // Abandoning does nothing, not even create the window.
    copyToPostit(QStringLiteral("Abandonner"));
    // Exactly one dialog is shown: the question, whose buttons are the comma-separated captions of
    // CopyToPostitChoices.
    ASSERT_EQ(dialogs->Shown().size(), 1);
    EXPECT_EQ(dialogs->Last().Text, QString::fromUtf16(AppTexts::CopyToPostitAsk));
    EXPECT_EQ(dialogs->Last().Buttons,
              QString::fromUtf16(AppTexts::CopyToPostitChoices).split(u','));
    EXPECT_EQ(postit(), nullptr);

    copyToPostit(QStringLiteral("Ajouter"));
    copyToPostit(QStringLiteral("Ajouter"), main->Chp_Rtf);
    ASSERT_NE(postit(), nullptr);
    EXPECT_TRUE(postit()->isVisible());
    // Two appends of "texte un", one from the tree and one from the editor, are joined with no
    // separator.
    EXPECT_EQ(postitText(), QStringLiteral("texte untexte un"));
    // Exit hides the window and writes the changed text to FileName() at once.
    postit()->Nbt_Exit->click();
    EXPECT_FALSE(postit()->isVisible());
    ASSERT_TRUE(QFileInfo::exists(TFrm_Postit::FileName()));
    // trimmed() keeps any line end written after the text from mattering.
    EXPECT_EQ(NoteFileText(TFrm_Postit::FileName()).trimmed(), QStringLiteral("texte untexte un"));

    selectNote(QStringLiteral("A"), QStringLiteral("Deux"));
    // Replace discards "texte untexte un" and keeps only the selected note's text.
    copyToPostit(QStringLiteral("Remplacer"));
    EXPECT_EQ(postitText(), QStringLiteral("texte deux"));
    // Not hidden, yet written when the window closes; read back at the next start.
    closeMain();
    EXPECT_EQ(NoteFileText(TFrm_Postit::FileName()).trimmed(), QStringLiteral("texte deux"));
    start();
    // After the restart the text comes from the file written at close, not from memory.
    main->Dxb_Postit->trigger();
    EXPECT_EQ(postitText(), QStringLiteral("texte deux"));
    EXPECT_TRUE(dialogs->Problems().isEmpty());
}

TEST_F(DeskToolsTest, CopyIntoTheNoteNeedsTextAndAnOpenNote) {
    start();
    selectNote(QStringLiteral("A"), QStringLiteral("Un"));
    main->Dxb_Postit->trigger();
    // Empty (or blank) post-it: nothing happens.
    typeInto(postit()->Chp_Postit, QStringLiteral("  "));
    postit()->Nbt_ToNote->click();
    EXPECT_TRUE(postit()->isVisible());
    EXPECT_EQ(editorText(), QStringLiteral("texte un"));

    // Without a note on screen: nothing either.
    typeInto(postit()->Chp_Postit, QStringLiteral("mot"));
    // Hiding the text panel leaves no note on screen. It is shown again so that the last click can
    // succeed.
    main->Pan_Text->hide();
    postit()->Nbt_ToNote->click();
    EXPECT_TRUE(postit()->isVisible());
    main->Pan_Text->show();

    // The whole text at the note's caret; the post-it hides.
    QTextCursor cursor = main->Chp_Rtf->textCursor();
    cursor.movePosition(QTextCursor::End);
    main->Chp_Rtf->setTextCursor(cursor);
    postit()->Nbt_ToNote->click();
    EXPECT_FALSE(postit()->isVisible());
    // The post-it now holds "  mot" (the two spaces typed earlier, then "mot"). Inserted at the
    // end of "texte un", this gives "texte un  mot".
    EXPECT_EQ(editorText(), QStringLiteral("texte un  mot"));
    EXPECT_TRUE(main->EditorModified());
    // The post-it's own text is left without a selection after the copy.
    EXPECT_FALSE(postit()->Chp_Postit->textCursor().hasSelection());
}

TEST_F(DeskToolsTest, AFailedWriteKeepsThePostitAndSaysSo) {
    start();
    main->Dxb_Postit->trigger();
    typeInto(postit()->Chp_Postit, QStringLiteral("à garder"));
    // A folder in the file's place: the write cannot replace it.
    ASSERT_TRUE(QDir().mkpath(TFrm_Postit::FileName()));
    // Clears earlier dialogs so that the single expected one is the write error.
    dialogs->Clear();
    postit()->Nbt_Exit->click();
    ASSERT_EQ(dialogs->Shown().size(), 1);
    // The error message names the path that could not be written.
    EXPECT_TRUE(dialogs->Last().Text.contains(TFrm_Postit::FileName()));
    EXPECT_EQ(postitText(), QStringLiteral("à garder"));
    // The modified flag survives the failed write, so the next close tries again.
    EXPECT_TRUE(postit()->Chp_Postit->document()->isModified());

    // Writable again: the next close writes it.
    ASSERT_TRUE(QDir().rmdir(TFrm_Postit::FileName()));
    // The window is shown again through the menu action before Exit is clicked once more.
    main->Dxb_Postit->trigger();
    postit()->Nbt_Exit->click();
    EXPECT_EQ(NoteFileText(TFrm_Postit::FileName()).trimmed(), QStringLiteral("à garder"));
}

TEST_F(DeskToolsTest, SigtermWhileThePostitIsOpenWritesIt) {
    start();
    TTerminationWatch watch;
    // The test can only go on if the watch actually installed itself.
    ASSERT_TRUE(watch.IsActive());
    bool ended = false;
    // main is the context object, so the lambda runs in the main window's thread and is dropped if
    // main is destroyed.
    QObject::connect(&watch, &TTerminationWatch::TerminationRequested, main.get(), [&] {
        main->EndSession();
        ended = true;
    });
    main->Dxb_Postit->trigger();
    typeInto(postit()->Chp_Postit, QStringLiteral("note rapide"));
    ASSERT_EQ(std::raise(SIGTERM), 0);
    // The request arrives through the event loop, not inside the signal itself, so the test spins
    // events for up to 5 s until the lambda has set ended.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended; }, 5000));
    // EndSession wrote the unsaved post-it text without asking anything.
    EXPECT_EQ(NoteFileText(TFrm_Postit::FileName()).trimmed(), QStringLiteral("note rapide"));
    EXPECT_TRUE(dialogsShown().isEmpty());
}

TEST_F(DeskToolsTest, ClipboardHistoryRecordsFromTheStartAndCopiesIntoTheNote) {
    // Set before start(), so the first entry can only come from what is already on the clipboard
    // when recording begins.
    QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
    start();
    TFrm_Clip* clip = main->Frm_Clip;
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(clip->isVisible());
    EXPECT_EQ(main->Dxb_Clip->text(), QString::fromUtf16(AppTexts::ClipItem));
    // Recording runs from the end of the start, the window hidden.
    ASSERT_TRUE(QTest::qWaitFor([&] { return clip->History.Text(0) == "avant"; }, 2000));
    // The leading space is kept in the entry, and it shows again in the note as "texte un copie".
    QGuiApplication::clipboard()->setText(QStringLiteral(" copie"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return clip->History.Text(0) == " copie"; }, 2000));

    QTest::keyClick(main->Dbg_Bk, Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(clip->isVisible());
    // Opening the window selects the newest entry in the list.
    EXPECT_EQ(clip->Chp_Items->currentText(), QStringLiteral(" copie"));
    QTest::keyClick(clip, Qt::Key_Escape);
    EXPECT_FALSE(clip->isVisible());

    // "Copier vers..." into the shown note, at its caret; the window hides.
    selectNote(QStringLiteral("A"), QStringLiteral("Un"));
    QTextCursor cursor = main->Chp_Rtf->textCursor();
    cursor.movePosition(QTextCursor::End);
    main->Chp_Rtf->setTextCursor(cursor);
    main->Dxb_Clip->trigger();
    // Inserts the selected entry " copie" at the end of "texte un", giving "texte un copie", and
    // hides the window.
    clip->Nbt_ToNote->click();
    EXPECT_FALSE(clip->isVisible());
    EXPECT_EQ(editorText(), QStringLiteral("texte un copie"));
    EXPECT_TRUE(dialogsShown().isEmpty());
}

TEST_F(DeskToolsTest, ClosingTheWindowClosesTheOpenDeskTools) {
    start();
    main->Dxb_Calc->trigger();
    main->Dxb_Clip->trigger();
    main->Dxb_Postit->trigger();
    // No placement is stored before the calculator is closed.
    ASSERT_TRUE(ReadCalcPlacement().isEmpty());
    closeMain();
    // The calculator was closed as the user closes it: its place is kept.
    EXPECT_FALSE(ReadCalcPlacement().isEmpty());
    EXPECT_TRUE(dialogsShown().isEmpty());
}
