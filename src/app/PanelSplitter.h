#pragma once
// A thin bar beside a collapsible panel that sets the panel's unfolded size: dragged with the
// mouse, or moved with the arrow keys when it has the focus (Tab reaches it). The bar stays
// still while the panel is folded. The new size is reported when a move ends, for the window
// to keep it.
#include <QWidget>
#include <functional>

class TLuSizePanel;

class TPanelSplitter : public QWidget {
    Q_OBJECT
public:
    // Horizontal: the panel lies left of the bar and the bar sets its width; vertical: the
    // panel lies above and the bar sets its height.
    TPanelSplitter(TLuSizePanel* panel, Qt::Orientation orientation, QWidget* parent);

    static constexpr int Thickness = 5;
    static constexpr int KeyStep = 10;
    // The panel's size stays between MinSize and its parent's size less MinRest.
    int MinSize = 120;
    int MinRest = 160;

    // Sets the panel's unfolded size within the bounds; returns the size set.
    int SetPanelSize(int size);
    std::function<void(int size)> OnMoved;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TLuSizePanel* panel_;
    Qt::Orientation orientation_;
    int pressPos_ = -1; // the pointer's place along the move when the button went down
    int pressSize_ = 0;

    int along(const QPoint& globalPos) const;
    int maxSize() const;
};
