#pragma once
// TBox, the panel the collapsible panel is built on: a plain area filled with its own
// colour, or its parent's when ParentColor is set.
#include <QColor>
#include <QWidget>

class TBox : public QWidget {
    Q_OBJECT
public:
    explicit TBox(QWidget* parent = nullptr);

    QColor Color() const;
    void SetColor(const QColor& color);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool parentColor);
    bool FullRepaint = true;
    bool Locked = false;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
    bool parentColor_ = true;
};
