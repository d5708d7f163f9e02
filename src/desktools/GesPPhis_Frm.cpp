/*
 * Builds the library dialog from HistoryNames and selects the first name. Load stays enabled only
 * while a row is current, and Delete only while the list has rows. Deleting asks first, removes
 * the file and its row, and cancels the dialog once the list is empty. ChooseHistoryFile runs the
 * dialog through RunOkDialog, which can take a scripted answer instead, and turns the chosen name
 * into its path with HistoryFileName.
 */
#include "GesPPhis_Frm.h"

#include "ClipHistoryLibrary.h"
#include "DesktoolsUi_Texts.h"
#include "DialogResponder.h"
#include "Dialogs.h"
#include "FileUtils.h"
#include "OkDialogRun.h"
#include "TextUtils.h"
#include "WindowUtils.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace T = DesktoolsUiTexts;

namespace {
QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}
} // namespace

TFrm_GesPPhis::TFrm_GesPPhis(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("TFrm_GesPPhis"));
    setWindowTitle(Text(T::GesPPTitle));
    Lbx_H = new QListWidget(this);
    Lbx_H->setObjectName(QStringLiteral("Lbx_H"));
    SetHintLu(Lbx_H, Text(T::GesPPListHint));
    Lbx_H->addItems(HistoryNames());
    if (Lbx_H->count() > 0) Lbx_H->setCurrentRow(0);
    Nbt_Load = new QPushButton(Text(T::GesPPLoad), this);
    Nbt_Load->setObjectName(QStringLiteral("Nbt_Load"));
    SetHintLu(Nbt_Load, Text(T::GesPPLoadHint));
    Nbt_Cancel = new QPushButton(Text(T::Cancel), this);
    Nbt_Cancel->setObjectName(QStringLiteral("Nbt_Cancel"));
    SetHintLu(Nbt_Cancel, Text(T::GesPPCancelHint));
    Nbt_Del = NewSpeedButton(this, QStringLiteral("Nbt_Del"),
                             style()->standardIcon(QStyle::SP_TrashIcon), Text(T::GesPPDelHint));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Nbt_Del);
    buttons->addStretch();
    buttons->addWidget(Nbt_Load);
    buttons->addWidget(Nbt_Cancel);
    auto* column = new QVBoxLayout(this);
    column->addWidget(Lbx_H, 1);
    column->addLayout(buttons);
    resize(360, 300);

    connect(Nbt_Load, &QPushButton::clicked, this, &QDialog::accept);
    connect(Nbt_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Nbt_Del, &QToolButton::clicked, this, &TFrm_GesPPhis::Nbt_DelClick);
    // A double click loads, like the Load button.
    connect(Lbx_H, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(Lbx_H, &QListWidget::currentRowChanged, this, &TFrm_GesPPhis::refreshButtons);
    refreshButtons();
}

void TFrm_GesPPhis::refreshButtons() {
    Nbt_Load->setEnabled(Lbx_H->currentItem() != nullptr);
    Nbt_Del->setEnabled(Lbx_H->count() > 0);
}

QString TFrm_GesPPhis::SelectedFile() const {
    const QListWidgetItem* item = Lbx_H->currentItem();
    return item ? HistoryFileName(item->text()) : QString();
}

void TFrm_GesPPhis::Nbt_DelClick() {
    const int row = Lbx_H->currentRow();
    if (row < 0) return;
    const QString name = Lbx_H->item(row)->text();
    if (!ConfirmDlg(this, FormatParams(Text(T::GesPPDelAsk), QVariant(name)), 0, 0, mrNo)) return;
    // On failure the row stays, so the list and the folder still agree.
    if (!DeleteFileLu(HistoryFileName(name), true)) {
        MessageDlgLu(this, FormatParams(Text(T::GesPPNotDeleted), QVariant(name)), dkWarning, mbOK,
                     mrOk);
        return;
    }
    // takeItem hands the item back, so it is deleted here.
    delete Lbx_H->takeItem(row);
    // The next row takes the selection, or the previous one when the last row went. Removing row 2
    // of 3 selects row 1; removing the only row gives -1.
    Lbx_H->setCurrentRow(qMin(row, Lbx_H->count() - 1));
    refreshButtons();
    if (Lbx_H->count() == 0) reject();
}

void TFrm_GesPPhis::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        Nbt_DelClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TFrm_GesPPhis::ScriptedAnswer() {
    const TDlgAnswer answer = TDialogResponder::Instance().Last().Answer;
    if (answer.Kind == TAnswerKind::Text) {
        // The answer's text must name a row; otherwise the responder is told and the answer fails.
        const QList<QListWidgetItem*> found = Lbx_H->findItems(answer.Text, Qt::MatchExactly);
        if (found.isEmpty()) {
            TDialogResponder::Instance().Complain(QStringLiteral("no history ") + answer.Text);
            return false;
        }
        Lbx_H->setCurrentItem(found.first());
    }
    // Even when a name was found, true needs AnswerConfirms to accept the answer against the Load
    // and Cancel texts, and Load must be enabled, which means a row is current.
    return AnswerConfirms(answer, Nbt_Load->text(), Nbt_Cancel->text()) && Nbt_Load->isEnabled();
}

bool ChooseHistoryFile(QWidget* owner, QString& fileName) {
    TFrm_GesPPhis dialog(owner);
    const bool accepted = RunOkDialog(
        dialog, owner, Text(T::GesPPListHint), {dialog.Nbt_Load->text(), dialog.Nbt_Cancel->text()},
        [&dialog] { return dialog.ScriptedAnswer(); }, [&dialog] { return dialog.SelectedFile(); });
    // The path is read after the dialog has closed; an accepted dialog with no current row still
    // returns false.
    if (accepted) fileName = dialog.SelectedFile();
    return accepted && !fileName.isEmpty();
}
