#include "Desarch_Frm.h"

#include "Archiving.h"
#include "BackupUi_Texts.h"
#include "Backup_Texts.h"
#include "DialogResponder.h"
#include "DialogTypes.h"
#include "Dialogs.h"
#include "FileUtils.h"
#include "GridOptions.h"
#include "LuThreadTimer.h"
#include "OkDialogRun.h"
#include "Pause.h"
#include "TextUtils.h"
#include "WindowUtils.h"
#include "dxDBGridLu.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace T = BackupUiTexts;

namespace {
constexpr int OkInterval = 50;
// When the last archive was deleted, the empty list stays this long before it closes.
constexpr int EmptyListDelay = 500;

const QString FieldPat = QStringLiteral("Pat");
const QString FieldNom = QStringLiteral("Nom");
const QString FieldDate = QStringLiteral("Date");

QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}

QString FrenchDate(const QString& stored) {
    return QLocale(QLocale::French, QLocale::France)
        .toString(QDateTime::fromString(stored, Qt::ISODate),
                  QStringLiteral("dddd  dd MMMM yyyy  hh:mm:ss"));
}
} // namespace

TFrm_Desarch::TFrm_Desarch(QWidget* owner, const QList<TArchiveRow>& rows)
    : QDialog(owner), Memd_R({{FieldPat, 255}, {FieldNom, 128}, {FieldDate, 32}}) {
    setObjectName(QStringLiteral("TFrm_Desarch"));
    setWindowTitle(Text(T::DesarchCaption));
    auto* column = new QVBoxLayout(this);

    Memd_R.Open();
    for (const TArchiveRow& row : rows)
        Memd_R.Append({row.Pat, row.Nom, row.Date.toString(Qt::ISODate)});
    Dbg_R = new TdxDBGridLu(this);
    Dbg_R->setObjectName(QStringLiteral("Dbg_R"));
    Dbg_R->AddColumn(TLuGridColumn(FieldPat, {}, false));
    TLuGridColumn name(FieldNom, Text(T::ColumnArchive));
    name.Width = 240;
    name.FooterKind = TLuSummaryKind::Count;
    name.FooterFormat = Text(T::FooterFiles);
    Dbg_R->AddColumn(name);
    TLuGridColumn date(FieldDate, Text(T::ColumnArchiveDate), true, TLuFieldKind::DateTime);
    date.Width = 260;
    date.DisplayText = FrenchDate;
    Dbg_R->AddColumn(date);
    Dbg_R->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The list takes the main window's background colour, as the restore list does.
    ApplyListDefaults(Dbg_R->LuAddOn,
                      owner ? owner->palette().color(QPalette::Window) : LuColors::Window);
    Dbg_R->SetShowFooter(true);
    Dbg_R->SetDataSet(&Memd_R);
    Dbg_R->SetSortColumn(2, Qt::DescendingOrder);
    Dbg_R->GoToFirstDataRow();
    Dbg_R->setMinimumSize(540, 220);
    Dbg_R->installEventFilter(this);
    connect(Dbg_R, &QAbstractItemView::doubleClicked, this, &TFrm_Desarch::Nbt_OkClick);
    column->addWidget(Dbg_R, 1);

    QHBoxLayout* buttons = AddOkCancelRow(this, column, Nbt_Ok, Button2, Text(T::Unarchive));
    SetHintLu(Nbt_Ok, Text(T::UnarchiveHint));
    Nbt_Del = new QPushButton(Text(T::DeleteArchive), this);
    Nbt_Del->setObjectName(QStringLiteral("Nbt_Del"));
    Nbt_Del->setAutoDefault(false);
    buttons->insertWidget(0, Nbt_Del);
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
    return Dbg_R->GetNodeValue(Dbg_R->FocusedNode(), FieldPat).toString();
}

bool TFrm_Desarch::FocusName(const QString& name) {
    return Dbg_R->Locate(FieldNom, name);
}

QString TFrm_Desarch::RowsText() const {
    QStringList lines;
    TLuGridModel* model = Dbg_R->GridModel();
    for (TLuNode node = model->FirstNode(); !node.IsNull(); node = model->NextInTree(node))
        lines << Dbg_R->GetNodeValue(node, FieldNom).toString() + u'\t' +
                     Dbg_R->GetNodeValue(node, FieldDate).toString();
    return lines.join(u'\n');
}

void TFrm_Desarch::Tmr_OkTimer() {
    const bool focused = Dbg_R->FocusedIsDataRow();
    Nbt_Del->setEnabled(focused);
    Nbt_Ok->setEnabled(focused);
}

bool TFrm_Desarch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Dbg_R && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier &&
            Dbg_R->FocusedIsDataRow()) {
            Nbt_DelClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFrm_Desarch::Nbt_DelClick() {
    if (!Dbg_R->FocusedIsDataRow()) return;
    const QString path = FocusedPath();
    const QString name = Dbg_R->GetNodeValue(Dbg_R->FocusedNode(), FieldNom).toString();
    if (!ConfirmDlg(this, FormatParams(Text(BackupTexts::ConfirmDeleteArchive), name))) return;
    if (!DeleteFileLu(path, true)) {
        MessageDlgLu(this, FormatParams(Text(T::CannotDeleteArchive), path), dkWarning, mbOK, mrOk);
        return;
    }
    Dbg_R->DeleteFocusedRecord();
    Tmr_OkTimer();
    if (Memd_R.IsEmpty()) {
        PauseLu(EmptyListDelay);
        reject();
    }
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
