// The shown note's formatting from the window: the bar, its keys and its context menu, the
// bar kept in step with the caret.
#include "CustomColors.h"
#include "Editor_Texts.h"
#include "LuColorPicker.h"
#include "MainFixture.h"
#include "NoteEditor.h"
#include "NoteFile.h"
#include "NoteFind_Frm.h"
#include "PanelLu.h"
#include "RTabRuler.h"
#include "RtfEditFunctions.h"
#include "TextSelect.h"

#include <QAction>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFontComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextList>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

namespace {

// Gives every test note "Un" of notebook Alpha, already shown with its text panel visible.
class FormatTest : public MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        MakeNotebook(home, QStringLiteral("Alpha"), {{"A", "Un", "texte un"}});
        start();
        selectNote(QStringLiteral("A"), QStringLiteral("Un"));
        ASSERT_TRUE(main->Pan_Text->isVisible());
    }
    TNoteEditor* edit() const { return main->Chp_Rtf; }
    // setPlainText marks the document as modified, so the flag is cleared. Later checks of
    // isModified then see only what the command under test did.
    void setText(const QString& text) {
        edit()->setPlainText(text);
        edit()->document()->setModified(false);
    }
    void select(const QString& text) { SelectText(*edit(), text); }
    // Moves the caret to a character position with no selection. Moving it also drops any pending
    // typing style.
    void caretAt(int pos) {
        QTextCursor c = edit()->textCursor();
        c.setPosition(pos);
        edit()->setTextCursor(c);
    }
    void ctrl(Qt::Key key) { QTest::keyClick(edit(), key, Qt::ControlModifier); }
};

TEST_F(FormatTest, TheBarHoldsEveryCommandInItsOrderWithItsHint) {
    QStringList names;
    // Walks both bars in order, the formatting bar first and then the font bar. widgetForAction
    // gives the button or field behind each action, and separators are skipped.
    for (QToolBar* bar : {main->Tb_Rtf, main->Tb_RtfFont})
        for (QAction* a : bar->actions())
            if (QWidget* w = bar->widgetForAction(a); w && !a->isSeparator()) {
                names << w->objectName();
                // At the window's first size the whole bar is in sight.
                EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
            }
    EXPECT_EQ(names,
              (QStringList{"Nbt_Undo",      "Nbt_Redo",      "Nbt_Bold",       "Nbt_Italic",
                           "Nbt_UnderLine", "Nbt_StrikeOut", "Nbt_Font",       "Nbt_Bullet",
                           "Nbt_Left",      "Nbt_Center",    "Nbt_Right",      "Nbt_Rech",
                           "Nbt_Replace",   "Nbt_Surligner", "JvSpeedButton1", "Nbt_CtrlSave",
                           "Nbt_Retrait",   "Nbt_AddImg",    "Chp_Font",       "Chp_Color",
                           "Chp_Size",      "Chp_BGColor"}));
    EXPECT_EQ(main->Nbt_Bold->text(), QStringLiteral("B"));
    EXPECT_EQ(main->Nbt_Bold->toolTip(), QStringLiteral("Gras ( CTRL + B )"));
    EXPECT_EQ(main->Nbt_Bullet->toolTip(),
              QStringLiteral("Ajouter / Retirer une puce au paragraphe ( CTRL + O )"));
    // The pickers start at black for the text and yellow for the highlight.
    EXPECT_EQ(main->Chp_Color->SelectedColor(), QColor(Qt::black));
    EXPECT_EQ(main->Chp_BGColor->SelectedColor(), QColor(Qt::yellow));
    QStringList items;
    for (QAction* a : main->Pop_RTf->actions())
        items << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(items, (QStringList{QString::fromUtf16(EditorTexts::PopCut),
                                  QString::fromUtf16(EditorTexts::PopCopy),
                                  QString::fromUtf16(EditorTexts::PopPaste), "-",
                                  QStringLiteral("Ajouter le contenu d'un fichier texte"), "-",
                                  QString::fromUtf16(EditorTexts::PopClearLine),
                                  QString::fromUtf16(EditorTexts::PopResetStyle), "-",
                                  QString::fromUtf16(EditorTexts::PopIndent),
                                  QString::fromUtf16(EditorTexts::PopBulletBreak), "-",
                                  QStringLiteral("Insérer une image"),
                                  QString::fromUtf16(EditorTexts::PopInsObj)}));
}

