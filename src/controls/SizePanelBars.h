#pragma once
// The title bar and the bottom bar of the collapsible panel.
#include <QWidget>

class TLuSizePanel;

class TLuTitleBar : public QWidget {
public:
    explicit TLuTitleBar(TLuSizePanel* panel);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TLuSizePanel* panel_;
};

class TLuBottomBar : public QWidget {
public:
    explicit TLuBottomBar(TLuSizePanel* panel);
    bool OkVisible = false;
    QString Caption;
    QString OkHint, CancelHint;
    QRect cancelRect() const;
    QRect okRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    TLuSizePanel* panel_;
};

// One of the panel's glyphs (see TLuSizePanel::GlyphIndex) drawn in a 16 x 16 square.
void DrawPanelGlyph(QPainter& painter, const QRect& square, int index, const QColor& color);
