#include "Desarch_Frm.h"

#include "ArchiveGrid.h"
#include "Archiving.h"
#include "BackupUi_Texts.h"
#include "Backup_Texts.h"
#include "DialogResponder.h"
#include "DialogTypes.h"
#include "Dialogs.h"
#include "LuThreadTimer.h"
#include "OkDialogRun.h"
#include "TextUtils.h"
#include "WindowUtils.h"
#include "dxDBGridLu.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace T = BackupUiTexts;

namespace {
constexpr int OkInterval = 50;

const QString FieldNom = QStringLiteral("Nom");
const QString FieldDate = QStringLiteral("Date");

QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}
} // namespace

TFrm_Desarch::TFrm_Desarch(QWidget* owner, const QList<TArchiveRow>& rows)
    : QDialog(owner), Memd_R({{ArchivePathField, 255}, {FieldNom, 128}, {FieldDate, 32}}) {
    setObjectName(QStringLiteral("TFrm_Desarch"));
    setWindowTitle(Text(T::DesarchCaption));
    auto* column = new QVBoxLayout(this);

    Memd_R.Open();
    for (const TArchiveRow& row : rows)
        Memd_R.Append({row.Pat, row.Nom, row.Date.toString(Qt::ISODate)});
    Dbg_R = new TdxDBGridLu(this);
    Dbg_R->setObjectName(QStringLiteral("Dbg_R"));
    Dbg_R->AddColumn(TLuGridColumn(ArchivePathField, {}, false));
    TLuGridColumn name(FieldNom, Text(T::ColumnArchive));
    name.Width = 240;
    name.FooterKind = TLuSummaryKind::Count;
    name.FooterFormat = Text(T::FooterFiles);
    Dbg_R->AddColumn(name);
    Dbg_R->AddColumn(FrenchDateColumn(FieldDate, Text(T::ColumnArchiveDate)));
    FinishArchiveGrid(Dbg_R, &Memd_R, owner, 2, this);
    Dbg_R->setMinimumSize(540, 220);
    connect(Dbg_R, &QAbstractItemView::doubleClicked, this, &TFrm_Desarch::Nbt_OkClick);
    column->addWidget(Dbg_R, 1);

    QHBoxLayout* buttons = AddOkCancelRow(this, column, Nbt_Ok, Button2, Text(T::Unarchive));
    SetHintLu(Nbt_Ok, Text(T::UnarchiveHint));
    Nbt_Del = new QPushButton(Text(T::DeleteArchive), this);
    Nbt_Del->setObjectName(QStringLiteral("Nbt_Del"));
    buttons->insertWidget(0, Nbt_Del);
    EnterGivesOk(Nbt_Ok, {Button2, Nbt_Del});
    connect(Nbt_Del, &QPushButton::clicked, this, &TFrm_Desarch::Nbt_DelClick);
    connect(Nbt_Ok, &QPushButton::clicked, this, &TFrm_Desarch::Nbt_OkClick);

    Tmr_Ok = NewOkTimer(this, OkInterval, [this] { Tmr_OkTimer(); });
    Tmr_OkTimer();
}

TFrm_Desarch::~TFrm_Desarch() {
    Tmr_Ok->SetEnabled(false);
    Dbg_R->SetDataSet(nullptr);
}

QString TFrm_Desarch::FocusedPath() const {
    if (!Dbg_R->FocusedIsDataRow()) return {};
    return Dbg_R->GetNodeValue(Dbg_R->FocusedNode(), ArchivePathField).toString();
}

bool TFrm_Desarch::FocusName(const QString& name) {
    return Dbg_R->Locate(FieldNom, name);
}

QString TFrm_Desarch::RowsText() const {
    return GridRowsText(Dbg_R, {FieldNom, FieldDate});
}

void TFrm_Desarch::Tmr_OkTimer() {
    const bool focused = Dbg_R->FocusedIsDataRow();
    Nbt_Del->setEnabled(focused);
    Nbt_Ok->setEnabled(focused);
}

bool TFrm_Desarch::eventFilter(QObject* watched, QEvent* event) {
    if (DeleteKeyOnRow(Dbg_R, watched, event)) {
        Nbt_DelClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFrm_Desarch::Nbt_DelClick() {
    if (!Dbg_R->FocusedIsDataRow()) return;
    const QString name = Dbg_R->GetNodeValue(Dbg_R->FocusedNode(), FieldNom).toString();
    DeleteFocusedArchive(this, Dbg_R, Memd_R,
                         FormatParams(Text(BackupTexts::ConfirmDeleteArchive), name),
                         Text(T::CannotDeleteArchive));
    Tmr_OkTimer();
}

void TFrm_Desarch::Nbt_OkClick() {
    if (Dbg_R->FocusedIsDataRow()) accept();
}

void TFrm_Desarch::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Tmr_OkTimer();
    Tmr_Ok->SetEnabled(true);
    Dbg_R->setFocus(Qt::OtherFocusReason);
    FocusLater(Dbg_R, 10);
}

bool TFrm_Desarch::scriptedAnswer() {
    TDialogResponder& responder = TDialogResponder::Instance();
    const TDlgAnswer answer = responder.Last().Answer;
    bool ok = AnswerConfirms(answer, Nbt_Ok->text(), Button2->text());
    if (answer.Kind == TAnswerKind::Text) {
        ok = FocusName(answer.Text);
        if (!ok) responder.Complain(QStringLiteral("no archive \"%1\"").arg(answer.Text));
    }
    if (ok) Nbt_OkClick();
    return ok && result() == QDialog::Accepted;
}

bool ChooseArchive(QWidget* owner, const QStringList& archives, QString& path) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TFrm_Desarch dialog(owner, ArchiveRows(archives));
    QApplication::restoreOverrideCursor();
    const bool accepted = RunOkDialog(
        dialog, owner, dialog.RowsText(),
        {dialog.Nbt_Del->text(), dialog.Nbt_Ok->text(), dialog.Button2->text()},
        [&dialog] { return dialog.scriptedAnswer(); }, [&dialog] { return dialog.FocusedPath(); });
    if (accepted) path = dialog.FocusedPath();
    return accepted;
}
