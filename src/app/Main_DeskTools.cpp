// The post-it and the clipboard history of the main window: their commands (menu "Outils",
// note bar, notes menu, Alt+P, Alt+C, F6) and their end with the window.
#include "App_Texts.h"
#include "CalcIcons.h"
#include "Calc_Frm.h"
#include "Clip_Frm.h"
#include "Dialogs.h"
#include "Help_Frm.h"
#include "Main_Frm.h"
#include "NoteEditor.h"
#include "PanelLu.h"
#include "Postit_Frm.h"
#include "WindowUtils.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QToolBar>

namespace T = AppTexts;

namespace {
QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}

// The choices of the copy into the post-it, as ChoiceDlg numbers them.
enum { CopyCancel = 0, CopyAppend = 1, CopyReplace = 2 };

// Insert Item, followed by a separator, before Before in Widget's list.
void InsertGroupBefore(QMenu* menu, QAction* before, QAction* item) {
    menu->insertAction(before, item);
    menu->insertSeparator(before);
}
} // namespace

void TFrm_Main::createDeskCommands() {
    Dxb_Postit =
        newAction(QStringLiteral("Dxb_Postit"), Text(T::PostitItem), &TFrm_Main::Dxb_PostitClick);
    Dxb_Postit->setIcon(CalcIcon(TCalcIcon::Postit));
    Dxb_CopyToPostit = newAction(QStringLiteral("Dxb_CopyToPostit"), Text(T::CopyToPostitItem),
                                 &TFrm_Main::Dxb_CopyToPostitClick);
    Dxb_CopyToPostit->setIcon(CalcIcon(TCalcIcon::ToPostit));
    Dxb_Clip = newAction(QStringLiteral("Dxb_Clip"), Text(T::ClipItem), &TFrm_Main::Dxb_ClipClick);
    Dxb_Clip->setIcon(CalcIcon(TCalcIcon::Clipboard));
    // The history window exists from the start, hidden; it records once the window runs.
    Frm_Clip = new TFrm_Clip(this);
    Frm_Clip->InsertIntoNote = [this](const QString& text) {
        return CalcToNote(text) == TCalcToNote::Inserted;
    };
    Frm_Clip->ShowHelp = [this](const QString& text, const QPoint& at) {
        auto* help = Frm_Clip->findChild<TFrm_Help*>();
        if (!help) help = new TFrm_Help(Frm_Clip);
        help->ShowText(text, at);
    };
    connect(this, &TFrm_Main::StartupFinished, this, [this] {
        if (Frm_Clip) Frm_Clip->History.SetActive(true);
    });
    // Its own group of the notes menus, before the removal; on the note bar after it.
    for (QMenu* menu : {Dxb_GesPg, Pop_Pg})
        InsertGroupBefore(menu, Dxb_DelPage, Dxb_CopyToPostit);
    const QList<QAction*> bar = Mnu_Pg->actions();
    const qsizetype del = bar.indexOf(Dxb_DelPage);
    Mnu_Pg->insertAction(del >= 0 && del + 1 < bar.size() ? bar[del + 1] : nullptr,
                         Dxb_CopyToPostit);
}

void TFrm_Main::RefreshDeskCommands() {
    const bool noteShown = !CurrentNoteFile.isEmpty();
    Dxb_CopyToPostit->setEnabled(noteShown);
    Dxb_CopyToPostit->setVisible(noteShown);
}

// Creates the post-it on first use, loaded from its file.
static TFrm_Postit* EnsurePostit(TFrm_Main* main) {
    if (!main->Frm_Postit) {
        main->Frm_Postit = new TFrm_Postit(main);
        main->Frm_Postit->InsertIntoNote = [main](const QString& text) {
            return main->CalcToNote(text) == TCalcToNote::Inserted;
        };
    }
    return main->Frm_Postit;
}

void TFrm_Main::Dxb_PostitClick() {
    if (Tag == 0) return;
    EnsurePostit(this)->ShowPostit();
}

bool TFrm_Main::Dxb_CopyToPostitKey() {
    if (!Pan_Text->isVisible() || CurrentNoteFile.isEmpty()) return false;
    Dxb_CopyToPostitClick();
    return true;
}

void TFrm_Main::Dxb_CopyToPostitClick() {
    if (Tag == 0 || CurrentNoteFile.isEmpty()) return;
    const int choice = ChoiceDlg(this, Text(T::CopyToPostitAsk), dkConfirmation,
                                 Text(T::CopyToPostitChoices), CopyCancel);
    if (choice != CopyAppend && choice != CopyReplace) return;
    TFrm_Postit* postit = EnsurePostit(this);
    if (choice == CopyReplace)
        postit->ReplaceWith(*Chp_Rtf->document());
    else
        postit->Append(*Chp_Rtf->document());
    postit->ShowPostit();
    QCoreApplication::processEvents();
    FocusLater(Chp_Rtf, 10);
}

void TFrm_Main::Dxb_ClipClick() {
    if (Tag == 0) return;
    if (Frm_Clip->isHidden()) Frm_Clip->show();
    BringToFrontByHandle(Frm_Clip);
}

bool TFrm_Main::SavePostit() {
    return !Frm_Postit || Frm_Postit->Save();
}

void TFrm_Main::RaiseDeskTools() {
    for (QWidget* tool : {static_cast<QWidget*>(Frm_Postit), static_cast<QWidget*>(Frm_Calc),
                          static_cast<QWidget*>(Frm_Clip)})
        if (tool && tool->isVisible()) SetTopMost(tool, true);
}

void TFrm_Main::CloseDeskTools() {
    // The calculator keeps its place; the post-it was written by the close request, and
    // what failed there was reported there.
    if (Frm_Calc) Frm_Calc->close();
    delete Frm_Calc;
    Frm_Calc = nullptr;
    delete Frm_Postit;
    Frm_Postit = nullptr;
    if (Frm_Clip) Frm_Clip->History.SetActive(false);
    delete Frm_Clip;
    Frm_Clip = nullptr;
}
