#pragma once
// The main window's floating help window: shows a long help text, "[B]" starting and "[]"
// ending a bold passage. It is sized to show its whole text; Escape, F1 or the loss of the
// focus closes it.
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
    QTextBrowser* Browser() const { return browser_; }

    static constexpr int MinWidth = 320;
    static constexpr int MaxWidth = 640;
    static constexpr int MinHeight = 80;

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTextBrowser* browser_;
    QString text_;
};
