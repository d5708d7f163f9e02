#pragma once
// TrRuler, the ruler above a rich-text editor: a scale and three markers showing and
// setting the indents of the paragraph at the caret — the first line (top left), the other
// lines (bottom left) and the right indent (bottom right), which applies to the whole text.
// Double-clicking switches the indentation of the paragraph on or off. Indents are in
// points; the editor applies what the ruler reports through OnTabChange.
#include "LuRuler.h"

#include <QPointer>
#include <QTextEdit>
#include <QTimer>

class TRulerMarker;

enum class TPosit { PstTop, PstBottom, PstNone };
enum TLuRSide { RsdLeft = 1, RsdTop = 2, RsdRight = 4, RsdBottom = 8 };

class TrRuler : public QWidget {
    Q_OBJECT
public:
    explicit TrRuler(QWidget* parent = nullptr);
    ~TrRuler() override;

    QTextEdit* Associate() const { return editor_; }
    void SetAssociate(QTextEdit* editor);

    int FirstIndent = 0;
    int LeftIndent = 0; // relative to the first line
    int RightIndent = 0;
    // Sender, "ID", "LM" or "RM", the new indent in points.
    std::function<void(TrRuler* sender, const QString& typ, int value)> OnTabChange;

    // Hints of the three markers, shown when SshowSlidesHints is set.
    void SetArrowHints(const QString& first, const QString& left, const QString& right);
    void SetSshowSlidesHints(bool show);
    QColor Color() const { return color_; }
    void SetColor(const QColor& color);
    void SetMMColor(const QColor& color);
    void SetShowNumbers(bool show);
    void SetLineColor(const QColor& color);
    void SetShowLineColor(bool show);
    void SetUnitLinesColor(const QColor& color);
    void SetSlidersColor(const QColor& color);
    QColor SlidersColor() const { return slidersColor_; }
    void SetBorderSides(int sides); // a set of TLuRSide
    void SetBorderColor(const QColor& color);
    TPosit AlignTo = TPosit::PstTop; // where the window docks the ruler

    void SyncFromParagraph();
    void SetRightIndentAll(int points);
    void ResetIndents();
    void IndentForBullets();
    void ApplyIndents();

    TLuRuler* Scale() const { return scale_; }
    // Left edges of the first-line, left and right markers.
    int FirstMarkerLeft() const;
    int LeftMarkerLeft() const;
    int RightMarkerLeft() const;
    static constexpr int MarkerWidth = 8;

    QSize sizeHint() const override { return QSize(600, 33); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    friend class TRulerMarker;

    QPointer<QTextEdit> editor_;
    TLuRuler* scale_;
    TRulerMarker* id_;
    TRulerMarker* lm_;
    TRulerMarker* rm_;
    QTimer resizeTimer_;
    QColor color_{248, 248, 248};
    QColor lineColor_{176, 176, 176};
    bool showLineColor_ = true;
    QColor slidersColor_{0, 0, 0};
    int borderSides_ = 0;
    QColor borderColor_{176, 176, 176};
    bool showHints_ = false;
    QString hints_[3];
    bool syncing_ = false;
    bool dragging_ = false;
    int halfMarker_ = 0;
    int firstToLeft_ = 0;
    bool editorFrozen_ = false;

    void applyColors();
    void applyHints();
    void doubleClicked();
    bool paragraphIsBulleted() const;
    void setParagraphIndents(int first, int left);
    void placeRightMarker(int width);
    void resizeTimerFired();
    void markerPressed(TRulerMarker* marker, int x);
    void markerMoved(TRulerMarker* marker, int x, Qt::KeyboardModifiers modifiers);
    void markerReleased(TRulerMarker* marker, Qt::KeyboardModifiers modifiers);
};
