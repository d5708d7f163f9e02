// Keys of the window, status bar, tray icon, application focus, context help and colours.
#include "App_Texts.h"
#include "ColorUtils.h"
#include "Dialogs.h"
#include "GridSkin.h"
#include "Help_Frm.h"
#include "LuThreadTimer.h"
#include "LuToolBox.h"
#include "MainStatusBar.h"
#include "Main_Frm.h"
#include "MenuSkin.h"
#include "NoteEditor.h"
#include "PanelLu.h"
#include "Pause.h"
#include "SizePanelLu.h"
#include "WindowUtils.h"
#include "dxDBGridLu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSystemTrayIcon>
#include <QToolBar>

namespace T = AppTexts;

namespace {
const QColor Grey(128, 128, 128);

void PaintBackground(QWidget* w, const QImage& picture) {
    if (!w || picture.isNull()) return;
    QPalette palette = w->palette();
    palette.setBrush(QPalette::Window, QBrush(picture));
    w->setPalette(palette);
    w->setAutoFillBackground(true);
}
} // namespace

bool TFrm_Main::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (Tag == 0) return false;
    const Qt::KeyboardModifiers mods = modifiers & ~Qt::KeypadModifier;
    const bool plain = mods == Qt::NoModifier;
    const bool ctrl = mods == Qt::ControlModifier;
    if (ToolsKeyDown(key, mods)) return true;
    if (FinishKeyDown(key, mods)) return true;
    if (plain) {
        switch (key) {
        case Qt::Key_Escape: {
            // The tree's and the list's incremental search take Escape first.
            if (auto* grid = qobject_cast<TdxDBGridLu*>(QApplication::focusWidget()))
                if (!grid->IncSearchText().isEmpty()) return false;
            if (Busy) return true;
            if (ConfirmDlg(this, QString::fromUtf16(T::AskQuit), 0, 0, mrYes)) close();
            return true;
        }
        case Qt::Key_F1:
            ShowContextHelp();
            return true;
        case Qt::Key_F7:
        case Qt::Key_F8:
            if (!TreeHasRows()) return false;
            if (key == Qt::Key_F7)
                Nbt_ExpandClick();
            else
                Nbt_CollapseClick();
            return true;
        case Qt::Key_F5:
            Dxb_NewBKClick();
            return true;
        case Qt::Key_F9:
            Dxb_ExtendClick();
            return true;
        case Qt::Key_F11:
            Pan_Bk->SetF_Collapsed(!Pan_Bk->F_Collapsed());
            return true;
        default:
            return false;
        }
    }
    if (ctrl && key == Qt::Key_E) {
        if (Pan_Text->isVisible() && !CurrentNoteFile.isEmpty() && EditorModified())
            Nbt_CtrlSaveClick();
        return true;
    }
    if (ctrl && key == Qt::Key_T) {
        Dxb_TopMost->setChecked(!Dxb_TopMost->isChecked());
        Dxb_TopMostClick();
        ShowMessageTimed(
            this, QString::fromUtf16(Dxb_TopMost->isChecked() ? T::TopMostOn : T::TopMostOff), 1);
        return true;
    }
    return false;
}

void TFrm_Main::ShowContextHelp() {
    QWidget* control = ControlAtPosDeep(this, true);
    for (QWidget* w = control; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QString hint = HintOf(w);
        if (hint.contains(u'|') && !LongHint(hint).isEmpty()) {
            ShowHelpText(LongHint(hint));
            return;
        }
    }
    ShowHelpText(LongHint(HintOf(this)));
}

void TFrm_Main::ShowHelpText(const QString& longHint) {
    FormHelp1->ShowText(longHint, QCursor::pos());
}

// ---- tray ------------------------------------------------------------------------------

void TFrm_Main::Tray_MainLButtonDown() {
    if (Tag == 0) return;
    if (AppIsMinimized() || inTray_) {
        Tray_MainRestoreApp();
        BringToFrontByHandle(this);
    } else {
        Tray_MainMinimizeApp();
    }
}

void TFrm_Main::Tray_MainMinimizeApp() {
    SaveCurrentNote();
    Tmr_UR->SetEnabled(false);
    const bool tray = QSystemTrayIcon::isSystemTrayAvailable() && Tray_Main->isVisible();
    if (tray && !balloonShown_) {
        balloonShown_ = true;
        SetTopMost(this, true);
        Tray_Main->showMessage(QString::fromUtf16(T::TrayBalloonTitle),
                               QString::fromUtf16(T::TrayHint), QSystemTrayIcon::Information,
                               10000);
        Tmr_StartHint->SetEnabled(true);
    }
    if (tray) {
        inTray_ = true;
        hide();
    } else if (!isMinimized()) {
        // Without a tray the window stays reachable from the task bar.
        showMinimized();
    }
}

