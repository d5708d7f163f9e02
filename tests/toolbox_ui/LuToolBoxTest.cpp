#include "LuToolBox.h"
#include "ColorUtils.h"
#include "LuThreadTimer.h"
#include "ProgramFolders.h"
#include "TestHome.h"
#include "ToolboxVars.h"
#include "WindowUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

TEST(LuToolBox, CreationPreparesFoldersFontsAndTheMissingImagePicture) {
    TestHome home;
    ToolboxVars().AbortRequested = true;
    ToolboxVars().UseDialogFont = false;
    {
        QWidget main;
        TLuToolBox toolbox(&main);
        EXPECT_EQ(TLuToolBox::Instance(), &toolbox);
        EXPECT_TRUE(QFileInfo(TempDir()).isDir());
        EXPECT_TRUE(QFileInfo(DatasDir()).isDir());
        EXPECT_EQ(toolbox.ImagesDir, home.path(QStringLiteral("Images/")));
        EXPECT_TRUE(QFileInfo(toolbox.ImagesDir).isDir());
        EXPECT_FALSE(QFileInfo::exists(toolbox.TexturesDir)); // used only when it exists
        EXPECT_EQ(toolbox.SkinsDir, home.path(QStringLiteral("AppSkins/")));

        EXPECT_EQ(toolbox.ImgNotFoundFile, home.path(QStringLiteral("Datas/ImgNotFound.Jpg")));
        QImageReader reader(toolbox.ImgNotFoundFile);
        EXPECT_EQ(reader.format(), QByteArray("jpeg"));
        const QImage image = reader.read();
        EXPECT_EQ(image.size(), QSize(350, 350));
        EXPECT_GE(qGray(image.pixel(175, 175)), 250);

        TToolboxVars& vars = ToolboxVars();
        EXPECT_FALSE(vars.AbortRequested);
        EXPECT_TRUE(vars.UseDialogFont);
        EXPECT_EQ(vars.DialogFont.family(), QStringLiteral("Arial"));
        EXPECT_EQ(vars.DialogFont.pointSize(), 10);
        EXPECT_EQ(vars.DlgTextAlignment, Qt::AlignHCenter);
        EXPECT_EQ(vars.DefaultHint, QStringLiteral("Plumo"));
        EXPECT_EQ(vars.DefaultHelpContext, 1000);
        EXPECT_EQ(toolbox.UnitNames, (QStringList{"Pixels", "Pouces", "Cm", "Mm"}));
        EXPECT_EQ(toolbox.HighlightColor, QColor(255, 0, 0));
        EXPECT_TRUE(toolbox.ThemePicture.isNull());
        EXPECT_EQ(MainWindowLu(), &main);

        home.writeFile(QStringLiteral("Plumo_TMP/sous/trace.txt"), "x");
    }
    EXPECT_EQ(TLuToolBox::Instance(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(home.path(QStringLiteral("Plumo_TMP"))));
    EXPECT_TRUE(QFileInfo(DatasDir()).isDir());
}

TEST(LuToolBox, AnExistingMissingImagePictureIsKept) {
    TestHome home;
    const QString path = home.writeFile(QStringLiteral("Datas/ImgNotFound.Jpg"), "mine");
    TLuToolBox toolbox;
    EXPECT_EQ(TestHome::readFile(path), QByteArray("mine"));
}

TEST(LuToolBox, ThemePicturesArePlainAndGradientFromTheThemeColour) {
    TestHome home;
    TLuToolBox toolbox;
    toolbox.ThemeColor = QColor(58, 110, 165);
    toolbox.DrawThemePictures(); // default colour: ThemeColor
    ASSERT_EQ(toolbox.ThemePicture.size(), QSize(600, 30));
    ASSERT_EQ(toolbox.ThemeGradient.size(), QSize(600, 30));
    EXPECT_EQ(toolbox.ThemePicture.pixelColor(300, 15), toolbox.ThemeColor);
    const QColor left = BlendColor(Qt::white, toolbox.ThemeColor, 2, 8);
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
               std::abs(a.blue() - b.blue()) <= 2;
    };
    for (int y : {0, 29}) {
        EXPECT_TRUE(near(toolbox.ThemeGradient.pixelColor(0, y), left));
        EXPECT_TRUE(near(toolbox.ThemeGradient.pixelColor(599, y), toolbox.ThemeColor));
    }
    const QColor middle = toolbox.ThemeGradient.pixelColor(300, 10);
    EXPECT_GT(middle.red(), toolbox.ThemeColor.red());
    EXPECT_LT(middle.red(), left.red());

    toolbox.DrawThemePictures(QColor(10, 20, 30));
    EXPECT_EQ(toolbox.ThemePicture.pixelColor(0, 0), QColor(10, 20, 30));
}

TEST(LuToolBox, EscapeSetsAbortRequestedOnlyOnceInitialised) {
    TestHome home;
    QWidget window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    TLuToolBox toolbox(&window);
    EXPECT_FALSE(toolbox.Initialised());
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(ToolboxVars().AbortRequested);

    EXPECT_TRUE(QTest::qWaitFor([&] { return toolbox.Initialised(); }, 2000));
    EXPECT_FALSE(toolbox.Tmr_Init->Enabled());
    QTest::keyPress(&window, Qt::Key_Escape);
    EXPECT_TRUE(ToolboxVars().AbortRequested);
    QTest::keyRelease(&window, Qt::Key_Escape);
}

TEST(LuToolBox, DeactivationMarksThreeHundredMilliseconds) {
    TestHome home;
    TLuToolBox toolbox;
    toolbox.App_ToolBoxDeactivate(); // not initialised yet: ignored
    EXPECT_FALSE(toolbox.JustDeactivated());
    ASSERT_TRUE(QTest::qWaitFor([&] { return toolbox.Initialised(); }, 2000));

    QElapsedTimer clock;
    clock.start();
    toolbox.App_ToolBoxDeactivate();
    EXPECT_TRUE(toolbox.JustDeactivated());
    QTest::qWait(200);
    toolbox.App_ToolBoxDeactivate(); // already marked: the period does not restart
    EXPECT_TRUE(QTest::qWaitFor([&] { return !toolbox.JustDeactivated(); }, 2000));
    EXPECT_GE(clock.elapsed(), 280);
    EXPECT_LT(clock.elapsed(), 490); // a restart would end after 500 ms
    EXPECT_FALSE(toolbox.Tmr_DeactiveApp->Enabled());
}
