#include "Restore_Frm.h"

#include "ArchiveGrid.h"
#include "BackupList.h"
#include "BackupUi_Texts.h"
#include "Backup_Texts.h"
#include "DialogResponder.h"
#include "DialogTypes.h"
#include "Dialogs.h"
#include "LuThreadTimer.h"
#include "MessageForm_Frm.h"
#include "OkDialogRun.h"
#include "Restore.h"
#include "TextUtils.h"
#include "WindowUtils.h"
#include "dxDBGridLu.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace T = BackupUiTexts;

namespace {
constexpr int OkInterval = 50;

const QString FieldNom = QStringLiteral("Nom");
const QString FieldTip = QStringLiteral("Tip");
const QString FieldDate = QStringLiteral("Date");

QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}
} // namespace

TFrm_Restore::TFrm_Restore(QWidget* owner, const QList<TBackupRow>& rows)
    : QDialog(owner),
      Memd_R({{ArchivePathField, 255}, {FieldNom, 128}, {FieldTip, 32}, {FieldDate, 32}}) {
    setObjectName(QStringLiteral("TFrm_Restore"));
    setWindowTitle(Text(T::RestoreCaption));
    auto* column = new QVBoxLayout(this);

    Rgr_Tip = new QGroupBox(Text(T::RestoreTypes), this);
    Rgr_Tip->setObjectName(QStringLiteral("Rgr_Tip"));
    auto* types = new QVBoxLayout(Rgr_Tip);
    TipButtons = new QButtonGroup(this);
    for (int i = 0; i < RestoreTypeCount; ++i) {
        auto* radio = new QRadioButton(RestoreTypeCaption(TRestoreType(i)), Rgr_Tip);
        types->addWidget(radio);
        TipButtons->addButton(radio, i);
    }
    TipButtons->button(0)->setChecked(true);
    // Choosing a type gives the list back the focus.
    connect(TipButtons, &QButtonGroup::idClicked, this, [this] { Dbg_R->setFocus(); });
    column->addWidget(Rgr_Tip);

    Memd_R.Open();
    for (const TBackupRow& row : rows)
        Memd_R.Append({row.Pat, row.Nom, row.Tip, row.Date.toString(Qt::ISODate)});
    Dbg_R = new TdxDBGridLu(this);
    Dbg_R->setObjectName(QStringLiteral("Dbg_R"));
    SetHintLu(Dbg_R, Text(T::RestoreGridHint));
    Dbg_R->AddColumn(TLuGridColumn(ArchivePathField, {}, false));
    TLuGridColumn name(FieldNom, Text(T::ColumnFile));
    name.Width = 200;
    name.FooterKind = TLuSummaryKind::Count;
    name.FooterFormat = Text(T::FooterFiles);
    Dbg_R->AddColumn(name);
    TLuGridColumn content(FieldTip, Text(T::ColumnContent));
    content.Width = 160;
    Dbg_R->AddColumn(content);
    Dbg_R->AddColumn(FrenchDateColumn(FieldDate, Text(T::ColumnDate)));
    FinishArchiveGrid(Dbg_R, &Memd_R, owner, 3, this);
    Dbg_R->setMinimumSize(640, 220);
    connect(Dbg_R, &QAbstractItemView::doubleClicked, this, &TFrm_Restore::Nbt_OkClick);
    column->addWidget(Dbg_R, 1);

    QHBoxLayout* buttons = AddOkCancelRow(this, column, Nbt_Ok, Button2);
    SetHintLu(Nbt_Ok, Text(T::RestoreOkHint));
    Nbt_Del = new QPushButton(Text(T::DeleteBackup), this);
    Nbt_Del->setObjectName(QStringLiteral("Nbt_Del"));
    SetHintLu(Nbt_Del, Text(T::DeleteBackupHint));
    buttons->insertWidget(0, Nbt_Del);
    EnterGivesOk(Nbt_Ok, {Button2, Nbt_Del});
    connect(Nbt_Del, &QPushButton::clicked, this, &TFrm_Restore::Nbt_DelClick);
    connect(Nbt_Ok, &QPushButton::clicked, this, &TFrm_Restore::Nbt_OkClick);

    Tmr_Ok = NewOkTimer(this, OkInterval, [this] { Tmr_OkTimer(); });
    Tmr_OkTimer();
}

