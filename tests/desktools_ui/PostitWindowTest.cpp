// The post-it window on its own: what it reads at creation, and every way of hiding it
// writes a change and only a change.
#include "DesktoolsUi_Texts.h"
#include "DialogResponder.h"
#include "NoteEditor.h"
#include "Postit_Frm.h"
#include "ProgramFolders.h"
#include "RtfEditFunctions.h"
#include "TestHome.h"
#include "TextSelect.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextList>
#include <gtest/gtest.h>

namespace {
class PostitWindowTest : public ::testing::Test {
protected:
    TestHome home;
    TScriptedDialogs dialogs;

    void SetUp() override { ASSERT_TRUE(QDir().mkpath(DatasDir())); }
    // Typed at the end of the post-it.
    static void type(TFrm_Postit& postit, const QString& text) {
        postit.Chp_Postit->moveCursor(QTextCursor::End);
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, postit.Chp_Postit, Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
    }
    static QByteArray fileBytes() { return TestHome::readFile(TFrm_Postit::FileName()); }
};
} // namespace

TEST_F(PostitWindowTest, EveryWayOfHidingWritesAChangeOnly) {
    const struct {
        const char* how;
        std::function<void(TFrm_Postit&)> hide;
    } cases[] = {
        {"Escape", [](TFrm_Postit& p) { QTest::keyClick(p.Chp_Postit, Qt::Key_Escape); }},
        {"Fermer", [](TFrm_Postit& p) { p.Nbt_Exit->click(); }},
        {"close box", [](TFrm_Postit& p) { p.close(); }},
        {"minimise", [](TFrm_Postit& p) { p.showMinimized(); }},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        TFrm_Postit postit;
        // What the last one wrote is read back, unmodified.
        EXPECT_FALSE(postit.Chp_Postit->document()->isModified());
        const QString before = postit.Chp_Postit->toPlainText();
        postit.ShowPostit();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&postit));
        const QString word = QStringLiteral("mot%1 ").arg(++n);
        type(postit, word);
        c.hide(postit);
        EXPECT_TRUE(QTest::qWaitFor([&] { return postit.isHidden(); }, 2000));
        EXPECT_FALSE(postit.Chp_Postit->document()->isModified());
        TFrm_Postit reread;
        EXPECT_EQ(reread.Chp_Postit->toPlainText(), before + word);

        // Shown and hidden again unchanged: the file is not written again.
        const QByteArray bytes = fileBytes();
        ASSERT_TRUE(QFile::remove(TFrm_Postit::FileName()));
        postit.ShowPostit();
        c.hide(postit);
        EXPECT_TRUE(QTest::qWaitFor([&] { return postit.isHidden(); }, 2000));
        EXPECT_FALSE(QFileInfo::exists(TFrm_Postit::FileName()));
        // Back for the next case.
        home.writeFile(QStringLiteral("Datas/Postit.rtf"), bytes);
    }
    EXPECT_TRUE(dialogs->Shown().isEmpty());
}

TEST_F(PostitWindowTest, ShowsItsTextsAndSwallowsF2) {
    TFrm_Postit postit;
    EXPECT_EQ(postit.windowTitle(), QString::fromUtf16(DesktoolsUiTexts::PostitTitle));
    EXPECT_EQ(postit.Nbt_ToNote->text(), QStringLiteral("Copier vers..."));
    EXPECT_EQ(postit.Nbt_Exit->text(), QStringLiteral("Fermer"));
    EXPECT_GE(postit.minimumWidth(), TFrm_Postit::kMinWidth);
    EXPECT_TRUE(postit.windowFlags() & Qt::WindowStaysOnTopHint);
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    EXPECT_TRUE(QCoreApplication::sendEvent(postit.Chp_Postit, &f2));
    EXPECT_TRUE(f2.isAccepted());
}

