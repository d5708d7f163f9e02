#pragma once
// The toolbox: created by the main window first thing in its own creation and owned by it
// until the end. Its creation fixes the folders, the colours and the dialog font for the
// run, creates the picture shown for a missing image, and starts watching the
// application's deactivation and (once initialised, 200 ms later) the Escape key for the
// progress windows. Its destruction deletes the temporary folder.
#include "NumberFormat.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;
class TLuThreadTimer;

class TLuToolBox : public QObject {
    Q_OBJECT

public:
    // Owner: the main window (also registered as the application's main window).
    explicit TLuToolBox(QWidget* owner = nullptr);
    ~TLuToolBox() override;
    TLuToolBox(const TLuToolBox&) = delete;
    TLuToolBox& operator=(const TLuToolBox&) = delete;

    // The toolbox of the run; none before its creation and after its destruction.
    static TLuToolBox* Instance();

    // Folders, with a trailing '/'. ImagesDir is created; the others are used when they exist.
    QString ImagesDir;
    QString TexturesDir, ClipArtsDir, SlidesDir, ScreenCapturesDir, MasksDir, SearchResultsDir;
    QString FramesDir;  // in ImagesDir
    QString BrushesDir; // in the program folder
    QString SkinsDir;   // "AppSkins" in the program folder, or the shipped one beside the program
    // The skin in use: the full path of its ".skn" file (empty until the main window reads it).
    QString SkinFile;
    // White 350 x 350 JPEG in Datas, shown for a missing picture.
    QString ImgNotFoundFile;
    // "Pixels", "Pouces", "Cm", "Mm".
    QStringList UnitNames;

    // Colours: the theme colour (initially the button face) from which the windows derive
    // gradients and menu colours; text, highlight (pure red) and window colours.
    QColor ThemeColor;
    QColor TextColor;
    QColor HighlightColor;
    QColor WindowColor;
    // 600 x 30 pictures drawn by DrawThemePictures: the plain theme colour (tool bars) and a
    // left-to-right gradient from a lighter shade to it (sub-menus). Empty until drawn.
    QImage ThemePicture;
    QImage ThemeGradient;
    // Redraws both pictures from Colour; an invalid colour (the default) means ThemeColor.
    void DrawThemePictures(const QColor& colour = QColor());

    // The program-wide number format.
    const TNumberFormat& Sys_Num() const { return ProgramNumberFormat(); }

    // True during the 300 ms that follow the application's loss of the focus.
    bool JustDeactivated() const { return justDeactivated_; }
    // 200 ms after the creation: from then on Escape sets AbortRequested.
    bool Initialised() const { return initialised_; }

    TLuThreadTimer* Tmr_Init = nullptr;
    TLuThreadTimer* Tmr_DeactiveApp = nullptr;

    // Handlers (the application's deactivation is connected to App_ToolBoxDeactivate).
    void App_ToolBoxDeactivate();
    void Tmr_InitTimer();
    void Tmr_DeactiveAppTimer();

signals:
    void InitialisedChanged();

private:
    bool justDeactivated_ = false;
    bool initialised_ = false;
    QWidget* owner_ = nullptr;
    Qt::ApplicationState lastState_ = Qt::ApplicationActive;
};
