// The change of skin from the menu "Paramétrage", the skin read at start-up, the colours
// derived from it, and the readability of every shipped skin.
#include "Calc_Frm.h"
#include "Clip_Frm.h"
#include "ColorUtils.h"
#include "DialogTypes.h"
#include "LuToolBox.h"
#include "MainFixture.h"
#include "MainStatusBar.h"
#include "OpenSkin_Frm.h"
#include "Postit_Frm.h"
#include "Settings.h"
#include "SizePanelLu.h"
#include "Skins.h"
#include "dxDBGridLu.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {
const QColor Grey(128, 128, 128);

class SkinTest : public MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        makeTwoNoteAlpha();
    }
    void TearDown() override {
        MainFixture::TearDown();
        qApp->setStyleSheet(QString()); // the next test starts with the built-in look
    }
    // The shipped skins, copied into the program folder.
    void installSkins() {
        QDir().mkpath(skinsDir());
        for (const QString& path : ListSkins(QStringLiteral(PLUMO_SKINS_DIR)))
            ASSERT_TRUE(QFile::copy(path, skinsDir() + QFileInfo(path).fileName()));
    }
    QString skinsDir() const { return home.path(u"AppSkins/"_s); }
    static QString sheetOf(const QString& path) {
        QString sheet;
        EXPECT_EQ(ReadSkin(path, sheet), TSkinError::None) << path.toStdString();
        return sheet;
    }
    void chooseSkin(const QString& name) {
        dialogs->QueueText(name);
        main->dxBarButton1->trigger();
    }
};
} // namespace

TEST_F(SkinTest, ChoosingASkinAppliesItsColoursAndARestartKeepsIt) {
    installSkins();
    start();
    EXPECT_TRUE(dialogsShown().isEmpty());
    EXPECT_EQ(qApp->styleSheet(), sheetOf(skinsDir() + u"Aqua.skn"_s)); // the default
    EXPECT_EQ(main->dxBarButton1->text(), u"Changer le skin d'affichage du programme"_s);
    const QList<QAction*> param = main->Dxb_Param->actions();
    const qsizetype at = param.indexOf(main->dxBarButton1);
    ASSERT_GT(at, 0);
    EXPECT_TRUE(param[at - 1]->isSeparator());
    EXPECT_EQ(param.value(at + 1), main->Dxb_SaveDir);

    chooseSkin(u"Nuit.skn"_s);
    EXPECT_EQ(dialogsShown(), QStringList{u"TDlgOpenSkin"_s});
    EXPECT_EQ(qApp->styleSheet(), sheetOf(skinsDir() + u"Nuit.skn"_s));
    EXPECT_EQ(IniReadString(u"Application"_s, u"SkinFile"_s), skinsDir() + u"Nuit.skn"_s);
    const QColor theme(0x2e, 0x31, 0x36);
    EXPECT_EQ(TLuToolBox::Instance()->ThemeColor, theme);
    EXPECT_EQ(main->Pan_Bk->F_ButtonColor1(), theme);
    EXPECT_EQ(main->Pan_Bk->F_ButtonColor2(), BlendColor(theme, Grey, 2, 8));
    EXPECT_EQ(main->Pan_List->F_ButtonColor2(), BlendColor(theme, Grey, 3, 8));
    for (TdxDBGridLu* grid : {main->Dbg_Bk, main->Dbg_LB}) {
        EXPECT_EQ(grid->GroupNodeColor, theme);
        EXPECT_EQ(grid->RowFooterColor, theme);
        EXPECT_EQ(grid->HighlightColor, BlendColor(Grey, theme, 5, 8));
        EXPECT_EQ(grid->TextColor, QColor(0xe6, 0xe6, 0xe6)); // the skin's list text
    }
    EXPECT_EQ(main->Dbg_LB->LuAddOn.Advanced.BilineColor, theme);
    EXPECT_EQ(TLuToolBox::Instance()->ThemePicture.pixelColor(0, 0), theme);
    // The menus' item under the pointer starts from the theme colour.
    QMenu* menu = main->Dxb_Files;
    menu->adjustSize();
    menu->setActiveAction(menu->actions().constFirst());
    const QRect item = menu->actionGeometry(menu->actions().constFirst());
    const QImage picture = menu->grab().toImage();
    const QColor left = picture.pixelColor(item.left() + 2, item.center().y());
    EXPECT_LE(std::abs(left.lightness() - theme.lightness()), 6) << left.name().toStdString();

    closeMain();
    qApp->setStyleSheet(QString());
    start();
    EXPECT_EQ(qApp->styleSheet(), sheetOf(skinsDir() + u"Nuit.skn"_s));
    EXPECT_EQ(main->Dbg_Bk->GroupNodeColor, theme);
}

