// The end of the start-up. It runs once the window's construction is over, at its first show,
// and before the window system draws it: the window is first drawn with the start note, its
// lists and the commands of the notebook opened, never in an unfinished state. The steps that
// may ask something (an empty notebook's first chapter, the start warnings) and the splash's
// release follow once the window is on screen, so that their dialogs have it behind them.
#include "Main_Frm.h"

#include "LuThreadTimer.h"
#include "MessageForm_Frm.h"
#include "NoteEditor.h"
#include "PanelLu.h"
#include "RTabRuler.h"
#include "Splash_Frm.h"
#include "WindowUtils.h"
#include "dxDBGridLu.h"

#include <QApplication>
#include <QLayout>
#include <exception>

void TFrm_Main::setVisible(bool visible) {
    const bool first = visible && !startShown_ && !closed_;
    if (first) {
        startShown_ = true;
        ShowStartState();
    }
    if (!first) {
        QMainWindow::setVisible(visible);
        return;
    }
    // Nothing is drawn until the lists have their final size and the start row its place,
    // with its chapter's header in view.
    setUpdatesEnabled(false);
    QMainWindow::setVisible(true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The chapter panel's width follows from the tree laid out.
    if (FitChapterPanel()) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const TLuNode start = Dbg_Bk->FocusedNode();
    if (!start.IsNull()) Dbg_Bk->ScrollFocusedRowTo(start.Item + 1);
    startTextSize_ = Pan_Text->size();
    // The editor's bar in step with the caret now rather than at the timer's first tick.
    Tmr_URTimer();
    setUpdatesEnabled(true);
    QMetaObject::invokeMethod(this, &TFrm_Main::FinishStartup, Qt::QueuedConnection);
}

bool TFrm_Main::KeepStartPlacement() {
    const bool same = startTextSize_.isValid() && Pan_Text->size() == startTextSize_;
    startTextSize_ = QSize();
    return same;
}

void TFrm_Main::ShowStartState() {
    FitOnScreen();
    KeepOnMonitor(this);
    NotebookProtected = FocusedNotebookProtected();
    Tag = 1;
    // The first note; a failure leaves the window in the state reached.
    try {
        Tmr_UR->SetEnabled(true);
        PositionOnStartNote();
        LoadSelectedNote();
        Dbg_LB->show();
        Dbg_Bk->show();
        Pan_BG->show();
        rruler1->SetAssociate(Chp_Rtf);
    } catch (const std::exception& e) {
        ReportUnexpected(e.what());
    } catch (...) {
        ReportUnexpected(nullptr);
    }
    RefreshCommands();
    if (hourglass_) {
        hourglass_ = false;
        QApplication::restoreOverrideCursor();
    }
}

void TFrm_Main::FinishStartup() {
    if (closed_) return;
    try {
        if (!CurrentNotebook.isEmpty() && !TreeHasRows()) {
            AskFirstChapter();
            RefreshCommands();
        }
    } catch (const std::exception& e) {
        ReportUnexpected(e.what());
    } catch (...) {
        ReportUnexpected(nullptr);
    }
    TFrm_Splash::Release();
    QCoreApplication::processEvents();
    ShowStartWarnings();
    emit StartupFinished();
}
