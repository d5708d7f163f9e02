// The notebook management dialog from the main window (F4, the menu, the list's keys) and
// what its commands change in the window: the list, the open notebook, the shown note.
#include "App_Texts.h"
#include "GesBook_Frm.h"
#include "Main_Frm.h"
#include "NoteEditor.h"
#include "NotebookHost.h"
#include "StoreLayout.h"
#include "StoreUi_Texts.h"
#include "dxDBGridLu.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace {

// The main window as the management dialog's host.
class TMainNotebookHost : public TNotebookHost {
public:
    explicit TMainNotebookHost(TFrm_Main& main) : m_(main) {}

    QString OpenNotebookName() const override { return m_.CurrentNotebook; }
    bool PasswordDefined() const override { return m_.MdpCode.IsDefined(); }
    bool Authorise(TMdpAction action, const TMdpContext& context, const TMdpAsk& ask) override {
        return m_.Authorise(action, context, ask);
    }
    void NotebookProtectionSwitched(bool on, bool isOpen) override {
        m_.MdpScope.NotebookProtectionSwitched(on, isOpen);
    }
    bool ReleaseOpenNotebook() override {
        m_.SaveCurrentNote();
        if (m_.CurrentNoteFile.isEmpty() || !m_.EditorModified()) return true;
        m_.HoldUnsavedNote();
        return false;
    }
    void NotebookListChanged(const QString& focus) override {
        m_.ReloadNotebookList(focus.isEmpty() ? m_.CurrentNotebook : focus);
    }
    void OpenNotebookRenamed(const TNotebookResult& renamed) override {
        // Every path the window holds follows the folder, so the next write-back goes there.
        const QString oldDir = m_.NotebookDir;
        m_.CurrentNotebook = renamed.Name;
        m_.NotebookDir = renamed.Dir;
        m_.OrderFile = OrderFilePath(renamed.Dir);
        if (!oldDir.isEmpty() && m_.CurrentNoteFile.startsWith(oldDir))
            m_.CurrentNoteFile = renamed.Dir + m_.CurrentNoteFile.mid(oldDir.size());
        m_.ShowNotebookName(renamed.Name);
        m_.Dxb_Base->setText(QString::fromUtf16(StoreUiTexts::CurrentNotebook) + renamed.Name);
        m_.Dxb_Base->adjustSize();
    }
    void NotebookRemoved(const QString& next) override {
        // The open notebook's folder is gone: its note has no file left to write back to.
        if (!m_.CurrentNotebook.isEmpty() && !QFileInfo::exists(NotebookFolder(m_.CurrentNotebook)))
            m_.CurrentNoteFile.clear();
        m_.ReloadNotebookList(next);
        if (next.isEmpty())
            m_.CloseNotebookView();
        else if (next != m_.CurrentNotebook)
            m_.OpenNotebook(true);
        m_.LoadSelectedNote(true);
        m_.RefreshCommands();
    }
    void ReopenNotebook() override {
        m_.CurrentNoteFile.clear();
        m_.ReloadNotebookList(m_.CurrentNotebook);
        m_.OpenNotebook(true);
        m_.LoadSelectedNote(true);
        m_.RefreshCommands();
    }

private:
    TFrm_Main& m_;
};

} // namespace

void TFrm_Main::createNotebookCommands() {
    Dxb_NewBase = newAction(QStringLiteral("Dxb_NewBase"), QString::fromUtf16(AppTexts::NewBase),
                            &TFrm_Main::Dxb_NewBaseClick);
    Dxb_NewBase->setShortcut(Qt::Key_F4);
    Dxb_NewBase->setShortcutContext(Qt::WindowShortcut);
    addAction(Dxb_NewBase);
    for (QMenu* menu : {Dxb_Files, Pop_NoBtn2}) {
        QAction* first = menu->actions().value(0);
        menu->insertAction(first, Dxb_NewBase);
        menu->insertSeparator(first);
    }
    // The list's own keys for the dialog.
    for (const int key : {int(Qt::Key_Insert), int(Qt::Key_Delete), int(Qt::Key_F2)}) {
        auto* shortcut = new QShortcut(QKeySequence(key), Dbg_LB);
        shortcut->setContext(Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, &TFrm_Main::Dxb_NewBaseClick);
    }
}

void TFrm_Main::Dxb_NewBaseClick() {
    if (Tag != 1) return;
    SaveCurrentNote();
    if (HoldUnsavedNote()) return;
    TMainNotebookHost host(*this);
    QString name;
    if (ShowNotebookManager(this, host, name)) {
        Tag = 0;
        LoadNotebookList(name);
        Tag = 1;
        Dbg_LB->viewport()->update();
        SwitchNotebook();
        return;
    }
    // The open notebook stays as it was; its note is shown again.
    ReloadNotebookList(CurrentNotebook);
    LoadSelectedNote(true);
    RefreshCommands();
}

bool TFrm_Main::PickNotebook(const QString& title, QString& name) {
    TMainNotebookHost host(*this);
    return ShowNotebookManager(this, host, name, title);
}
