#include "LuToolBox.h"

#include "ColorUtils.h"
#include "FileUtils.h"
#include "InputWatch.h"
#include "LuThreadTimer.h"
#include "ProgramFolders.h"
#include "ToolboxUi_Texts.h"
#include "ToolboxVars.h"
#include "WindowUtils.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
#include <QWidget>

namespace T = ToolboxUiTexts;

namespace {
TLuToolBox* gToolBox = nullptr;

constexpr int kThemeWidth = 600;
constexpr int kThemeHeight = 30;

bool CreateWhiteJpeg(const QString& path) {
    QImage image(350, 350, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image.save(path, "JPG");
}
} // namespace

TLuToolBox::TLuToolBox(QWidget* owner) : QObject(owner), owner_(owner) {
    gToolBox = this;
    TToolboxVars& vars = ToolboxVars();
    vars.Reset(); // AbortRequested false, no CurrentGauge, dialog font and alignment
    EnsureInputWatch();

    const QString programDir = ProgramDir();
    ImagesDir = programDir + QStringLiteral("Images/");
    QDir().mkpath(ImagesDir);
    InitProgramFolders(); // TempDir and DatasDir

    const QPalette palette = QApplication::palette();
    ThemeColor = palette.color(QPalette::Button);
    TextColor = palette.color(QPalette::WindowText);
    HighlightColor = QColor(255, 0, 0);
    WindowColor = palette.color(QPalette::Base);

    TexturesDir = ImagesDir + QStringLiteral("Textures/");
    ClipArtsDir = ImagesDir + QStringLiteral("ClipArts/");
    SlidesDir = ImagesDir + QStringLiteral("Diapositives/");
    ScreenCapturesDir = ImagesDir + QStringLiteral("ScreenCaptures/");
    MasksDir = ImagesDir + QStringLiteral("Masks/");
    SearchResultsDir = ImagesDir + QStringLiteral("SearchResults/");
    FramesDir = ImagesDir + QStringLiteral("Frames/");
    BrushesDir = programDir + QStringLiteral("Brushes/");
    SkinsDir = ResourcePath(QStringLiteral("AppSkins/"));

    ImgNotFoundFile = DatasDir() + QString::fromUtf16(T::ImgNotFoundName);
    if (!QFileInfo::exists(ImgNotFoundFile)) CreateWhiteJpeg(ImgNotFoundFile);

    UnitNames = {QString::fromUtf16(T::UnitPixels), QString::fromUtf16(T::UnitInches),
                 QString::fromUtf16(T::UnitCm), QString::fromUtf16(T::UnitMm)};
    vars.DefaultHint = ProgramName();
    if (owner) SetMainWindowLu(owner->window());

    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        lastState_ = QGuiApplication::applicationState();
        connect(app, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    const bool wasActive = lastState_ == Qt::ApplicationActive;
                    lastState_ = state;
                    if (wasActive && state != Qt::ApplicationActive) App_ToolBoxDeactivate();
                });
    }

    Tmr_DeactiveApp = new TLuThreadTimer(this);
    Tmr_DeactiveApp->setObjectName(QStringLiteral("Tmr_DeactiveApp"));
    Tmr_DeactiveApp->SetInterval(300);
    Tmr_DeactiveApp->SetOnTimer([this](TLuThreadTimer*) { Tmr_DeactiveAppTimer(); });

    Tmr_Init = new TLuThreadTimer(this);
    Tmr_Init->setObjectName(QStringLiteral("Tmr_Init"));
    Tmr_Init->SetInterval(200);
    Tmr_Init->SetOnTimer([this](TLuThreadTimer*) { Tmr_InitTimer(); });
    Tmr_Init->SetEnabled(true);
}

TLuToolBox::~TLuToolBox() {
    Tmr_Init->SetEnabled(false);
    Tmr_DeactiveApp->SetEnabled(false);
    SetEscapeWatch(false);
    if (owner_ && MainWindowLu() == owner_->window()) SetMainWindowLu(nullptr);
    CleanupProgramFolders(); // TempDir and its content, for good
    if (gToolBox == this) gToolBox = nullptr;
}

TLuToolBox* TLuToolBox::Instance() {
    return gToolBox;
}

void TLuToolBox::DrawThemePictures(const QColor& colour) {
    const QColor c = colour.isValid() ? colour : ThemeColor;
    ThemePicture = QImage(kThemeWidth, kThemeHeight, QImage::Format_RGB32);
    ThemePicture.fill(c);
    ThemeGradient = QImage(kThemeWidth, kThemeHeight, QImage::Format_RGB32);
    QPainter painter(&ThemeGradient);
    QLinearGradient gradient(0, 0, kThemeWidth, 0);
    gradient.setColorAt(0, BlendColor(QColor(255, 255, 255), c, 2, 8));
    gradient.setColorAt(1, c);
    painter.fillRect(ThemeGradient.rect(), gradient);
}

void TLuToolBox::App_ToolBoxDeactivate() {
    if (!initialised_ || justDeactivated_) return;
    justDeactivated_ = true;
    Tmr_DeactiveApp->SetEnabled(true);
}

void TLuToolBox::Tmr_InitTimer() {
    Tmr_Init->SetEnabled(false);
    initialised_ = true;
    SetEscapeWatch(true);
    emit InitialisedChanged();
}

void TLuToolBox::Tmr_DeactiveAppTimer() {
    Tmr_DeactiveApp->SetEnabled(false);
    justDeactivated_ = false;
}