TEST_F(SkinTest, TheVisibleDeskToolsCloseAndOpenAgainInTheNewColours) {
    installSkins();
    start();
    main->Dxb_Calc->trigger();
    main->Dxb_Postit->trigger();
    ASSERT_TRUE(main->Frm_Calc && main->Frm_Calc->isVisible());
    ASSERT_TRUE(main->Frm_Postit && main->Frm_Postit->isVisible());
    ASSERT_FALSE(main->Frm_Clip->isVisible());

    chooseSkin(u"Sable.skn"_s);
    const QColor theme(0xf2, 0xe2, 0xc4);
    EXPECT_EQ(TLuToolBox::Instance()->ThemeColor, theme);
    EXPECT_TRUE(main->Frm_Calc->isVisible());
    EXPECT_TRUE(main->Frm_Postit->isVisible());
    EXPECT_FALSE(main->Frm_Clip->isVisible()); // hidden before, hidden after
    // The calculator's background is taken when it is shown: it was shown again afterwards.
    EXPECT_EQ(main->Frm_Calc->Pan_Fd->palette().color(QPalette::Window), theme);

    // Cancelled: the same tools are back, the skin unchanged.
    main->Frm_Postit->close();
    main->Dxb_Clip->trigger();
    dialogs->QueueEscape();
    main->dxBarButton1->trigger();
    EXPECT_TRUE(main->Frm_Calc->isVisible());
    EXPECT_TRUE(main->Frm_Clip->isVisible());
    EXPECT_FALSE(main->Frm_Postit->isVisible());
    EXPECT_EQ(qApp->styleSheet(), sheetOf(skinsDir() + u"Sable.skn"_s));
}

TEST_F(SkinTest, ChoosingADamagedSkinKeepsTheLookAndSaysWhy) {
    installSkins();
    home.writeFile(u"AppSkins/Casse.skn"_s, "QWidget { color: ");
    start();
    const QString look = qApp->styleSheet();
    const QColor theme = TLuToolBox::Instance()->ThemeColor;
    chooseSkin(u"Casse.skn"_s);
    const QList<TShownDialog> shown = dialogs->Shown();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].DlgKind, dkWarning);
    EXPECT_TRUE(shown[1].Text.contains(u"Casse.skn"_s));
    EXPECT_TRUE(shown[1].Text.contains(u"endommagé"_s));
    EXPECT_EQ(qApp->styleSheet(), look);
    EXPECT_EQ(TLuToolBox::Instance()->ThemeColor, theme);
    // Not stored either: the next start keeps the skin in use.
    EXPECT_NE(TLuToolBox::Instance()->SkinFile, skinsDir() + u"Casse.skn"_s);
    EXPECT_FALSE(StoredSkinFile(skinsDir()).endsWith(u"Casse.skn"_s));
}

TEST_F(SkinTest, AnUnusableSkinLeavesTheBuiltInLookAndSaysSoOnce) {
    struct Case {
        const char* stored;  // settings value, relative to the program folder; "" none
        QByteArray content;  // of AppSkins/Aqua.skn; empty: no such file
        const char* message; // part of the warning, "" for none
    };
    const Case cases[] = {
        {"AppSkins/Perdu.skn", "QWidget { color: red; }", "introuvable"},
        {"", "QWidget { color: red; ", "endommagé"},
        {"", "", ""}, // a default skin that was never installed: nothing to say
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        QDir(skinsDir()).removeRecursively();
        if (!c.content.isEmpty()) home.writeFile(u"AppSkins/Aqua.skn"_s, c.content);
        const QString stored = *c.stored ? home.path(QString::fromLatin1(c.stored)) : QString();
        ASSERT_TRUE(IniWriteString(u"Application"_s, u"SkinFile"_s, stored));
        qApp->setStyleSheet(u"QWidget { color: blue; }"_s); // a look left by an earlier window
        start();
        const QList<TShownDialog> shown = dialogs->Shown();
        if (*c.message) {
            ASSERT_EQ(shown.size(), 1);
            EXPECT_EQ(shown[0].DlgKind, dkWarning);
            EXPECT_TRUE(shown[0].Text.contains(QString::fromUtf8(c.message)));
        } else {
            EXPECT_TRUE(shown.isEmpty());
        }
        EXPECT_TRUE(qApp->styleSheet().isEmpty());
        EXPECT_TRUE(main->Dxb_Files->styleSheet().isEmpty());
        EXPECT_EQ(TLuToolBox::Instance()->ThemeColor,
                  QApplication::palette().color(QPalette::Button));
        closeMain();
        dialogs->Clear();
    }
}
