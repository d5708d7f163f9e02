#include "Splash_Frm.h"

#include "AppIcons.h"

#include <QApplication>
#include <QBitmap>
#include <QPainter>
#include <QPointer>
#include <QScreen>

namespace {
QPointer<TFrm_Splash> gSplash;
}

TFrm_Splash::TFrm_Splash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      picture_(SplashPicture()) {
    setObjectName(QStringLiteral("Frm_Splash"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(123, 163);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    setMask(picture_.createMaskFromColor(Qt::white, Qt::MaskInColor));
    setCursor(Qt::WaitCursor);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - width()) / 2,
             area.top() + (area.height() - height()) / 2);
    }
    gSplash = this;
}

void TFrm_Splash::ShowNow() {
    show();
    raise();
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

TFrm_Splash* TFrm_Splash::Current() {
    return gSplash.data();
}

void TFrm_Splash::Release() {
    if (TFrm_Splash* splash = gSplash.data()) {
        gSplash = nullptr;
        splash->hide();
        delete splash;
    }
}

void TFrm_Splash::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, picture_);
}
