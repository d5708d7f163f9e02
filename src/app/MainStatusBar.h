#pragma once
// The main window's status bar `Stb_1`: six panels drawn side by side — date and time, Caps
// Lock ("MAJ"), Num Lock ("NUM"), insert mode ("INS", or "RFP" while
// overwriting), the caret position of the note, and the
// hint of the control under the pointer. A lock panel writes its text dark while the state is
// on and grey while it is off.
#include "KeyLocks.h"

#include <QColor>
#include <QStatusBar>
#include <QTimer>
#include <functional>

class TMainStatusBar : public QStatusBar {
    Q_OBJECT
public:
    static constexpr int PanelCount = 6;

    explicit TMainStatusBar(QWidget* parent = nullptr);

    // Texts and widths; the last panel takes the rest of the bar.
    QString PanelText(int index) const;
    void SetPanelText(int index, const QString& text);
    int PanelWidth(int index) const;
    void SetPanelWidth(int index, int width);
    QColor PanelColor(int index) const { return colors_[index]; }
    void SetPanelColor(int index, const QColor& color);
    // Rectangle of a panel in the bar.
    QRect PanelRect(int index) const;

    // Supplies the hint panel's text when it is drawn, and the insert mode.
    std::function<QString()> HintText;
    std::function<bool()> InsertMode;
    // Reads the clock and the key states again; repaints what changed.
    void Refresh();
    // The hint panel is drawn again.
    void RefreshHint();

    TKeyLocks Locks() const { return locks_; }
    QString ClockText() const { return clock_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString texts_[PanelCount];
    int widths_[PanelCount] = {120, 40, 40, 40, 0, 0};
    QColor colors_[PanelCount];
    TKeyLocks locks_;
    bool insert_ = true;
    QString clock_;
    QTimer clockTimer_;
};