TFrm_Restore::~TFrm_Restore() {
    Tmr_Ok->SetEnabled(false);
    Dbg_R->SetDataSet(nullptr);
}

int TFrm_Restore::RestoreType() const {
    return qMax(0, TipButtons->checkedId());
}

void TFrm_Restore::SetRestoreType(int type) {
    if (QAbstractButton* b = TipButtons->button(type)) b->setChecked(true);
}

QString TFrm_Restore::FocusedPath() const {
    if (!Dbg_R->FocusedIsDataRow()) return {};
    return Dbg_R->GetNodeValue(Dbg_R->FocusedNode(), ArchivePathField).toString();
}

bool TFrm_Restore::FocusedValid() const {
    return Dbg_R->FocusedIsDataRow() &&
           Dbg_R->GetNodeValue(Dbg_R->FocusedNode(), FieldTip).toString() !=
               Text(BackupTexts::InvalidBackup);
}

bool TFrm_Restore::FocusName(const QString& name) {
    return Dbg_R->Locate(FieldNom, name);
}

QString TFrm_Restore::RowsText() const {
    return GridRowsText(Dbg_R, {FieldNom, FieldTip, FieldDate});
}

void TFrm_Restore::Tmr_OkTimer() {
    Nbt_Del->setEnabled(Dbg_R->FocusedIsDataRow());
    Nbt_Ok->setEnabled(FocusedValid());
}

bool TFrm_Restore::eventFilter(QObject* watched, QEvent* event) {
    if (DeleteKeyOnRow(Dbg_R, watched, event)) {
        Nbt_DelClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFrm_Restore::Nbt_DelClick() {
    if (!Dbg_R->FocusedIsDataRow()) return;
    const QString name = Dbg_R->GetNodeValue(Dbg_R->FocusedNode(), FieldNom).toString();
    // An archive that is no backup goes without a question.
    DeleteFocusedArchive(this, Dbg_R, Memd_R,
                         FocusedValid() ? FormatParams(Text(BackupTexts::ConfirmDeleteBackup), name)
                                        : QString(),
                         Text(T::CannotDeleteBackup));
    Tmr_OkTimer();
}

void TFrm_Restore::Nbt_OkClick() {
    if (!FocusedValid()) return;
    if (RestoreType() == int(TRestoreType::Exact) &&
        !ConfirmDlg(this, Text(BackupTexts::ConfirmExactRestore)))
        return;
    accept();
}

void TFrm_Restore::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Tmr_OkTimer();
    Tmr_Ok->SetEnabled(true);
    Dbg_R->setFocus(Qt::OtherFocusReason);
    FocusLater(Dbg_R, 10);
}

bool TFrm_Restore::scriptedAnswer() {
    TDialogResponder& responder = TDialogResponder::Instance();
    const TDlgAnswer answer = responder.Last().Answer;
    bool ok = AnswerConfirms(answer, Nbt_Ok->text(), Button2->text());
    if (answer.Kind == TAnswerKind::Text) {
        const QStringList lines = answer.Text.split(u'\n');
        ok = FocusName(lines.first());
        if (!ok) responder.Complain(QStringLiteral("no backup \"%1\"").arg(lines.first()));
        if (lines.size() > 1) SetRestoreType(lines[1].toInt());
    }
    if (ok) Nbt_OkClick();
    return ok && result() == QDialog::Accepted;
}

bool ChooseBackup(QWidget* owner, const QStringList& archives, QString& path, int& type) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TFrm_Restore dialog(owner, BuildBackupList(archives));
    QApplication::restoreOverrideCursor();
    const bool accepted = RunOkDialog(
        dialog, owner, dialog.RowsText(),
        {dialog.Nbt_Del->text(), dialog.Nbt_Ok->text(), dialog.Button2->text()},
        [&dialog] { return dialog.scriptedAnswer(); }, [&dialog] { return dialog.FocusedPath(); });
    if (accepted) {
        path = dialog.FocusedPath();
        type = dialog.RestoreType();
    }
    return accepted;
}
