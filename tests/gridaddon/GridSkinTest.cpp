// The colours a list grid takes from a skin: every text readable on its background, and the
// built-in colours back without a skin.
#include "GridSkin.h"
#include "ColorUtils.h"
#include "GridFixture.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {
// One sheet per case: name becomes the suffix of the test's name through the lambda at the end of
// the file, and sheet is applied to the whole application.
struct TSheet {
    const char* name;
    const char* sheet;
};

class GridSkinTest : public ::testing::TestWithParam<TSheet> {
protected:
    // The style sheet is application-wide, so it is cleared after every case, even one that failed
    // midway, so that no skin carries over into later tests.
    void TearDown() override { qApp->setStyleSheet(QString()); }
};
} // namespace

TEST_P(GridSkinTest, EveryRowReadsAndNoSkinGivesTheBuiltInColoursBack) {
    ChapterGrid g({2, 3});
    g.grid->SetShowFooter(true);
    qApp->setStyleSheet(QString::fromLatin1(GetParam().sheet));
    ApplyGridSkin(g.grid, SkinThemeColor(g.window.get()));
    TdxDBGridLu* grid = g.grid;
    // The skin must give the grid's own colour and its palette base the same value.
    EXPECT_EQ(grid->Color, grid->palette().color(QPalette::Base));
    const QList<std::pair<const char*, QColor>> backgrounds = {
        {"cells", grid->Color},
        {"alternate lines", grid->LuAddOn.Advanced.BilineColor},
        {"group rows", grid->GroupNodeColor},
        {"footer cells", grid->LuAddOn.Groupes.FooterRowCellColor}};
    // Each background must keep the text at a contrast ratio of at least 4.5; on failure the
    // message names the background and both colours.
    for (const auto& [what, background] : backgrounds)
        EXPECT_GE(ContrastRatio(grid->TextColor, background), 4.5)
            << what << ": " << grid->TextColor.name().toStdString() << " on "
            << background.name().toStdString();
    EXPECT_GE(ContrastRatio(grid->HighlightTextColor, grid->HighlightColor), 4.5);

    // With the sheet cleared, applying the skin again must bring back the built-in colours rather
    // than keep those of the last skin.
    qApp->setStyleSheet(QString());
    ApplyGridSkin(grid, SkinThemeColor(g.window.get()));
    EXPECT_EQ(grid->Color, LuColors::Window);
    EXPECT_EQ(grid->TextColor, LuColors::Navy);
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, GridSkinTest,
    ::testing::Values(TSheet{"Dark", "QWidget { background-color: #2e3136; color: #e6e6e6; }"},
                      TSheet{"Black", "QWidget { background-color: #000000; color: #ffffff; }"},
                      TSheet{"Light", "QWidget { background-color: #f2e2c4; color: #3a2412; }"}),
    [](const auto& info) { return std::string(info.param.name); });