void TFrm_Main::Tmr_StartHintTimer() {
    Tmr_StartHint->SetEnabled(false);
    if (Tag == 1) SetTopMost(this, false);
    balloonShown_ = true;
}

void TFrm_Main::Tray_MainRestoreApp() {
    inTray_ = false;
    if (isMinimized())
        showNormal();
    else
        show();
    SetTopMost(this, Dxb_TopMost->isChecked());
    Tmr_UR->SetEnabled(true);
    RaiseDeskTools();
}

void TFrm_Main::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || Tag == 0) return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    const bool was = change->oldState() & Qt::WindowMinimized;
    const bool now = windowState() & Qt::WindowMinimized;
    if (now && !was && !inTray_) {
        // Minimising the window sends the program to the tray.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (isMinimized()) Tray_MainMinimizeApp();
            },
            Qt::QueuedConnection);
    } else if (was && !now) {
        Tray_MainRestoreApp();
    }
}

// ---- application focus ---------------------------------------------------------------------

void TFrm_Main::App_MainActivate() {
    if (Tag == 0 || (ToolBox && ToolBox->JustDeactivated())) return;
    Chp_Rtf->viewport()->update();
    if (Pan_Text->isVisible()) FocusLater(Chp_Rtf, 10);
    Tmr_UR->SetEnabled(true);
}

void TFrm_Main::App_MainDeactivate() {
    if (Tag == 0) return;
    if (EditorModified()) SaveCurrentNote();
    Tmr_UR->SetEnabled(false);
}

// ---- colours ---------------------------------------------------------------------------------

void TFrm_Main::Skn_MainAfterSkinForm() {
    if (!ToolBox) return;
    const bool skinned = !qApp->styleSheet().isEmpty();
    ToolBox->ThemeColor = SkinThemeColor(this);
    const QColor theme = ToolBox->ThemeColor;
    ToolBox->DrawThemePictures();
    Pan_Bk->SetF_ButtonColor1(theme);
    Pan_Bk->SetF_ButtonColor2(BlendColor(theme, Grey, 2, 8));
    Pan_List->SetF_ButtonColor1(theme);
    Pan_List->SetF_ButtonColor2(BlendColor(theme, Grey, 3, 8));
    Dbg_LB->LuAddOn.Advanced.BilineColor = theme;
    for (TdxDBGridLu* grid : {Dbg_Bk, Dbg_LB})
        ApplyGridSkin(grid, theme);
    for (QWidget* bar : {static_cast<QWidget*>(Main), static_cast<QWidget*>(Mnu_bk),
                         static_cast<QWidget*>(Mnu_Pg), static_cast<QWidget*>(Tb_Rtf)})
        PaintBackground(bar, ToolBox->ThemePicture);
    for (QMenu* menu : findChildren<QMenu*>())
        PaintBackground(menu, ToolBox->ThemeGradient);
    ApplyMenuSkin(this, theme, skinned);
}

// ---- other reactions -------------------------------------------------------------------------

void TFrm_Main::Pan_TextResized() {
    if (Tag == 0 || !Dbg_Bk->currentIndex().isValid() || KeepStartPlacement()) return;
    const QRect row = Dbg_Bk->visualRect(Dbg_Bk->currentIndex());
    if (!Dbg_Bk->viewport()->rect().intersects(row)) return;
    Dbg_Bk->ScrollFocusedRowTo(Dbg_Bk->VisibleRowCount() / 2);
}

void TFrm_Main::Pop_NoBtnPopup() {
    if (Tag == 0) return;
    Pop_NoBtn2->popup(QCursor::pos());
}

void TFrm_Main::contextMenuEvent(QContextMenuEvent* event) {
    Pop_NoBtnPopup();
    event->accept();
}

// ---- status bar ------------------------------------------------------------------------------

void TFrm_Main::SetCaretPanel(const QString& text, int width) {
    Stb_1->SetPanelText(4, text);
    Stb_1->SetPanelWidth(4, width);
}

QString TFrm_Main::StatusHintText() const {
    QString text = HintUnderMouse(const_cast<TFrm_Main*>(this), true);
    if (!text.isEmpty()) return text;
    // No active window yet (the start) counts as this one.
    const QWidget* active = QApplication::activeWindow();
    if (!active || active == this) return QString::fromUtf16(T::DefaultHint);
    return ShortHint(HintOf(active));
}

bool TFrm_Main::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Each key event is looked at once, before the focused control: not again while it
        // travels up to the parents of the focused control.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != this) return false;
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus != widget && widget->isAncestorOf(focus)) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        return FormKeyDown(key->key(), key->modifiers());
    }
    case QEvent::ToolTip:
        return !Dxb_Bulles->isChecked();
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        if (Stb_1) Stb_1->RefreshHint();
        return false;
    default:
        return false;
    }
}