TEST_F(FormatTest, CtrlBWithoutSelectionSetsTheTypingStyleAndTheRefreshPressesBold) {
    setText(QStringLiteral("abc"));
    caretAt(3);
    // Calls the refresh timer's handler directly; it sets the bar's state from the caret's format.
    main->Tmr_URTimer();
    EXPECT_FALSE(main->Nbt_Bold->isChecked());
    // With no selection, Ctrl+B changes only the style for the next typed text, so the button
    // shows it only after the refresh.
    ctrl(Qt::Key_B);
    main->Tmr_URTimer();
    EXPECT_TRUE(main->Nbt_Bold->isChecked());
    EXPECT_TRUE(main->Nbt_Bold->font().bold());
    // Typed where the caret is (moving it would reset the typing style).
    QTest::keyClick(edit(), Qt::Key_D);
    QTextCursor c(edit()->document());
    // charFormat gives the format of the character before the position: 4 reads the typed "d" at
    // index 3, and 3 reads the "c" before it.
    c.setPosition(4);
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
    c.setPosition(3);
    EXPECT_NE(c.charFormat().fontWeight(), QFont::Bold) << "the text before keeps its style";
    // The same key again, from the button this time, takes it off.
    main->Nbt_Bold->click();
    main->Tmr_URTimer();
    EXPECT_FALSE(main->Nbt_Bold->isChecked());
}

TEST_F(FormatTest, TheRefreshShowsMixedSizesWithoutFlatteningThem) {
    setText(QStringLiteral("petit grand"));
    select(QStringLiteral("grand"));
    QTextCharFormat big;
    big.setFontPointSize(20);
    edit()->mergeCurrentCharFormat(big);
    edit()->document()->setModified(false);
    select(QStringLiteral("petit grand"));
    main->Tmr_URTimer();
    // Two refreshes over a selection mixing the default size and 20 pt must not apply a single
    // size to it. The document therefore stays unmodified.
    main->Tmr_URTimer();
    EXPECT_FALSE(edit()->document()->isModified());
    QTextCursor c(edit()->document());
    // Position 8 reads index 7, the "r" inside "grand", which covers indices 6 to 10.
    c.setPosition(8);
    EXPECT_EQ(c.charFormat().fontPointSize(), 20);
    // The user's own change of the size does apply.
    main->Chp_Size->setValue(14);
    c.setPosition(8);
    EXPECT_EQ(c.charFormat().fontPointSize(), 14);
    EXPECT_TRUE(edit()->document()->isModified());
}

TEST_F(FormatTest, BulletKeysAndEmptyLines) {
    // In "ligne\n" the first paragraph covers positions 0 to 4, its break is at 5, and the empty
    // second paragraph starts at 6.
    setText(QStringLiteral("ligne\n"));
    // Ctrl+K on a line without bullet does nothing.
    caretAt(2);
    ctrl(Qt::Key_K);
    EXPECT_EQ(edit()->toPlainText(), QStringLiteral("ligne\n"));
    EXPECT_FALSE(edit()->document()->isModified());
    // Ctrl+Y on an empty line leaves the text.
    caretAt(6);
    ctrl(Qt::Key_Y);
    EXPECT_EQ(edit()->toPlainText(), QStringLiteral("ligne\n"));
    // Ctrl+Q puts a bullet, Ctrl+K then opens a line under its text without one.
    caretAt(2);
    ctrl(Qt::Key_Q);
    ASSERT_TRUE(edit()->textCursor().currentList());
    ctrl(Qt::Key_K);
    // The new empty paragraph is added after "ligne"'s paragraph, and the caret moves into it as
    // block 1.
    EXPECT_EQ(edit()->toPlainText(), QStringLiteral("ligne\n\n"));
    EXPECT_FALSE(edit()->textCursor().currentList());
    EXPECT_EQ(edit()->textCursor().blockNumber(), 1);
    // Ctrl+Y erases the caret's line.
    caretAt(2);
    ctrl(Qt::Key_Y);
    // Erasing the caret's line removes "ligne" but keeps the paragraph, leaving "\n\n".
    EXPECT_EQ(edit()->toPlainText(), QStringLiteral("\n\n"));
    // The context menu offers the bullet line break only on a bulleted paragraph.
    main->Pop_RTfPopup(QPoint(5, 5));
    EXPECT_TRUE(main->RtfEdit->Dxb_RtfRCPuce->isEnabled());
    EXPECT_FALSE(main->RtfEdit->Dxb_RtfCopy->isEnabled());
    // Hides the context menu so it does not stay open for later tests.
    main->Pop_RTf->hide();
}