// The note's formatting keys act on the post-it's text and make it a change to write.
TEST_F(PostitWindowTest, NoteFormattingKeysActOnItsText) {
    const struct {
        Qt::Key key;
        const char* selected; // selected before the key; empty: the caret in the second line
        std::function<bool(const QTextEdit&)> done;
    } cases[] = {
        {Qt::Key_B, "premier",
         [](const QTextEdit& e) {
             return e.textCursor().charFormat().fontWeight() == QFont::Bold;
         }},
        {Qt::Key_S, "premier",
         [](const QTextEdit& e) { return e.textCursor().charFormat().fontUnderline(); }},
        {Qt::Key_M, "premier",
         [](const QTextEdit& e) {
             return e.toPlainText().startsWith(QStringLiteral("PREMIER mot"));
         }},
        {Qt::Key_F, "premier mot",
         [](const QTextEdit& e) {
             return e.toPlainText().startsWith(QStringLiteral("Premier Mot"));
         }},
        {Qt::Key_Q, "", [](const QTextEdit& e) { return e.textCursor().currentList() != nullptr; }},
        {Qt::Key_Y, "",
         [](const QTextEdit& e) { return e.toPlainText() == QStringLiteral("premier mot\n"); }},
    };
    TFrm_Postit postit;
    postit.ShowPostit();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&postit));
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        postit.Chp_Postit->ClearNote(postit.font());
        postit.Chp_Postit->insertPlainText(QStringLiteral("premier mot\nseconde ligne"));
        postit.Chp_Postit->document()->setModified(false);
        if (*c.selected)
            SelectText(*postit.Chp_Postit, QString::fromUtf8(c.selected));
        else
            postit.Chp_Postit->moveCursor(QTextCursor::End);
        QTest::keyClick(postit.Chp_Postit, c.key, Qt::ControlModifier);
        EXPECT_TRUE(c.done(*postit.Chp_Postit)) << postit.Chp_Postit->toPlainText().toStdString();
        EXPECT_TRUE(postit.Chp_Postit->document()->isModified());
    }

    // A bold word is written as such.
    postit.Chp_Postit->ClearNote(postit.font());
    postit.Chp_Postit->insertPlainText(QStringLiteral("gras maigre"));
    SelectText(*postit.Chp_Postit, QStringLiteral("gras"));
    QTest::keyClick(postit.Chp_Postit, Qt::Key_B, Qt::ControlModifier);
    postit.Nbt_ExitClick();
    TFrm_Postit reread;
    QTextCursor word(reread.Chp_Postit->document());
    word.setPosition(2);
    EXPECT_EQ(word.charFormat().fontWeight(), QFont::Bold);
    word.setPosition(8);
    EXPECT_NE(word.charFormat().fontWeight(), QFont::Bold);
    EXPECT_TRUE(dialogs->Shown().isEmpty());
}

// A right click opens the note's context menu over the post-it, its items acting on the
// post-it's text.
TEST_F(PostitWindowTest, RightClickMenuIsTheNotesAndActsOnItsText) {
    TFrm_Postit postit;
    postit.ShowPostit();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&postit));
    TNoteEditor* edit = postit.Chp_Postit;
    edit->setPlainText(QStringLiteral("garde\nefface"));
    edit->moveCursor(QTextCursor::End);
    emit edit->customContextMenuRequested(QPoint(5, 5));
    QMenu* menu = postit.RtfEdit->Pop_RTf;
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000));
    QStringList items;
    for (QAction* a : menu->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    EXPECT_EQ(items, (QStringList{"Dxb_RtfCut", "Dxb_RtfCopy", "Dxb_RtfPaste", "-",
                                  "Dxb_RtfClearLine", "Dxb_RtfResetStyle", "-", "Dxb_RtfInd",
                                  "Dxb_RtfRCPuce", "-", "Dxb_RtfInsObj"}));
    EXPECT_FALSE(postit.RtfEdit->Dxb_RtfCopy->isEnabled()) << "nothing selected";
    EXPECT_FALSE(postit.RtfEdit->Dxb_RtfRCPuce->isEnabled()) << "no bullet";
    postit.RtfEdit->Dxb_RtfClearLine->trigger();
    menu->hide();
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("garde\n"));

    // Automatic indentation on, then off again.
    postit.RtfEdit->Dxb_RtfInd->trigger();
    EXPECT_GT(edit->textCursor().blockFormat().leftMargin(), 0);
    postit.RtfEdit->Dxb_RtfInd->trigger();
    EXPECT_EQ(edit->textCursor().blockFormat().leftMargin(), 0);
    EXPECT_TRUE(edit->document()->isModified());
}
