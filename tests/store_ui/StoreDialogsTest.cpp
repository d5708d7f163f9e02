// The store's name dialogs shown for real: what typing refuses, when Ok is enabled, Enter and
// Escape; and the notebook chooser of a note's move.
#include "DefBook_Frm.h"
#include "DialogResponder.h"
#include "DialogTypes.h"
#include "NameRules.h"
#include "NewBk_Frm.h"
#include "NoteSourcePanel.h"
#include "Settings.h"
#include "StoreNameDialog.h"
#include "TestHome.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {
class StoreDialogsTest : public ::testing::Test {
protected:
    TestHome home;
    QString dir;

    void SetUp() override {
        dir = home.path(QStringLiteral("Bases/Alpha/"));
        QDir().mkpath(dir + QStringLiteral("Chap"));
        QFile note(dir + QStringLiteral("Chap/Note.rtf"));
        ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    }
    static void typeInto(QWidget* field, const QString& text) {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
};
} // namespace

TEST_F(StoreDialogsTest, TypingRefusesForbiddenCharactersAndTheTimerFollowsTheRule) {
    TStoreNameDialog form(
        nullptr, QStringLiteral("Frm_NewBk"), QStringLiteral("t"), QString(),
        [this](const QStringList& n) { return NewChapterNamesOk(dir, n[0], n[1]); }, 10);
    auto* chapter =
        static_cast<QLineEdit*>(form.AddField(QStringLiteral("Chp_Bk"), "C", {}, false));
    auto* note = static_cast<QLineEdit*>(form.AddField(QStringLiteral("Chp_Pg"), "N", {}, true));
    form.show();
    typeInto(chapter, QStringLiteral("é/t:é.*"));
    EXPECT_EQ(chapter->text(), QStringLiteral("été"));
    EXPECT_FALSE(form.Nbt_Ok->isEnabled()); // no note yet
    typeInto(note, QStringLiteral("Idée"));
    QTRY_VERIFY_WITH_TIMEOUT(form.Nbt_Ok->isEnabled(), 3000);

    // A chapter folder that exists in another case disables Ok again.
    chapter->setText(QStringLiteral("CHAP"));
    QTRY_VERIFY_WITH_TIMEOUT(!form.Nbt_Ok->isEnabled(), 3000);
    // Enter in the chapter goes on to the note; in the note it confirms only when allowed.
    chapter->setFocus();
    QTest::keyClick(chapter, Qt::Key_Return);
    EXPECT_TRUE(form.isVisible());
    QTest::keyClick(note, Qt::Key_Return);
    EXPECT_TRUE(form.isVisible());
    chapter->setText(QStringLiteral("Autre"));
    QTest::keyClick(note, Qt::Key_Return);
    EXPECT_EQ(form.result(), int(QDialog::Accepted));
    EXPECT_EQ(form.Names(), (QStringList{QStringLiteral("Autre"), QStringLiteral("Idée")}));
}

TEST_F(StoreDialogsTest, EscapeCancels) {
    TStoreNameDialog form(
        nullptr, QStringLiteral("Frm_Rename"), QStringLiteral("t"), QString(),
        [](const QStringList&) { return true; }, 10);
    QWidget* field = form.AddField(QStringLiteral("Chp_BkPg"), "N", QStringLiteral("x"), true);
    form.show();
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(form.result(), int(QDialog::Rejected));
}

TEST_F(StoreDialogsTest, RenameKindsFollowTheirRules) {
    TScriptedDialogs dialogs;
    struct Case {
        int kind;
        QString typed;
        bool accepted;
        const char* title;
    };
    const Case cases[] = {
        {0, QStringLiteral("chap"), false, "Renommer le chapitre..."}, // same name, other case
        {0, QStringLiteral("Neuf"), true, "Renommer le chapitre..."},
        {1, QStringLiteral("NOTE"), false, "Renommer la note..."}, // a sibling's file
        {1, QStringLiteral("Autre."), true, "Renommer la note..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        QString name = c.kind == 0 ? QStringLiteral("Chap") : QStringLiteral("Vieille");
        dialogs->QueueText(c.typed);
        EXPECT_EQ(ShowRenameDialog(nullptr, name, c.kind, dir, QStringLiteral("Chap")), c.accepted);
        EXPECT_EQ(dialogs->Last().Title, QString::fromUtf8(c.title));
        if (c.accepted) {
            EXPECT_EQ(name, QString(c.typed).remove(u'.'));
        }
    }
}

TEST_F(StoreDialogsTest, NotebookChooserLeavesTheOpenNotebookOutAndListsChapters) {
    QDir().mkpath(home.path(QStringLiteral("Bases/Beta/Un")));
    QDir().mkpath(home.path(QStringLiteral("Bases/Beta/Deux")));
    TFrm_DefBook form(nullptr, QStringLiteral("alpha"));
    ASSERT_EQ(form.Dbg_LG->topLevelItemCount(), 1);
    EXPECT_EQ(form.Notebook(), QStringLiteral("Beta"));
    EXPECT_EQ(form.Chp_Chaps->count(), 2);
    EXPECT_EQ(form.Chapter(), QStringLiteral("Deux"));

    TScriptedDialogs dialogs;
    dialogs->QueueText(QStringLiteral("Beta\n "));
    QString notebook, chapter;
    EXPECT_FALSE(ShowNoteNotebookDialog(nullptr, QStringLiteral("Alpha"), notebook, chapter));
    EXPECT_TRUE(dialogs->Last().Text.startsWith(QStringLiteral("Vous n'avez pas indiqué")));
    dialogs->QueueText(QStringLiteral("Beta\nTrois"));
    EXPECT_TRUE(ShowNoteNotebookDialog(nullptr, QStringLiteral("Alpha"), notebook, chapter));
    EXPECT_EQ(chapter, QStringLiteral("Trois"));
}

TEST_F(StoreDialogsTest, SourceFileNamesABlankNoteAndUncheckingTakesTheNameBack) {
    const QString file = home.path(QStringLiteral("Idées.txt"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("une idée");
    f.close();
    TStoreNameDialog form(
        nullptr, QStringLiteral("Frm_NewPg"), QStringLiteral("t"), QString(),
        [](const QStringList&) { return true; }, 10);
    auto* note = static_cast<QLineEdit*>(form.AddField(QStringLiteral("Chp_Pg"), "N", {}, true));
    TNoteSourcePanel* panel = form.AddSourcePanel(note);
    ASSERT_TRUE(panel->Choose(file));
    EXPECT_EQ(note->text(), QStringLiteral("Idées"));
    EXPECT_EQ(form.SourceFile(), file);
    EXPECT_EQ(IniReadString(QStringLiteral("NewNote"), QStringLiteral("InitialDir")),
              QFileInfo(file).absolutePath());
    panel->Chp_Load->click(); // unchecked
    EXPECT_TRUE(note->text().isEmpty());
    EXPECT_TRUE(panel->Lab_Fil->text().isEmpty());
    EXPECT_TRUE(form.SourceFile().isEmpty());

    // A name typed by the user stays.
    ASSERT_TRUE(panel->Choose(file));
    note->setText(QStringLiteral("Mien"));
    panel->Chp_Load->click();
    EXPECT_EQ(note->text(), QStringLiteral("Mien"));
}
