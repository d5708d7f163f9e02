/*
 * Tests the skin chooser: TDlgOpenSkin lists the .skn files of a folder, previews the selected one
 * on its own stylesheet, and ChooseSkin stores a confirmed choice under Application/SkinFile. The
 * answers come from TScriptedDialogs, which replaces the real window with queued responses. The
 * dialog and ChooseSkin are driven both directly and through those scripted answers, including
 * Escape, a missing name and the cancel button.
 */
#include "DialogResponder.h"
#include "DialogTypes.h"
#include "OpenSkin_Frm.h"
#include "Settings.h"
#include "TestHome.h"

#include <QApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Two complete style sheets whose background colours are easy to check after polishing.
const QByteArray BlueSheet = "QWidget { background-color: #0000ff; }";
const QByteArray SandSheet = "QWidget { background-color: #f2e2c4; }";

struct SkinFolder {
    TestHome home;
    // The member is declared after home, so home exists when this initializer calls home.path.
    QString dir = home.path(u"AppSkins/"_s);
    SkinFolder() {
        home.writeFile(u"AppSkins/Bleu.skn"_s, BlueSheet);
        home.writeFile(u"AppSkins/Sable.skn"_s, SandSheet);
        // This sheet stops mid-rule, giving the damaged skin that must not replace the current
        // look.
        home.writeFile(u"AppSkins/Casse.skn"_s, "QWidget { color: ");
    }
    // Reads the stored choice back from the same settings key that ChooseSkin writes.
    QString storedSkin() const { return IniReadString(u"Application"_s, u"SkinFile"_s); }
};
} // namespace

TEST(OpenSkin, AnEmptyFolderListsNothingAndCannotBeConfirmed) {
    TestHome home;
    // The folder does not exist yet; building the dialog creates it.
    const QString dir = home.path(u"AppSkins/"_s); // missing: created
    TDlgOpenSkin dialog(nullptr, dir, QString());
    EXPECT_TRUE(QFileInfo(dir).isDir());
    EXPECT_EQ(dialog.windowTitle(), u" Choisir le skin du programme.."_s);
    EXPECT_EQ(dialog.Lbx_Skin->count(), 0);
    EXPECT_FALSE(dialog.Nbt_OK->isEnabled());
    EXPECT_EQ(dialog.Nbt_Cancel->text(), u"Abandonner"_s);

    TScriptedDialogs script;
    QString skin = u"keep"_s;
    // With a script active but nothing queued, the default action is taken. An empty list leaves
    // Ok disabled, so nothing is chosen and the variable keeps its value.
    EXPECT_FALSE(ChooseSkin(nullptr, dir, skin)); // Enter on a disabled Ok
    EXPECT_EQ(skin, u"keep"_s);
    EXPECT_TRUE(IniReadString(u"Application"_s, u"SkinFile"_s).isEmpty());
}

TEST(OpenSkin, TheSelectedSkinIsPreviewedOnTheDialogAlone) {
    SkinFolder f;
    // The application's sheet is saved first to prove that previewing changes only the dialog.
    const QString appSheet = qApp->styleSheet();
    {
        // No current skin: the first one is selected and shown.
        TDlgOpenSkin dialog(nullptr, f.dir, f.dir + u"Absent.skn"_s);
        // The three files are listed in name order: Bleu, Casse, Sable.
        ASSERT_EQ(dialog.Lbx_Skin->count(), 3);
        EXPECT_EQ(dialog.Lbx_Skin->item(0)->text(), u"Bleu.skn"_s);
        EXPECT_EQ(dialog.SelectedSkin(), f.dir + u"Bleu.skn"_s);
        EXPECT_TRUE(dialog.Nbt_OK->isEnabled());
        EXPECT_EQ(dialog.styleSheet(), QString::fromLatin1(BlueSheet));
    }
    // When the current skin is in the list, it is selected and previewed.
    TDlgOpenSkin dialog(nullptr, f.dir, f.dir + u"Sable.skn"_s);
    EXPECT_EQ(dialog.Lbx_Skin->currentItem()->text(), u"Sable.skn"_s);
    EXPECT_EQ(dialog.styleSheet(), QString::fromLatin1(SandSheet));
    // Polishing applies the style sheet, so the palette reflects the previewed background colour.
    dialog.ensurePolished();
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(0xf2, 0xe2, 0xc4));
    // A damaged skin keeps the previous look; a good one replaces it.
    ASSERT_TRUE(dialog.SelectSkin(u"Casse.skn"_s));
    EXPECT_EQ(dialog.styleSheet(), QString::fromLatin1(SandSheet));
    EXPECT_TRUE(dialog.Nbt_OK->isEnabled());
    // Home moves the selection to the first item, Bleu, whose sheet is then previewed.
    QTest::keyClick(dialog.Lbx_Skin, Qt::Key_Home);
    EXPECT_EQ(dialog.styleSheet(), QString::fromLatin1(BlueSheet));
    EXPECT_EQ(qApp->styleSheet(), appSheet);
}

TEST(OpenSkin, ConfirmingStoresTheSkinAndCancellingKeepsIt) {
    SkinFolder f;
    TScriptedDialogs script;
    QString skin = f.dir + u"Bleu.skn"_s;

    // A text answer selects the list entry with that name, then confirms it.
    script->QueueText(u"Sable.skn"_s);
    EXPECT_TRUE(ChooseSkin(nullptr, f.dir, skin));
    EXPECT_EQ(skin, f.dir + u"Sable.skn"_s);
    EXPECT_EQ(f.storedSkin(), skin);
    const TShownDialog shown = script->Last();
    EXPECT_EQ(shown.Kind, u"TDlgOpenSkin"_s);
    // The record lists every shown name, one per line, in list order.
    EXPECT_EQ(shown.Text, u"Bleu.skn\nCasse.skn\nSable.skn"_s);
    EXPECT_EQ(shown.Buttons, (QStringList{u"Ok"_s, u"Abandonner"_s}));
    EXPECT_EQ(shown.Result, mrOk);

    // Escape, a name that is not listed, and "Abandonner" change nothing.
    script->QueueEscape();
    script->QueueText(u"Absent.skn"_s);
    script->QueueClick(u"Abandonner"_s);
    // The three queued answers are used in order, one per call, and none of them stores anything.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(ChooseSkin(nullptr, f.dir, skin)) << i;
    EXPECT_EQ(skin, f.dir + u"Sable.skn"_s);
    EXPECT_EQ(f.storedSkin(), skin);
    // Only the answer naming an unlisted skin counts as a problem; Escape and the cancel click are
    // valid answers.
    EXPECT_EQ(script->Problems().size(), 1); // the unknown name

    // Enter confirms the selection shown, the current skin.
    script->QueueDefault();
    EXPECT_TRUE(ChooseSkin(nullptr, f.dir, skin));
    EXPECT_EQ(skin, f.dir + u"Sable.skn"_s);
}
