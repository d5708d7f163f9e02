#include "CustomColors.h"
#include "LuColorPicker.h"
#include "TestHome.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
// Replaces the screen and the dialog for one test.
struct Fakes {
    QColor pixel;
    std::function<bool(QColorDialog&)> dialog;
    decltype(TLuColorPicker::ScreenPixel) savedPixel = TLuColorPicker::ScreenPixel;
    decltype(TLuColorPicker::RunDialog) savedDialog = TLuColorPicker::RunDialog;
    Fakes() {
        TLuColorPicker::ScreenPixel = [this](const QPoint&) { return pixel; };
        TLuColorPicker::RunDialog = [this](QColorDialog& d) { return dialog(d); };
    }
    ~Fakes() {
        TLuColorPicker::ScreenPixel = savedPixel;
        TLuColorPicker::RunDialog = savedDialog;
    }
};
} // namespace

TEST(ColorPicker, OnlyANewColourFromOutsideRaisesOnSelectColor) {
    TLuColorPicker picker;
    int events = 0;
    picker.OnSelectColor = [&](TLuColorPicker*) { ++events; };
    picker.SetSelectedColor(QColor(0, 0, 0)); // its colour already
    EXPECT_EQ(events, 0);
    picker.SetSelectedColor(QColor(255, 255, 0));
    EXPECT_EQ(events, 1);
    picker.SetColorSilently(QColor(10, 20, 30));
    EXPECT_EQ(picker.SelectedColor(), QColor(10, 20, 30));
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(picker.toolTip().startsWith(QStringLiteral("Lorsque le champ couleur est sé")));
}

TEST(ColorPicker, TheDialogKeepsTheCustomColoursInTheirFileWhateverTheAnswer) {
    TestHome home;
    Fakes fakes;
    const QString file = home.writeFile(QStringLiteral("CustomColors.Txt"), "ColorC=FF0000\r\n");
    TLuColorPicker picker;
    int events = 0;
    picker.OnSelectColor = [&](TLuColorPicker*) { ++events; };

    QColor seenCustom;
    fakes.dialog = [&](QColorDialog& d) {
        seenCustom = QColorDialog::customColor(2);
        QColorDialog::setCustomColor(5, QColor(1, 2, 3));
        d.setCurrentColor(QColor(9, 9, 9));
        d.reject();
        return false;
    };
    picker.ExecuteDialog();
    EXPECT_EQ(seenCustom, QColor(0, 0, 255)); // stored blue, green, red
    EXPECT_EQ(picker.SelectedColor(), QColor(0, 0, 0));
    EXPECT_EQ(events, 0);
    QList<quint32> colors;
    ASSERT_TRUE(ReadCustomColors(file, colors));
    EXPECT_EQ(ColorOfStored(colors[5]), QColor(1, 2, 3));
    EXPECT_EQ(colors[0], EmptyCustomColor); // an untouched empty slot stays empty

    fakes.dialog = [&](QColorDialog& d) {
        d.setCurrentColor(QColor(200, 100, 50));
        d.accept();
        return true;
    };
    picker.ExecuteDialog();
    EXPECT_EQ(picker.SelectedColor(), QColor(200, 100, 50));
    EXPECT_EQ(events, 1);
    picker.ExecuteDialog(); // the same colour again: no event
    EXPECT_EQ(events, 1);
}

TEST(ColorPicker, SpaceCapturesTheColourUnderThePointer) {
    TestHome home;
    Fakes fakes;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* picker = new TLuColorPicker(&window);
    auto* next = new QLineEdit(&window);
    layout->addWidget(picker);
    layout->addWidget(next);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    picker->BeepOnCapture = false;
    picker->AddCaptureToCustom = true;
    picker->SetFocusedColor(QColor(230, 230, 255));
    int events = 0;
    QList<QColor> captured;
    picker->OnSelectColor = [&](TLuColorPicker*) { ++events; };
    picker->AfterCapture = [&](TLuColorPicker*, const QColor& c) { captured << c; };
    picker->setFocus();
    EXPECT_EQ(picker->Color(), QColor(230, 230, 255));

    fakes.pixel = QColor(12, 34, 56);
    QTest::keyClick(picker, Qt::Key_Space);
    EXPECT_EQ(picker->SelectedColor(), QColor(12, 34, 56));
    EXPECT_EQ(events, 1);
    EXPECT_EQ(captured.size(), 1);
    EXPECT_TRUE(TestHome::readFile(CustomColorsFile()).startsWith("ColorA=38220C\r\n"));

    // The colour already selected: no event, the custom colours left alone.
    QFile::remove(CustomColorsFile());
    QTest::keyClick(picker, Qt::Key_Space);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(captured.size(), 2);
    EXPECT_FALSE(QFile::exists(CustomColorsFile()));

    // A refused capture, and a function key only when chosen.
    picker->BeforeCapture = [](TLuColorPicker*, QPoint, int, int, bool& accept) { accept = false; };
    fakes.pixel = QColor(1, 1, 1);
    QTest::keyClick(picker, Qt::Key_Space);
    EXPECT_EQ(picker->SelectedColor(), QColor(12, 34, 56));
    picker->BeforeCapture = nullptr;
    QTest::keyClick(picker, Qt::Key_F5);
    EXPECT_EQ(picker->SelectedColor(), QColor(12, 34, 56));
    picker->CaptureScreenColor = TCaptureMode::cmVKF5;
    QTest::keyClick(picker, Qt::Key_F5);
    EXPECT_EQ(picker->SelectedColor(), QColor(1, 1, 1));

    // Enter moves on; leaving gives the panel its colour back.
    QTest::keyClick(picker, Qt::Key_Return);
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(picker->Color(), QColor(255, 255, 255));
}
