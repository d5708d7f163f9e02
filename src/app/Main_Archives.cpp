// The About box, the archived notebooks and the backup folder: the items of the menus
// "A Propos", "Sauvegarde && Restauration" and "Paramétrage" that open them.
#include "About_Frm.h"
#include "App_Texts.h"
#include "Archiving.h"
#include "BackupNames.h"
#include "BackupUi_Texts.h"
#include "Backup_Texts.h"
#include "Desarch_Frm.h"
#include "DialogTypes.h"
#include "Dialogs.h"
#include "DirectoryDlg_Frm.h"
#include "Main_Frm.h"
#include "NotebookSettings.h"
#include "StoreLayout.h"
#include "TextUtils.h"
#include "ZipArchive.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

namespace {
QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}
} // namespace

void TFrm_Main::createArchiveCommands() {
    Dxb_About =
        newAction(QStringLiteral("Dxb_About"), Text(AppTexts::About), &TFrm_Main::Dxb_AboutClick);
    QAction* first = dxBarSubItem2->actions().value(0);
    dxBarSubItem2->insertAction(first, Dxb_About);
    dxBarSubItem2->insertSeparator(first);

    Dxb_Desarch = newAction(QStringLiteral("Dxb_Desarch"), Text(BackupUiTexts::Desarch),
                            &TFrm_Main::Dxb_DesarchClick);
    // Between the restores and the repair, which ends the menu.
    QAction* repair = Dxb_Sauvegardes->actions().constLast();
    Dxb_Sauvegardes->insertAction(repair, Dxb_Desarch);
    Dxb_Sauvegardes->insertSeparator(repair);
    Dxb_Desarch->setVisible(AnyNotebookArchive());
    connect(Dxb_Sauvegardes, &QMenu::aboutToShow, this, &TFrm_Main::Dxb_SauvegardesPopup);

    Dxb_SaveDir = newAction(QStringLiteral("Dxb_SaveDir"), Text(BackupUiTexts::SaveDir),
                            &TFrm_Main::Dxb_SaveDirClick);
    // Its own group, before the display options.
    Dxb_Param->insertAction(Dxb_Bulles, Dxb_SaveDir);
    Dxb_Param->insertSeparator(Dxb_Bulles);
}

void TFrm_Main::Dxb_AboutClick() {
    if (Tag == 0) return;
    SaveCurrentNote();
    ShowAbout(this);
}

void TFrm_Main::Dxb_SauvegardesPopup() {
    Dxb_Desarch->setVisible(AnyNotebookArchive());
}

void TFrm_Main::Dxb_DesarchClick() {
    if (Tag == 0) return;
    SaveCurrentNote();
    const QStringList archives = ListNotebookArchives();
    if (archives.isEmpty()) {
        MessageDlgLu(this, Text(BackupTexts::NoArchiveFound), dkInformation, mbOK, mrOk);
        return;
    }
    QString path;
    if (!ChooseArchive(this, archives, path)) return;
    // Unarchiving extracts over a live notebook of the same name: never without asking.
    const QString name = NotebookNameOnDisk(TrimLu(ReadArchiveComment(path)));
    if (!name.isEmpty() && QFileInfo(NotebookFolder(name)).isDir() &&
        !ConfirmDlg(this, FormatParams(Text(BackupUiTexts::UnarchiveOverLive), name), 0, 0, mrNo))
        return;
    RestoreArchiveFile(path, 0);
}

void TFrm_Main::Dxb_SaveDirClick() {
    if (Tag == 0) return;
    SaveCurrentNote();
    QString folder = BackupFolder();
    if (!ChooseFolder(this, folder, QString(), QStringLiteral("GLOBAL"))) return;
    // A backup folder inside the base would be listed as a notebook or back itself up.
    if (BackupFolderInsideBase(folder)) {
        MessageDlgLu(this, Text(BackupTexts::BackupDirInsideBase), dkWarning, mbOK, mrOk);
        return;
    }
    CheckSettingsWritten(this, SetBackupFolder(folder));
}
