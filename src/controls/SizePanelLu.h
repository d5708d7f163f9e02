#pragma once
// TLuSizePanel, a collapsible titled panel: a title bar (on top, folding the panel upwards,
// or on the left, folding it sideways) with a glyph and a caption; a click on the bar folds
// or unfolds the panel. The caption is bold while the panel is unfolded or focused, the
// panel's hint shows only while it is folded, and events come before and some time after
// each change. The window puts its controls in Content().
#include "Box.h"

#include <QPointer>
#include <QTimer>
#include <functional>

class QToolButton;
class QBoxLayout;
class TLuTitleBar;
class TLuBottomBar;

enum class TOrientation { orTop, orLeft };
enum class TGlyphTip { TgSmall, TgBig, tgHand };
enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4 };

class TLuSizePanel : public TBox {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject* sender)>;
    using TNotifyCancelClickEvent = std::function<void(TLuSizePanel* sender, bool& allow)>;

    explicit TLuSizePanel(QWidget* parent = nullptr);
    ~TLuSizePanel() override;

    // Where the window's controls go.
    QWidget* Content() const { return content_; }

    TOrientation F_ButtonPlace() const { return place_; }
    // Changes only while the panel is unfolded.
    void SetF_ButtonPlace(TOrientation place);
    int F_ButtonSize() const { return buttonSize_; }
    // Never below 16; the unfolded size grows by the same difference.
    void SetF_ButtonSize(int size);
    bool F_GlyphVisible() const { return glyphVisible_; }
    void SetF_GlyphVisible(bool visible);
    TGlyphTip F_GlyphTip() const { return glyphTip_; }
    void SetF_GlyphTip(TGlyphTip tip);
    QString F_Caption() const { return caption_; }
    void SetF_Caption(const QString& caption);
    bool F_CaptionVisible() const { return captionVisible_; }
    void SetF_CaptionVisible(bool visible);
    int F_CaptionFontStyle() const { return captionStyle_; } // a set of TFontStyle
    void SetF_CaptionFontStyle(int styles);
    QColor F_CaptionFontColor() const { return captionColor_; }
    void SetF_CaptionFontColor(const QColor& color);
    int F_CaptionFontSize() const { return captionSize_; }
    void SetF_CaptionFontSize(int points);
    bool F_BoldOnSelect() const { return boldOnSelect_; }
    void SetF_BoldOnSelect(bool bold);
    bool F_Collapsed() const { return collapsed_; }
    void SetF_Collapsed(bool collapsed);
    bool F_Expanded() const { return !collapsed_; }
    void SetF_Expanded(bool expanded) { SetF_Collapsed(!expanded); }
    // Height (title bar on top) or width (on the left) when unfolded.
    int F_ExpandedSize() const { return expandedSize_; }
    void SetF_ExpandedSize(int size);
    QColor F_ButtonColor1() const { return buttonColor1_; }
    void SetF_ButtonColor1(const QColor& color);
    QColor F_ButtonColor2() const { return buttonColor2_; }
    void SetF_ButtonColor2(const QColor& color);
    bool F_ButtonParentColor() const { return buttonParentColor_; }
    void SetF_ButtonParentColor(bool plain);
    QColor F_ButtonBorder() const { return buttonBorder_; }
    void SetF_ButtonBorder(const QColor& color);
    bool F_ButtonNoBorder() const { return buttonNoBorder_; }
    void SetF_ButtonNoBorder(bool none);
    bool F_AutoCloseOnExit() const { return autoCloseOnExit_; }
    void SetF_AutoCloseOnExit(bool on);
    bool F_AutoCloseByOtherOne() const { return autoCloseByOther_; }
    void SetF_AutoCloseByOtherOne(bool on);
    Qt::CursorShape F_ButtonCursor() const { return buttonCursor_; }
    void SetF_ButtonCursor(Qt::CursorShape cursor);
    int F_Tag = 0;
    int F_CaptionIndent() const { return captionIndent_; }
    void SetF_CaptionIndent(int pixels);
    bool F_UndoBtnVisible() const { return undoVisible_; }
    void SetF_UndoBtnVisible(bool visible);
    void SetUndoAvailable(bool available);
    void SetF_UndoHint(const QString& hint);
    bool F_HelpVisible() const { return helpVisible_; }
    void SetF_HelpVisible(bool visible);
    void SetF_HelpHint(const QString& hint);
    bool F_ClosePanelVisible() const { return closePanelVisible_; }
    void SetF_ClosePanelVisible(bool visible);
    void SetF_CloseOkVisible(bool visible);
    void SetF_CloseOkHint(const QString& hint);
    void SetF_CloseCancelHint(const QString& hint);
    void SetF_BottomCaption(const QString& caption);
    int F_AfterTempo() const { return afterTempo_; }
    // Never below 50 ms.
    void SetF_AfterTempo(int milliseconds);
    // The panel's own hint, shown only while it is folded.
    QString Hint() const { return hint_; }
    void SetHint(const QString& hint);

    TNotifyEvent OnBeforeExpand, OnAfterExpand, OnBeforeCollapse, OnAfterCollapse;
    TNotifyCancelClickEvent OnButtonClick, OnCancelClick;
    TNotifyEvent UndoClick;
    // Setting it shows the help button when F_HelpVisible asks for it.
    void SetHelpClick(TNotifyEvent handler);

    // Title-bar click (and bottom-bar close): folds or unfolds unless refused or too soon.
    void ClickToggle();
    bool IsToggling() const { return toggling_ || afterTimer_.isActive(); }
    bool CaptionIsBold() const;
    QToolButton* HelpButton() const { return helpButton_; }
    QToolButton* UndoButton() const { return undoButton_; }
    // The glyph shown: set offset (small 0, big 4, hand 8) + 1 folded + 2 bar on the left.
    int GlyphIndex() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    friend class TLuTitleBar;
    friend class TLuBottomBar;

    QWidget* content_;
    TLuTitleBar* titleBar_;
    TLuBottomBar* bottomBar_;
    QToolButton* undoButton_;
    QToolButton* helpButton_;
    QBoxLayout* layout_;
    QTimer afterTimer_;
    QString afterTag_;

    TOrientation place_ = TOrientation::orTop;
    int buttonSize_ = 19;
    bool glyphVisible_ = true;
    TGlyphTip glyphTip_ = TGlyphTip::TgBig;
    QString caption_;
    bool captionVisible_ = true;
    int captionStyle_ = 0;
    QColor captionColor_;
    int captionSize_ = 0;
    bool boldOnSelect_ = true;
    bool collapsed_ = false;
    int expandedSize_ = 100;
    QColor buttonColor1_{255, 255, 255};
    QColor buttonColor2_{255, 255, 255};
    bool buttonParentColor_ = false;
    QColor buttonBorder_{0, 0, 0};
    bool buttonNoBorder_ = false;
    bool autoCloseOnExit_ = false;
    bool autoCloseByOther_ = false;
    Qt::CursorShape buttonCursor_ = Qt::SplitVCursor;
    int captionIndent_ = 5;
    bool undoVisible_ = false;
    bool undoAvailable_ = false;
    bool helpVisible_ = false;
    TNotifyEvent helpClick_;
    bool closePanelVisible_ = false;
    int afterTempo_ = 300;
    QString hint_;
    bool toggling_ = false;
    bool focused_ = false;

    void toggle(bool userClick);
    void applySize();
    void arrange();
    void afterTimerFired();
    void focusChanged(QWidget* old, QWidget* now);
};
