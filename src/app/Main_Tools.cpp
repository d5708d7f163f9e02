// The "Outils" menu and its commands: the calculator, the post-it and the clipboard
// history, reached from the menu, the tool bar and Alt+K, Alt+P, Alt+C (their handlers are
// in Main_DeskTools.cpp).
#include "App_Texts.h"
#include "CalcIcons.h"
#include "Calc_Frm.h"
#include "Help_Frm.h"
#include "Main_Frm.h"
#include "NoteEditor.h"
#include "PanelLu.h"
#include "RichEditOps.h"
#include "WindowUtils.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {
// The item that follows Item in Widget's list; none when Item is the last.
QAction* ActionAfter(const QWidget* widget, const QAction* item) {
    const QList<QAction*> items = widget->actions();
    const qsizetype at = items.indexOf(item);
    return at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr;
}
} // namespace

void TFrm_Main::createToolCommands() {
    Dxb_Calc = newAction(QStringLiteral("Dxb_Calc"), QString::fromUtf16(AppTexts::CalcItem),
                         &TFrm_Main::Dxb_CalcClick);
    Dxb_Calc->setIcon(CalcIcon(TCalcIcon::Calculator));

    // "Outils" comes right after the notebook menu.
    Dxb_Tools = new QMenu(QString::fromUtf16(AppTexts::MenuTools), Main);
    Dxb_Tools->setObjectName(QStringLiteral("Dxb_Tools"));
    Dxb_Tools->menuAction()->setObjectName(QStringLiteral("Dxb_Tools"));
    Main->insertMenu(ActionAfter(Main, Dxb_Files->menuAction()), Dxb_Tools);
    createDeskCommands();
    Dxb_Tools->addActions({Dxb_Clip, Dxb_Postit});
    Dxb_Tools->addSeparator();
    Dxb_Tools->addAction(Dxb_Calc);

    // On the note bar, the tools follow the notebook's name, parted from it (the
    // separator after them is the bar's own).
    QAction* next = ActionAfter(Mnu_Pg, Dxb_Base2);
    Mnu_Pg->insertSeparator(next);
    Mnu_Pg->insertActions(next, {Dxb_Calc, Dxb_Clip, Dxb_Postit});
}

bool TFrm_Main::ToolsKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_F6 && modifiers == Qt::NoModifier) return Dxb_CopyToPostitKey();
    if (modifiers != Qt::AltModifier) return false;
    switch (key) {
    case Qt::Key_K:
        Dxb_CalcClick();
        return true;
    case Qt::Key_P:
        Dxb_PostitClick();
        return true;
    case Qt::Key_C:
        Dxb_ClipClick();
        return true;
    default:
        return false;
    }
}

void TFrm_Main::Dxb_CalcClick() {
    if (Tag == 0) return;
    if (!Frm_Calc) {
        Frm_Calc = new TFrm_Calc(this);
        Frm_Calc->InsertIntoNote = [this](const QString& text) { return CalcToNote(text); };
        Frm_Calc->ShowHelp = [this](const QString& text, const QPoint& at) -> QWidget* {
            auto* help = Frm_Calc->findChild<TFrm_Help*>();
            if (!help) help = new TFrm_Help(Frm_Calc);
            help->ShowText(text, at);
            return help;
        };
        QCoreApplication::processEvents();
    }
    if (Frm_Calc->isHidden()) Frm_Calc->show();
    BringToFrontByHandle(Frm_Calc);
}

TCalcToNote TFrm_Main::CalcToNote(const QString& text) {
    if (!Pan_Text->isVisible() || CurrentNoteFile.isEmpty()) return TCalcToNote::NoNote;
    // Nor while the window is busy with its tables.
    if (Chp_Rtf->isReadOnly() || Tag == 0) return TCalcToNote::ReadOnly;
    // As typed: the note is modified and written back like any typing.
    InsertAtCaret(Chp_Rtf, text);
    // Once the calculator has gone, the editor takes the keyboard again.
    QMetaObject::invokeMethod(
        this,
        [this] {
            BringToFrontByHandle(this);
            FocusLater(Chp_Rtf, 10);
        },
        Qt::QueuedConnection);
    return TCalcToNote::Inserted;
}
