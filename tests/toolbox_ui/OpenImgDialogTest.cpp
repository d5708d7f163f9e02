// The image chooser: thumbnails read in the background, closing while they load, the
// libraries, the kept place and size.
#include "OpenImg_Frm.h"

#include "LuToolBox.h"
#include "Settings.h"
#include "ShellTreeLu.h"
#include "TestHome.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

// Google Test looks for a PrintTo overload for each value it prints, so a failed comparison of two
// QString values shows their text in quotes instead of raw bytes.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {
// Each test gets a TestHome and an owner widget for its dialogs. The toolbox is built on that
// owner in SetUp and destroyed in TearDown, before owner and home go away.
class OpenImgDialog : public ::testing::Test {
protected:
    TestHome home;
    QWidget owner;
    std::unique_ptr<TLuToolBox> toolbox;

    void SetUp() override { toolbox = std::make_unique<TLuToolBox>(&owner); }
    void TearDown() override { toolbox.reset(); }

    // Count small pictures in Folder (below the program folder).
    QString pictures(const QString& folder, int count) {
        // The returned path ends in '/', so tests can append a file name directly, as in folder +
        // "photo2.png", and compare it with ShownFolder().
        const QString path = home.path(folder) + u'/';
        QDir().mkpath(path);
        QImage image(64, 48, QImage::Format_RGB32);
        for (int i = 0; i < count; ++i) {
            // The hue steps by 7 degrees and wraps at 360, so the pictures differ. For example, i
            // = 60 gives 420 % 360 = 60.
            image.fill(QColor::fromHsv(i * 7 % 360, 200, 220));
            EXPECT_TRUE(image.save(path + QStringLiteral("photo%1.png").arg(i)));
        }
        return path;
    }
    // Thumbnails shown: the pictures are smaller than the frame shown while they load.
    static int withIcons(const QListWidget* view) {
        // A thumbnail keeps the 64x48 size of the saved picture, while the loading frame has a
        // different first size. Only items showing a real thumbnail are counted.
        int n = 0;
        for (int i = 0; i < view->count(); ++i)
            n += view->item(i)->icon().availableSizes().value(0) == QSize(64, 48) ? 1 : 0;
        return n;
    }
};
} // namespace

