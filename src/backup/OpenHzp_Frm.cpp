#include "OpenHzp_Frm.h"

#include "BackupList.h"
#include "BackupUi_Texts.h"
#include "DialogResponder.h"
#include "DialogTypes.h"
#include "Dialogs.h"
#include "WindowUtils.h"

namespace T = BackupUiTexts;

TFrm_OpenHzp::TFrm_OpenHzp(QWidget* owner, const QString& folder)
    : QFileDialog(owner, QString::fromUtf16(T::PickTitle), folder,
                  QString::fromUtf16(T::PickFilter)) {
    setObjectName(QStringLiteral("Opn_Hzp"));
    // Our own dialog, so that a refused file keeps it open.
    setOption(QFileDialog::DontUseNativeDialog);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    setDefaultSuffix(QStringLiteral("hzp"));
    selectFile(QStringLiteral("*.hzp"));
}

bool TFrm_OpenHzp::Opn_HzpCanClose(const QString& path) {
    const TPickedBackup check = CheckPickedBackup(path);
    if (check == TPickedBackup::Ok) return true;
    MessageDlgLu(this, PickedBackupMessage(check, path), dkWarning, mbOK, mrOk);
    return false;
}

void TFrm_OpenHzp::accept() {
    const QStringList files = selectedFiles();
    if (Opn_HzpCanClose(files.value(0))) QFileDialog::accept();
}

bool PickBackupFile(QWidget* owner, const QString& folder, QString& path) {
    TFrm_OpenHzp dialog(owner, folder);
    TDialogResponder& responder = TDialogResponder::Instance();
    TShownDialog shown;
    shown.Kind = dialog.objectName();
    shown.Title = dialog.windowTitle();
    shown.Text = folder;
    shown.DefaultResult = mrCancel;
    if (const auto answer = responder.Intercept(shown)) {
        if (answer->Kind == TAnswerKind::Text) {
            for (const QString& file : answer->Text.split(u'\n')) {
                if (dialog.Opn_HzpCanClose(file)) {
                    path = file;
                    return true;
                }
            }
        } else if (answer->Kind != TAnswerKind::Escape && answer->Kind != TAnswerKind::Close &&
                   !(answer->Kind == TAnswerKind::Result && answer->Value == mrCancel)) {
            responder.Complain(QStringLiteral("a file name is expected"));
        }
        return false;
    }
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (accepted) path = dialog.selectedFiles().value(0);
    if (owner) BringToFrontByHandle(owner);
    return accepted;
}
