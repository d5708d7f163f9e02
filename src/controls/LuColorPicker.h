#pragma once
// TLuColorPicker, a colour field: a swatch of the selected colour and a small button. The
// button or a double click opens the colour dialog, whose sixteen custom colours live in
// "CustomColors.Txt" in the program folder; Space (or a chosen function key) takes the
// colour of the screen pixel under the mouse pointer.
#include <QColor>
#include <QColorDialog>
#include <QPixmap>
#include <QWidget>
#include <functional>

class QToolButton;

enum class TCaptureMode {
    cmNone,
    cmVKF2,
    cmVKF3,
    cmVKF4,
    cmVKF5,
    cmVKF6,
    cmVKF7,
    cmVKF8,
    cmVKF9,
    cmVKF10,
    cmVKF11,
    cmVKF12
};

class TLuColorPicker : public QWidget {
    Q_OBJECT
public:
    explicit TLuColorPicker(QWidget* parent = nullptr);

    QColor SelectedColor() const { return selected_; }
    // Ignored during a dialog or a capture; a new colour raises OnSelectColor.
    void SetSelectedColor(const QColor& color);
    // Shows a colour without any event (the colour of the text at the caret).
    void SetColorSilently(const QColor& color);

    QColorDialog::ColorDialogOptions DialogOptions;
    bool FlatButton = false;
    bool AutoDragFromLuCP = false;
    QColor FocusedColor() const { return focusedColor_; }
    void SetFocusedColor(const QColor& color);
    bool FocusedColorActive = true;
    bool DialogOnDblClick = true;
    TCaptureMode CaptureScreenColor = TCaptureMode::cmNone;
    bool BeepOnCapture = true;
    bool TabOnEnter = true;
    QColor BorderColor() const { return borderColor_; }
    void SetBorderColor(const QColor& color);
    QPixmap Glyph() const { return glyph_; }
    void SetGlyph(const QPixmap& glyph);
    bool FocusFrame = true;
    bool AddCaptureToCustom = false;
    // The panel colour shown: FocusedColor while focused, else the colour set (white).
    QColor Color() const;
    void SetColor(const QColor& color);

    std::function<void(TLuColorPicker* sender)> OnSelectColor;
    // The custom colours could not be written to File (the owner tells the user).
    std::function<void(const QString& file)> OnCustomColorsNotWritten;
    std::function<void(TLuColorPicker* sender, QPoint mousePt, int x, int y, bool& accept)>
        BeforeCapture;
    std::function<void(TLuColorPicker* sender, const QColor& color)> AfterCapture;

    // Opens the colour dialog (the button and a double click do it).
    void ExecuteDialog();
    // Takes the colour of the screen pixel under the mouse pointer.
    void CaptureColor();
    QRect SwatchRect() const;
    QToolButton* Button() const { return button_; }

    // Reads a screen pixel; replaceable so that captures can be checked without a screen.
    static std::function<QColor(const QPoint& globalPos)> ScreenPixel;
    // Shows the colour dialog modally; replaceable for the same reason.
    static std::function<bool(QColorDialog& dialog)> RunDialog;

    QSize sizeHint() const override { return QSize(100, 27); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* button_;
    QColor selected_{0, 0, 0};
    QColor color_{255, 255, 255};
    QColor focusedColor_{255, 255, 255};
    QColor borderColor_{134, 134, 134};
    QColor lastSilent_;
    QPixmap glyph_;
    QPoint lastCapture_;
    QPoint pressPos_;
    bool busy_ = false;

    void updateButton();
    void startDrag();
};