TEST_F(OpenImgDialog, AFolderOfManyPicturesOpensAtOnceAndItsThumbnailsFollow) {
    // Five hundred pictures make the background reading take long enough that the listing and the
    // thumbnails can be checked separately.
    const QString folder = pictures(QStringLiteral("Photos"), 500);
    // A .png name holding plain text gives a file that is listed but cannot be read as an image.
    home.writeFile(QStringLiteral("Photos/abîmée.png"), "pas une image");
    TOpenImgio io;
    io.StartDir = folder;
    TDlgOpenImg dialog(&owner, io);
    // The spy is attached before show(), so a ThumbnailsLoaded signal emitted right after showing
    // is not missed.
    QSignalSpy loaded(&dialog, &TDlgOpenImg::ThumbnailsLoaded);
    // Every picture is listed before any thumbnail is read.
    EXPECT_EQ(dialog.Tmb_1->count(), 501);
    // Reading has not finished at construction time, and the test expects no icon yet.
    EXPECT_TRUE(dialog.Loading());
    EXPECT_EQ(withIcons(dialog.Tmb_1), 0);
    EXPECT_EQ(dialog.ShownFolder(), folder);
    dialog.show();
    // The test gives the background reader up to 20 seconds for 501 files before failing.
    ASSERT_TRUE(loaded.wait(20000));
    EXPECT_FALSE(dialog.Loading());
    EXPECT_EQ(withIcons(dialog.Tmb_1), 500);
    // The icon frame is 140x140, larger than the 64x48 pictures, which is what lets withIcons tell
    // the two apart.
    EXPECT_EQ(dialog.Tmb_1->iconSize(), QSize(140, 140));
    // The picture the reader cannot show leaves the view.
    EXPECT_TRUE(dialog.Tmb_1->item(0)->isHidden());
    EXPECT_EQ(dialog.Tmb_1->item(0)->text(), QStringLiteral("abîmée.png"));

    // Ok without a selection does nothing; with one, the picture is the result.
    dialog.Nbt_OK->click();
    // With no current item, Ok leaves the dialog open and sets no result.
    EXPECT_TRUE(dialog.isVisible());
    const auto found = dialog.Tmb_1->findItems(QStringLiteral("photo2.png"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    dialog.Tmb_1->setCurrentItem(found[0]);
    dialog.Nbt_OK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // ResultFile is the folder path, which already ends in '/', followed by the chosen name.
    EXPECT_EQ(io.ResultFile, folder + QStringLiteral("photo2.png"));
    // Its size and place are kept.
    EXPECT_EQ(IniReadInt(QStringLiteral("OpenImg"), QStringLiteral("Width"), 0), dialog.width());
    // The settings section "OpenImg" holds the kept geometry. Width and TOP are read back with
    // defaults, 0 and -1, that cannot match a real dialog.
    EXPECT_EQ(IniReadInt(QStringLiteral("OpenImg"), QStringLiteral("TOP"), -1), dialog.y());
}

TEST_F(OpenImgDialog, CancellingWhileThumbnailsLoadClosesAtOnce) {
    TOpenImgio io;
    io.StartDir = pictures(QStringLiteral("Photos"), 300);
    QElapsedTimer clock;
    clock.start();
    {
        TDlgOpenImg dialog(&owner, io);
        dialog.show();
        ASSERT_TRUE(dialog.Loading());
        dialog.Nbt_Cancel->click();
        // The click hides the dialog at once, with a Rejected result and no file chosen.
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_TRUE(io.ResultFile.isEmpty());
    }
    // The reader stopped with the dialog: it did not read the whole folder first.
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST_F(OpenImgDialog, LibrariesOpenTheirFolderAndATexturePickIsRemembered) {
    // "bois" is created before "marbre", and the test expects a dialog started on the textures
    // folder to open its "bois/" subfolder.
    pictures(QStringLiteral("Images/Textures/bois"), 2);
    const QString marbre = pictures(QStringLiteral("Images/Textures/marbre"), 2);
    const QString masks = pictures(QStringLiteral("Images/Masks"), 1);
    TOpenImgio io;
    // The test relies on TexturesDir pointing at Images/Textures/ below the home, where the
    // pictures above were written.
    io.StartDir = toolbox->TexturesDir;
    {
        TDlgOpenImg dialog(&owner, io);
        EXPECT_EQ(dialog.ShownFolder(), toolbox->TexturesDir + QStringLiteral("bois/"));
        // The library combo has three entries. The test expects index 0 for Images/, 1 for
        // textures and 2 for masks.
        ASSERT_EQ(dialog.Chp_Predef->count(), 3);
        EXPECT_EQ(dialog.Chp_Predef->currentText(), QStringLiteral("Bibliothèque des textures"));
        // The slot is called directly, as choosing entry 2 would, and it opens the masks folder.
        dialog.Chp_PredefChange(2);
        EXPECT_EQ(dialog.ShownFolder(), masks);
        EXPECT_EQ(dialog.Chp_Predef->currentIndex(), 2);
        // Opening a folder by path selects the library entry containing it. "marbre" lies below
        // the textures, so index 1 is selected.
        dialog.OpenFolder(marbre);
        EXPECT_EQ(dialog.Chp_Predef->currentIndex(), 1);
        dialog.OpenFolder(home.path(QStringLiteral("Images/")));
        EXPECT_EQ(dialog.Chp_Predef->currentIndex(), 0);
        dialog.OpenFolder(marbre);
        // A double click on a thumbnail chooses it.
        dialog.show();
        // Item 1 is photo1.png, given the listing order the later ResultFile check expects.
        QListWidgetItem* item = dialog.Tmb_1->item(1);
        const QPoint at = dialog.Tmb_1->visualItemRect(item).center();
        // The first click makes the item current, then the double click chooses it and accepts the
        // dialog.
        QTest::mouseClick(dialog.Tmb_1->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(dialog.Tmb_1->viewport(), Qt::LeftButton, {}, at);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(io.ResultFile, marbre + QStringLiteral("photo1.png"));
    // A fresh TOpenImgio shows that the remembered folder comes from stored settings, not from the
    // previous io.
    io = TOpenImgio();
    io.StartDir = toolbox->TexturesDir;
    TDlgOpenImg again(&owner, io);
    EXPECT_EQ(again.ShownFolder(), marbre);
}

// A stored position far off any screen, left -6000 and top 9000, must be moved back inside the
// primary screen's available area while the stored width of 500 is kept.
TEST_F(OpenImgDialog, APlaceOffEveryScreenComesBackOntoTheScreen) {
    ASSERT_TRUE(IniWriteInt(QStringLiteral("OpenImg"), QStringLiteral("LEFT"), -6000));
    ASSERT_TRUE(IniWriteInt(QStringLiteral("OpenImg"), QStringLiteral("TOP"), 9000));
    ASSERT_TRUE(IniWriteInt(QStringLiteral("OpenImg"), QStringLiteral("Width"), 500));
    TOpenImgio io;
    // With a count of 0 the folder is created empty, so there is nothing to list and nothing to
    // load.
    io.StartDir = pictures(QStringLiteral("Vide"), 0);
    TDlgOpenImg dialog(&owner, io);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(area.contains(dialog.frameGeometry())) << dialog.x() << "," << dialog.y();
    EXPECT_EQ(dialog.width(), 500);
    EXPECT_EQ(dialog.Tmb_1->count(), 0);
    EXPECT_FALSE(dialog.Loading());
    dialog.show();
    dialog.Nbt_OK->click(); // an empty folder: Ok does nothing
    EXPECT_TRUE(dialog.isVisible());
}
