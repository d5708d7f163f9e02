// The post-it window on its own: what it reads at creation, and every way of hiding it
// writes a change and only a change.
#include "DesktoolsUi_Texts.h"
#include "DialogResponder.h"
#include "NoteEditor.h"
#include "Postit_Frm.h"
#include "ProgramFolders.h"
#include "TestHome.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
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
