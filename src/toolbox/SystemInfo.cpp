#include "SystemInfo.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <QUrl>
#include <cmath>

bool SendMailTo(const QString& address, const QString& subject, const QString& body) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    const QByteArray query =
        "subject=" + QUrl::toPercentEncoding(subject) + "&body=" + QUrl::toPercentEncoding(body);
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return QDesktopServices::openUrl(url);
}

QString WindowsVersionName() {
    return QSysInfo::prettyProductName();
}

int CmToPixels(int axis, double cm) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 0;
    const double dpi = axis == 0 ? screen->logicalDotsPerInchY() : screen->logicalDotsPerInchX();
    return static_cast<int>(std::lround(dpi * cm / 2.537));
}
