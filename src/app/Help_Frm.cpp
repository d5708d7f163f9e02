#include "Help_Frm.h"

#include "App_Texts.h"
#include "MessageForm_Frm.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <cmath>

QString HelpTextToHtml(const QString& text) {
    QString html;
    bool bold = false;
    for (qsizetype i = 0; i < text.size();) {
        if (text.mid(i, 3) == QLatin1String("[B]")) {
            if (!bold) html += QLatin1String("<b>");
            bold = true;
            i += 3;
        } else if (text.mid(i, 2) == QLatin1String("[]")) {
            if (bold) html += QLatin1String("</b>");
            bold = false;
            i += 2;
        } else {
            const QChar c = text.at(i++);
            if (c == u'\n')
                html += QLatin1String("<br>");
            else
                html += QString(c).toHtmlEscaped();
        }
    }
    if (bold) html += QLatin1String("</b>");
    return html;
}

TFrm_Help::TFrm_Help(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("FormHelp1"));
    setWindowTitle(QString::fromUtf16(AppTexts::HelpTitle));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    browser_->setOpenExternalLinks(true);
    browser_->setFrameShape(QFrame::NoFrame);
    QPalette pal = browser_->palette();
    pal.setColor(QPalette::Base, QColor(255, 255, 225));
    browser_->setPalette(pal);
    resize(420, 320);
}

void TFrm_Help::ShowText(const QString& text, const QPoint& at) {
    text_ = text;
    const QString html = HelpTextToHtml(text);
    browser_->setHtml(html);
    // The whole text at once: as wide as its longest line within bounds, as high as the text
    // at that width; only a screen too small scrolls. Measured on a document of its own laid
    // out for the browser's screen, so that its fonts have the size they are shown at.
    ensurePolished();
    QTextDocument measure;
    measure.documentLayout()->setPaintDevice(browser_->viewport());
    measure.setDefaultFont(browser_->document()->defaultFont());
    measure.setDocumentMargin(browser_->document()->documentMargin());
    measure.setHtml(html);
    const QScreen* screen = QGuiApplication::screenAt(at);
    if (!screen) screen = this->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const int frame = 2 * browser_->frameWidth();
    const int textWidth =
        qBound(MinWidth, int(std::ceil(measure.idealWidth())), qMin(MaxWidth, area.width() - 40));
    measure.setTextWidth(textWidth);
    const int textHeight = int(std::ceil(measure.size().height()));
    resize(textWidth + frame, qBound(MinHeight, textHeight + frame, area.height() - 40));
    move(at + QPoint(12, 12));
    winId(); // the platform window knows its frame from here on
    KeepOnMonitor(this);
    show();
    raise();
    activateWindow();
}

void TFrm_Help::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Like a tooltip, the help goes away once the user works elsewhere.
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow()) close();
}

void TFrm_Help::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F1) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
