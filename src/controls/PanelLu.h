#pragma once
// TPanelLu, the plain panel of the windows: filled with its colour, with an optional
// border, and an OnResized event raised once the size has stopped changing.
#include <QColor>
#include <QTimer>
#include <QWidget>
#include <functional>

class TPanelLu : public QWidget {
    Q_OBJECT
public:
    explicit TPanelLu(QWidget* parent = nullptr);

    std::function<void(TPanelLu* sender)> OnResized;
    // Milliseconds without a resize before OnResized.
    int F_ResizedDelay() const { return resizedDelay_; }
    void SetF_ResizedDelay(int milliseconds);
    // The border takes the panel's colour, so it does not show.
    bool F_BorderColorSameColor = true;
    int F_Tag = 0;
    // Qt keeps each child's own enabled state across disabling its parent; kept as a setting.
    bool F_KeepCtrlsStatesOnDisable = false;

    QColor Color() const;
    void SetColor(const QColor& color);
    QColor BorderColor() const { return borderColor_; }
    void SetBorderColor(const QColor& color);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QTimer resizeTimer_;
    QTimer startTimer_;
    int resizedDelay_ = 300;
    bool started_ = false;
    bool startScheduled_ = false;
    QSize lastSize_;
    QColor color_;
    QColor borderColor_{128, 128, 128};
    int borderWidth_ = 0;

    void resizeTimerFired();
};
