// Which commands the window offers, after every load, selection and operation.
#include "Main_Frm.h"
#include "MdpScope.h"
#include "NoteEditor.h"
#include "PanelLu.h"
#include "dxDBGridLu.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

void TFrm_Main::RefreshCommands() {
    NotebookProtected = FocusedNotebookProtected();
    const bool open = !CurrentNotebook.isEmpty() && CurrentNotebook != MdpOpenMarker;
    const bool rows = TreeHasRows();
    const bool noteShown = !CurrentNoteFile.isEmpty();
    const bool noteRow = rows && FocusedIsNote();

    Nbt_CtrlSave->setEnabled(EditorModified());
    Dxb_StartEnd->setVisible(open);
    Dxb_Base->setVisible(open);
    Dxb_Base2->setVisible(open);
    Dxb_Page->setVisible(open && noteRow);
    for (QToolButton* b : {Nbt_Expand, Nbt_Collapse, Nbt_ShowRowFooter, Nbt_Ordre})
        b->setEnabled(rows);
    Dxb_Save->setEnabled(noteShown);
    Dxb_Save->setVisible(noteShown);
    sepSave_->setVisible(open && noteShown);
    sepPage_->setVisible(open && noteRow);

    NotebookProtected = FocusedNotebookProtected();
    const bool locked = NotebookProtected && !open;
    Lab_BaseProt->setVisible(locked);
    Dxb_Prot->setVisible(locked);
    Mnu_bk->setVisible(locked);
    Lab_Intro->setVisible(!locked && rows && !noteRow);
    Lab_Vide->setVisible(!locked && !rows);
    RefreshEmptyLabel();
    RefreshStoreCommands();
    RefreshSearchCommands();
    RefreshProtectionCommands();
    RefreshBackupCommands();
    RefreshDeskCommands();
    RefreshPrintCommands();
    RefreshImportCommands();
}
