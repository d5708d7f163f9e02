#pragma once
// The splash window shown while the main window is built: borderless, above the other
// windows, centred on the screen, shaped by its picture, with the hourglass over it.
#include <QWidget>

class TFrm_Splash : public QWidget {
    Q_OBJECT
public:
    explicit TFrm_Splash(QWidget* parent = nullptr);

    // Shows the window and paints it at once.
    void ShowNow();

    // The splash window of the run; none when no splash is shown.
    static TFrm_Splash* Current();
    // Hides and frees the splash window of the run, if any.
    static void Release();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};