TEST_F(FormatTest, CaseKeysAndKeysThatTypeNothing) {
    setText(QStringLiteral("le petit chat.noir"));
    select(QStringLiteral("le petit chat.noir"));
    ctrl(Qt::Key_F);
    // The full stop counts as a word break, so "chat.noir" becomes "Chat.Noir".
    EXPECT_EQ(edit()->toPlainText(), QStringLiteral("Le Petit Chat.Noir"));
    // Capitals and small letters keep their accents.
    setText(QStringLiteral("un été à noël"));
    select(QStringLiteral("un été à noël"));
    ctrl(Qt::Key_M);
    EXPECT_EQ(edit()->toPlainText(), QStringLiteral("UN ÉTÉ À NOËL"));
    ctrl(Qt::Key_L);
    EXPECT_EQ(edit()->toPlainText(), QStringLiteral("un été à noël"));
    ctrl(Qt::Key_R);
    // Ctrl+R leaves the text with no selection.
    EXPECT_FALSE(edit()->textCursor().hasSelection());
    // Alt+G, Ctrl+G and F2 type nothing into the note.
    edit()->document()->setModified(false);
    QTest::keyClick(edit(), Qt::Key_G, Qt::AltModifier);
    QTest::keyClick(edit(), Qt::Key_G, Qt::ControlModifier);
    QTest::keyClick(edit(), Qt::Key_F2);
    EXPECT_EQ(edit()->toPlainText(), QStringLiteral("un été à noël"));
    EXPECT_FALSE(edit()->document()->isModified());
}

TEST_F(FormatTest, MenusOpenWithAltLettersAndF10) {
    QStringList titles;
    for (QMenuBar* bar : {main->Main, main->Mnu_bk})
        for (QAction* a : bar->actions())
            titles << a->text();
    EXPECT_TRUE(titles.contains(QStringLiteral("&Gestion des bloc-notes")))
        << titles.join(u'|').toStdString();
    main->activateWindow();
    // Alt letters and F10 are checked only once the main window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    edit()->setFocus();
    setText(QStringLiteral("texte"));
    QTest::keyClick(edit(), Qt::Key_G, Qt::AltModifier);
    // Alt+G opens the notebook-management menu instead of typing a "g".
    EXPECT_TRUE(QTest::qWaitFor([&] { return main->Dxb_Files->isVisible(); }, 2000));
    main->Dxb_Files->hide();
    EXPECT_EQ(edit()->toPlainText(), QStringLiteral("texte"));
    QTest::keyClick(edit(), Qt::Key_F10);
    // F10 makes the menu bar active, which shows as an active action.
    EXPECT_TRUE(QTest::qWaitFor([&] { return main->Main->activeAction() != nullptr; }, 2000));
}

TEST_F(FormatTest, IndentKeysAndTheRightIndentButton) {
    setText(QStringLiteral("un\ndeux"));
    caretAt(0);
    // Turning on automatic indentation gives the caret's paragraph a left margin above 0.
    // Ctrl+Delete then puts it back to 0.
    main->RtfEdit->Dxb_RtfInd->trigger(); // automatic indentation on
    EXPECT_GT(edit()->textCursor().blockFormat().leftMargin(), 0);
    ctrl(Qt::Key_Delete); // and off
    EXPECT_EQ(edit()->textCursor().blockFormat().leftMargin(), 0);
    // A right indent of 30 on every paragraph enables the right-indent button at the next refresh.
    // Ctrl+D clears it on each paragraph, and the next refresh disables the button again.
    main->rruler1->SetRightIndentAll(30);
    main->Tmr_URTimer();
    EXPECT_TRUE(main->Nbt_Retrait->isEnabled());
    ctrl(Qt::Key_D);
    for (QTextBlock b = edit()->document()->begin(); b.isValid(); b = b.next())
        EXPECT_EQ(b.blockFormat().rightMargin(), 0);
    main->Tmr_URTimer();
    EXPECT_FALSE(main->Nbt_Retrait->isEnabled());
}

