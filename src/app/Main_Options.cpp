// The option switches of the menu "Paramétrage" and the opening rules of the menus.
#include "App_Texts.h"
#include "Dialogs.h"
#include "MainOptions.h"
#include "MainSettings.h"
#include "Main_Frm.h"
#include "PanelLu.h"
#include "Settings.h"
#include "StoreLayout.h"
#include "Store_Texts.h"
#include "TextUtils.h"
#include "UserManual.h"
#include "WindowUtils.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>

namespace T = AppTexts;
using namespace MainKeys;

namespace {
// Tag stays 0 while a menu sets the pressed states, so that no command runs meanwhile.
class TTagGuard {
public:
    // The constructor stores the current value and sets it to 0. The destructor writes the stored
    // value back. Copying is deleted so that value is restored only once.
    explicit TTagGuard(int& tag) : tag_(tag), saved_(tag) { tag_ = 0; }
    ~TTagGuard() { tag_ = saved_; }
    TTagGuard(const TTagGuard&) = delete;
    TTagGuard& operator=(const TTagGuard&) = delete;

private:
    int& tag_;
    int saved_;
};
} // namespace

// After the change is applied, the checkbox is read back from the real state, so a failed change
// leaves it showing what actually holds.
void TFrm_Main::Dxb_MultiClick() {
    if (Tag == 0) return;
    SetMultiInstanceAllowed(Dxb_Multi->isChecked());
    Dxb_Multi->setChecked(MultiInstanceAllowed());
}

void TFrm_Main::Dxb_StartWClick() {
    if (Tag == 0) return;
    SaveCurrentNote();
    SetStartupShortcut(Dxb_StartW->isChecked());
    Dxb_StartW->setChecked(StartupShortcutExists());
}

void TFrm_Main::Dxb_DesktopClick() {
    if (Tag == 0) return;
    SaveCurrentNote();
    SetDesktopShortcut(Dxb_Desktop->isChecked());
    Dxb_Desktop->setChecked(DesktopShortcutExists());
}

// The option lives as a flag file in the notebook folder. A failed write warns with that file's
// path, and the checkbox is then set from whether the flag exists.
void TFrm_Main::Dxb_StartEndClick() {
    if (Tag == 0 || CurrentNotebook.isEmpty()) return;
    if (!(Dxb_StartEnd->isChecked() ? SetFlag(NotebookDir, LastNoteFlagName)
                                    : ClearFlag(NotebookDir, LastNoteFlagName)))
        WarnFileNotWritten(NotebookDir + LastNoteFlagName);
    Dxb_StartEnd->setChecked(HasFlag(NotebookDir, LastNoteFlagName));
}

void TFrm_Main::Dxb_TopMostClick() {
    if (Tag == 0) return;
    QCoreApplication::processEvents();
    SaveCurrentNote();
    SetTopMost(this, Dxb_TopMost->isChecked());
}

// The result of writing the setting is passed to CheckSettingsWritten, so a failed write is
// reported.
void TFrm_Main::Dxb_BullesClick() {
    if (Tag == 0) return;
    CheckSettingsWritten(this, IniWriteBool(Application, ShowHint, Dxb_Bulles->isChecked()));
}

void TFrm_Main::Dxb_ParamPopup() {
    {
        TTagGuard guard(Tag);
        Dxb_Multi->setChecked(MultiInstanceAllowed());
        Dxb_StartW->setChecked(StartupShortcutExists());
        Dxb_Desktop->setChecked(DesktopShortcutExists());
        Dxb_Extend->setVisible(MdpCode.IsDefined());
    }
    RefreshCommands();
}

// The StartEnd item is shown only with a notebook open, with the notebook's name in its text.
// Otherwise it is hidden with its text and check state cleared.
void TFrm_Main::Dxb_FilesPopup() {
    TTagGuard guard(Tag);
    Dxb_Extend->setVisible(MdpCode.IsDefined());
    if (!CurrentNotebook.isEmpty()) {
        Dxb_StartEnd->setText(
            FormatParams(QString::fromUtf16(T::StartEnd), QVariant(CurrentNotebook)));
        Dxb_StartEnd->setChecked(HasFlag(NotebookDir, LastNoteFlagName));
        Dxb_StartEnd->setVisible(true);
    } else {
        Dxb_StartEnd->setVisible(false);
        Dxb_StartEnd->setText(QString());
        Dxb_StartEnd->setChecked(false);
    }
}

void TFrm_Main::dxBarSubItem2Popup() {
    Dxb_Manual->setVisible(ManualPackageExists());
}

void TFrm_Main::Dxb_ManualClick() {
    if (Tag == 0 || !ManualPackageExists()) return;
    SaveCurrentNote();
    const QString manual = QString::fromUtf16(StoreTexts::UserManual);
    // Replacing the notebook is not what Enter should do by mistake: "Non" is the default.
    if (!ConfirmDlg(this, FormatParams(QString::fromUtf16(T::ConfirmManual), manual), 0, 0, mrNo))
        return;
    // The open manual's note and table are let go first: nothing of the old notebook may
    // be written over the new one.
    const bool open = SameTextLu(CurrentNotebook, manual);
    // The notebook is treated as open when its name matches the manual's under SameTextLu. In that
    // case, after the reinstall, it is opened again and its selected note reloaded.
    if (open) {
        ClearEditor();
        CurrentNoteFile.clear();
        CurrentChapter.clear();
    }
    // A failed reinstall is only reported. The notebook list is reloaded whether the reinstall
    // succeeded or not.
    if (!ReinstallManual())
        MessageDlgLu(this, QString::fromUtf16(T::ManualNotInstalled), dkWarning, mbOK, mrOk);
    ReloadNotebookList(CurrentNotebook);
    if (open) {
        OpenNotebook(false);
        LoadSelectedNote();
    }
    RefreshCommands();
}

void TFrm_Main::Dxb_HelpBaseClick() {
    if (Tag == 0) return;
    SaveCurrentNote();
    ShowHelpText(LongHint(HintOf(Pan_Base)));
}
