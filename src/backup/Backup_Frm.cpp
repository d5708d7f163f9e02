#include "Backup_Frm.h"

#include "BackupNames.h"
#include "BackupUi_Texts.h"
#include "Backup_Texts.h"
#include "DialogResponder.h"
#include "DialogTypes.h"
#include "LuThreadTimer.h"
#include "MessageForm_Frm.h"
#include "NameRules.h"
#include "OkDialogRun.h"
#include "PathUtils.h"
#include "Pause.h"
#include "TextUtils.h"
#include "WhatDo_Frm.h"
#include "WindowUtils.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace T = BackupUiTexts;

namespace {
constexpr int OkInterval = 50;

QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}

// "la base ( ... )" or "le bloc-notes \"Name\"".
QString KindText(const QString& kind) {
    if (SameTextLu(kind, QStringLiteral("base"))) return Text(BackupTexts::BackupBaseKind);
    return Text(BackupTexts::BackupNotebookKind) + QStringLiteral(" \"") + kind + u'"';
}
} // namespace

TFrm_Backup::TFrm_Backup(QWidget* owner, const QString& kind, const QString& folder)
    : QDialog(owner), folder_(IncludeBackslash(folder)) {
    setObjectName(QStringLiteral("TFrm_Backup"));
    setWindowTitle(Text(T::BackupCaption));
    auto* column = new QVBoxLayout(this);
    Lab_Sov = new QLabel(FormatParams(Text(T::BackupLabel), KindText(kind)), this);
    Lab_Sov->setObjectName(QStringLiteral("Lab_Sov"));
    Lab_Sov->setWordWrap(true);
    column->addWidget(Lab_Sov);
    Chp_bkp = AddNameField(this, column, QStringLiteral("Chp_bkp"), Text(T::BackupName),
                           [this] { Nbt_OkClick(); });
    const TBackupKind what =
        SameTextLu(kind, QStringLiteral("base")) ? TBackupKind::Base() : TBackupKind::Of(kind);
    Chp_bkp->setText(QFileInfo(ProposeBackupName(folder_, what)).completeBaseName());

    AddOkCancelRow(this, column, Nbt_Ok, Button2);
    connect(Nbt_Ok, &QPushButton::clicked, this, &TFrm_Backup::Nbt_OkClick);

    Tmr_Ok = NewOkTimer(this, OkInterval, [this] { Tmr_OkTimer(); });
    Tmr_OkTimer();
}

TFrm_Backup::~TFrm_Backup() {
    Tmr_Ok->SetEnabled(false);
}

QString TFrm_Backup::ArchivePath() const {
    return folder_ + TrimLu(Chp_bkp->text()) + BackupExt;
}

void TFrm_Backup::Tmr_OkTimer() {
    // A name of spaces only would make the archive ".hzp".
    Nbt_Ok->setEnabled(!TrimLu(Chp_bkp->text()).isEmpty());
}

bool TFrm_Backup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Chp_bkp && RefusedNameKey(event)) return true;
    return QDialog::eventFilter(watched, event);
}

void TFrm_Backup::Nbt_OkClick() {
    Chp_bkp->setText(StripChars(Chp_bkp->text(), StoreForbiddenChars()));
    PauseLu(OkInterval);
    Tmr_OkTimer();
    if (!Nbt_Ok->isEnabled()) return;
    const QString path = ArchivePath();
    if (!QFileInfo::exists(path)) {
        accept();
        return;
    }
    int choice = ccCopy;
    if (!AskFileConflict(this, path, choice, true)) return;
    if (choice % ccAllFollowing == ccCopy)
        Chp_bkp->setText(QFileInfo(UniqueCopyName(path)).completeBaseName());
    accept();
}

void TFrm_Backup::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Tmr_OkTimer();
    Tmr_Ok->SetEnabled(true);
    Chp_bkp->setFocus(Qt::OtherFocusReason);
    FocusLater(Chp_bkp, 10);
}

bool TFrm_Backup::scriptedAnswer() {
    const TDlgAnswer answer = TDialogResponder::Instance().Last().Answer;
    if (answer.Kind == TAnswerKind::Text) Chp_bkp->setText(answer.Text);
    const bool ok = AnswerConfirms(answer, Nbt_Ok->text(), Button2->text());
    if (ok) Nbt_OkClick();
    return ok && result() == QDialog::Accepted;
}

bool AskBackupName(QWidget* owner, const QString& kind, QString& path) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TFrm_Backup dialog(owner, kind, BackupFolder());
    QApplication::restoreOverrideCursor();
    const bool accepted = RunOkDialog(
        dialog, owner, dialog.Lab_Sov->text(), {dialog.Nbt_Ok->text(), dialog.Button2->text()},
        [&dialog] { return dialog.scriptedAnswer(); },
        [&dialog] { return dialog.Chp_bkp->text(); });
    if (accepted) path = dialog.ArchivePath();
    return accepted;
}