TEST_F(FormatTest, HighlighterAndAlignmentFromTheBar) {
    setText(QStringLiteral("un mot"));
    select(QStringLiteral("mot"));
    main->Nbt_Surligner->click();
    // The cursor is read again at each check. Position 4 is the "m" of "mot", which the first
    // click makes yellow and the second leaves with no background at all.
    QTextCursor c(edit()->document());
    c.setPosition(4);
    EXPECT_EQ(c.charFormat().background().color(), QColor(Qt::yellow));
    main->Nbt_Surligner->click();
    EXPECT_FALSE(c.charFormat().hasProperty(QTextFormat::BackgroundBrush));
    main->Nbt_Right->click();
    main->Tmr_URTimer();
    // Alignment buttons are exclusive: after the refresh, Right is pressed and Left is not.
    EXPECT_TRUE(main->Nbt_Right->isChecked());
    EXPECT_FALSE(main->Nbt_Left->isChecked());
    caretAt(0);
    main->Nbt_Center->click();
    main->Tmr_URTimer();
    EXPECT_TRUE(main->Nbt_Center->isChecked());
}

TEST_F(FormatTest, InsertedObjectIsALinkToTheChosenFileThatSurvivesASave) {
    setText(QStringLiteral("voir "));
    caretAt(5);
    // The file name holds a space and accents, and the queued text answers the file dialog with
    // it.
    const QString file = home.path(QStringLiteral("plan été.pdf"));
    dialogs->QueueText(file);
    main->RtfEdit->Dxb_RtfInsObj->trigger();
    EXPECT_EQ(editorText(), QStringLiteral("voir plan été.pdf"));
    QTest::keyClicks(edit(), QStringLiteral(" fin")); // where the caret is
    main->Nbt_CtrlSaveClick();
    QTextDocument back;
    ASSERT_TRUE(ReadNoteFile(back, main->CurrentNoteFile));
    QTextCursor c(&back);
    // Position 7 reads index 6, the "l" inside "plan été.pdf". The link's target must give back
    // the full path.
    c.setPosition(7);
    EXPECT_EQ(QUrl(c.charFormat().anchorHref()).toLocalFile(), file);
    // characterCount() counts the final paragraph separator, so for the 21-character text, count−2
    // is position 20, which reads the "i" of " fin".
    c.setPosition(back.characterCount() - 2);
    EXPECT_FALSE(c.charFormat().isAnchor()) << "typing goes on without the link";
    // Escape inserts nothing.
    dialogs->QueueEscape();
    main->RtfEdit->Dxb_RtfInsObj->trigger();
    EXPECT_EQ(editorText(), QStringLiteral("voir plan été.pdf fin"));
}

TEST_F(FormatTest, TextColourFromTheDialogAndCustomColoursThatCannotBeWritten) {
    setText(QStringLiteral("un mot"));
    select(QStringLiteral("mot"));
    // The custom colours' file cannot be written: a folder stands in its place.
    ASSERT_TRUE(QDir().mkpath(CustomColorsFile()));
    const auto run = TLuColorPicker::RunDialog;
    // The static hook is replaced by a dialog that picks green and accepts without being shown. It
    // is restored right after the single call.
    TLuColorPicker::RunDialog = [](QColorDialog& dialog) {
        dialog.setCurrentColor(QColor(0, 128, 0));
        dialog.accept();
        return true;
    };
    main->Chp_Color->ExecuteDialog();
    TLuColorPicker::RunDialog = run;
    QTextCursor c(edit()->document());
    c.setPosition(4);
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(0, 128, 0));
    EXPECT_TRUE(dialogs->Last().Text.contains(QStringLiteral("CustomColors.Txt")));
    // The colour is still applied, and exactly one message dialog reports that the colours file
    // could not be written.
    EXPECT_EQ(dialogsShown(), QStringList{"DLGMESS"});
}

