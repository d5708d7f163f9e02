#include "Help_Frm.h"

#include "App_Texts.h"
#include "MessageForm_Frm.h"

#include <QKeyEvent>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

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
    // The height the text needs at the window's width, measured on a document of its own.
    QTextDocument measure;
    measure.setDefaultFont(browser_->font());
    measure.setDocumentMargin(browser_->document()->documentMargin());
    measure.setHtml(html);
    measure.setTextWidth(width() - 2 * browser_->frameWidth());
    const int height = qBound(120, int(measure.size().height()) + 4, 520);
    resize(width(), height);
    move(at + QPoint(12, 12));
    KeepOnMonitor(this);
    show();
    raise();
    activateWindow();
}

void TFrm_Help::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F1) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
