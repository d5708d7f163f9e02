#pragma once
// The main window's floating help window: shows a long help text, "[B]" starting and "[]"
// ending a bold passage. Escape or a click elsewhere in the program closes it.
#include <QWidget>

class QTextBrowser;

// The help text as HTML: the markup turned into bold, the rest escaped, line breaks kept.
QString HelpTextToHtml(const QString& text);

class TFrm_Help : public QWidget {
    Q_OBJECT
public:
    explicit TFrm_Help(QWidget* parent = nullptr);

    // Shows Text near the screen point At, kept on its monitor.
    void ShowText(const QString& text, const QPoint& at);
    QString Text() const { return text_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTextBrowser* browser_;
    QString text_;
};
