#pragma once
// TLuRuler, a graduated scale in centimetres, inches or pixels, horizontal or vertical,
// with an optional marker of a position.
#include "RulerGeometry.h"

#include <QColor>
#include <QWidget>
#include <functional>

class QPainter;

enum class TLuRulerOrientation { rolHorizontal, rolVertical };
enum TLuSide { hsdLeft = 1, hsdTop = 2, hsdRight = 4, hsdBottom = 8 };
using TLuSides = int; // a set of TLuSide

class TLuRuler : public QWidget {
    Q_OBJECT
public:
    explicit TLuRuler(QWidget* parent = nullptr);

    TLuRulerOrientation Orientation() const { return orientation_; }
    void SetOrientation(TLuRulerOrientation orientation);
    // In the ruler's unit; above 0 a small triangle marks it.
    double Position() const { return position_; }
    void SetPosition(double position);
    TLuRulerUnit UseUnit() const { return unit_; }
    void SetUseUnit(TLuRulerUnit unit);
    bool MMShow() const { return mmShow_; }
    void SetMMShow(bool show);
    QColor MMColor() const { return mmColor_; }
    void SetMMColor(const QColor& color);
    bool ShowNumbers() const { return showNumbers_; }
    void SetShowNumbers(bool show);
    QColor UnitLinesColor() const { return unitLinesColor_; }
    void SetUnitLinesColor(const QColor& color);
    QColor BorderColor() const { return borderColor_; }
    void SetBorderColor(const QColor& color);
    TLuSides BorderSides() const { return borderSides_; }
    void SetBorderSides(TLuSides sides);
    QColor Color() const { return color_; }
    void SetColor(const QColor& color);

    std::function<void(TLuRuler* sender)> OnDblClick;

    QSize sizeHint() const override { return QSize(300, 25); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    TLuRulerOrientation orientation_ = TLuRulerOrientation::rolHorizontal;
    double position_ = 0;
    TLuRulerUnit unit_ = TLuRulerUnit::rulCentimeters;
    bool mmShow_ = true;
    QColor mmColor_{192, 192, 192};
    bool showNumbers_ = true;
    QColor unitLinesColor_{0, 0, 0};
    QColor borderColor_{176, 176, 176};
    TLuSides borderSides_ = hsdLeft | hsdTop | hsdRight | hsdBottom;
    QColor color_;

    template <typename T> void set(T& member, const T& value) {
        if (member == value) return;
        member = value;
        update();
    }
};

// Draws the border lines listed in Sides along the edges of Rect.
void DrawBorderSides(QPainter& painter, const QRect& rect, int sides, const QColor& color);
