#include "HistoDirs_Frm.h"

#include "BackupUi_Texts.h"
#include "DialogResponder.h"
#include "FolderHistory.h"
#include "OkDialogRun.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace T = BackupUiTexts;

TFrm_HistoDirs::TFrm_HistoDirs(QWidget* owner, const QStringList& folders) : QDialog(owner) {
    setObjectName(QStringLiteral("TFrm_HistoDirs"));
    setWindowTitle(QString::fromUtf16(T::HistoCaption));
    auto* column = new QVBoxLayout(this);
    Lbx_H = new QListWidget(this);
    Lbx_H->setObjectName(QStringLiteral("Lbx_H"));
    Lbx_H->addItems(folders);
    Lbx_H->setMinimumSize(480, 240);
    column->addWidget(Lbx_H, 1);
    AddOkCancelRow(this, column, Nbt_Ok, Button2);
    // No field here: Enter is Ok.
    Nbt_Ok->setDefault(true);
    connect(Nbt_Ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(Lbx_H, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(Lbx_H, &QListWidget::currentRowChanged, this,
            [this](int row) { Nbt_Ok->setEnabled(row >= 0); });
    Lbx_H->setCurrentRow(folders.isEmpty() ? -1 : 0);
    Nbt_Ok->setEnabled(Lbx_H->currentRow() >= 0);
}

QString TFrm_HistoDirs::Selected() const {
    const QListWidgetItem* item = Lbx_H->currentItem();
    return item ? item->text() : QString();
}

bool ChooseRecentFolder(QWidget* owner, const QString& key, QString& folder) {
    const QStringList folders = LoadFolderHistory(key);
    TFrm_HistoDirs dialog(owner, folders);
    const bool accepted = RunOkDialog(
        dialog, owner, folders.join(u'\n'), {dialog.Nbt_Ok->text(), dialog.Button2->text()},
        [&dialog] {
            TDialogResponder& responder = TDialogResponder::Instance();
            const TDlgAnswer answer = responder.Last().Answer;
            if (answer.Kind == TAnswerKind::Text) {
                const QList<QListWidgetItem*> found =
                    dialog.Lbx_H->findItems(answer.Text, Qt::MatchExactly);
                if (found.isEmpty()) {
                    responder.Complain(QStringLiteral("no folder \"%1\"").arg(answer.Text));
                    return false;
                }
                dialog.Lbx_H->setCurrentItem(found.first());
            }
            return AnswerConfirms(answer, dialog.Nbt_Ok->text(), dialog.Button2->text()) &&
                   !dialog.Selected().isEmpty();
        },
        [&dialog] { return dialog.Selected(); });
    if (accepted) folder = dialog.Selected();
    return accepted && !folder.isEmpty();
}