TEST_F(FormatTest, FontDialogAndFontListChangeTheSelection) {
    setText(QStringLiteral("un mot"));
    select(QStringLiteral("mot"));
    // The queued family answers the font dialog.
    dialogs->QueueText(QStringLiteral("Courier New"));
    main->Nbt_Font->click();
    QTextCursor c(edit()->document());
    c.setPosition(4);
    EXPECT_EQ(c.charFormat().fontFamilies().toStringList().value(0), QStringLiteral("Courier New"));
    EXPECT_EQ(dialogs->Last().Kind, QStringLiteral("QFontDialog"));
    // Escape changes nothing.
    edit()->document()->setModified(false);
    dialogs->QueueEscape();
    main->Nbt_Font->click();
    EXPECT_FALSE(edit()->document()->isModified());
    // The font list applies the family the user picks, not the one the refresh shows.
    select(QStringLiteral("un"));
    main->Tmr_URTimer();
    EXPECT_FALSE(edit()->document()->isModified());
    ASSERT_GT(main->Chp_Font->count(), 1);
    // Picks an index other than the current one so that the change can be seen.
    const int other = main->Chp_Font->currentIndex() == 0 ? 1 : 0;
    main->Chp_Font->setCurrentIndex(other);
    // setCurrentIndex alone does not emit activated, which Qt sends only on a user's choice, so
    // the test emits it by hand.
    emit main->Chp_Font->activated(other);
    // Position 1 reads the "u" of the selected "un".
    c.setPosition(1);
    EXPECT_EQ(c.charFormat().fontFamilies().toStringList().value(0),
              main->Chp_Font->currentFont().family());
}

TEST_F(FormatTest, FindAndReplaceWindowsOpenOnTheNote) {
    setText(QStringLiteral("un été, deux étés"));
    main->Nbt_Replace->click();
    ASSERT_TRUE(main->Frm_NoteFind->isVisible());
    EXPECT_TRUE(main->Frm_NoteFind->ReplaceMode());
    EXPECT_EQ(main->Frm_NoteFind->windowTitle(), QStringLiteral(" Rechercher et remplacer"));
    main->Frm_NoteFind->hide();
    select(QStringLiteral("deux"));
    main->Nbt_Rech->click();
    EXPECT_FALSE(main->Frm_NoteFind->ReplaceMode());
    // Find mode takes the selected text as the word to look for.
    EXPECT_EQ(main->Frm_NoteFind->Chp_Find->text(), QStringLiteral("deux"));
    main->Frm_NoteFind->hide();
}

// The formats of a note read the same after the window saves it and reads it again, and in
// LibreOffice where it is installed.
TEST_F(FormatTest, FormatsSurviveSavingAndReadingTheNoteAgain) {
    setText(QStringLiteral("gras rouge\npuce"));
    select(QStringLiteral("gras"));
    main->Nbt_Bold->click();
    select(QStringLiteral("rouge"));
    main->Chp_Color->SetSelectedColor(QColor(200, 0, 0));
    main->Nbt_Surligner->click();
    // Position 12 lies in the second paragraph "puce", which starts at 11.
    caretAt(12);
    main->Nbt_Bullet->click();
    main->Nbt_CtrlSaveClick();
    ASSERT_FALSE(edit()->document()->isModified());
    const QString file = main->CurrentNoteFile;

    QTextDocument back;
    ASSERT_TRUE(ReadNoteFile(back, file));
    QTextCursor c(&back);
    c.setPosition(2);
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
    // Position 2 reads the "r" of "gras", and position 7 reads the "o" of "rouge", which covers
    // indices 5 to 9.
    c.setPosition(7);
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(200, 0, 0));
    EXPECT_EQ(c.charFormat().background().color(), QColor(Qt::yellow));
    EXPECT_TRUE(back.lastBlock().textList());

    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir out;
    QProcess p;
    // A headless LibreOffice converts the saved note to HTML in the temporary folder, with up to
    // two minutes allowed.
    p.start(soffice, {"--headless", "--convert-to", "html", "--outdir", out.path(), file});
    ASSERT_TRUE(p.waitForFinished(120000));
    // The output keeps the note file's base name with an .html extension.
    QFile html(out.filePath(QFileInfo(file).completeBaseName() + QStringLiteral(".html")));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(html.readAll());
    EXPECT_TRUE(page.contains(QStringLiteral("<b>gras</b>"))) << page.toStdString();
    // #c80000 is the red 200, 0, 0 set above, written in hexadecimal.
    EXPECT_TRUE(page.contains(QStringLiteral("color=\"#c80000\"")));
    EXPECT_TRUE(page.contains(QStringLiteral("<li")));
    EXPECT_TRUE(page.contains(QStringLiteral("puce")));
}

} // namespace
