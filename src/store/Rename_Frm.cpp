#include "Rename_Frm.h"

#include "DialogResponder.h"
#include "DialogTypes.h"
#include "LuThreadTimer.h"
#include "MessageForm_Frm.h"
#include "NameEdit.h"
#include "NameRules.h"
#include "StoreUi_Texts.h"
#include "WindowUtils.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace T = StoreUiTexts;

TFrm_Rename::TFrm_Rename(QWidget* owner, const QString& oldName, int kind)
    : QDialog(owner), oldName_(oldName), kind_(kind) {
    setObjectName(QStringLiteral("Frm_Rename"));
    setWindowTitle(QString::fromUtf16(T::RenameBookCaption));
    auto* column = new QVBoxLayout(this);
    Lab_BkPg = new QLabel(QString::fromUtf16(T::NewName), this);
    column->addWidget(Lab_BkPg);
    auto* row = new QHBoxLayout;
    Chp_BkPg = new TNameEdit(this);
    Chp_BkPg->setObjectName(QStringLiteral("Chp_BkPg"));
    Chp_BkPg->setFixedWidth(303);
    Chp_BkPg->setText(oldName);
    Chp_BkPg->selectAll();
    row->addWidget(Chp_BkPg);
    Nbt_Date = new QPushButton(this);
    Nbt_Date->setObjectName(QStringLiteral("Nbt_Date"));
    Nbt_Date->setVisible(kind != RenameNotebookKind);
    row->addWidget(Nbt_Date);
    column->addLayout(row);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    Nbt_Ok = new QPushButton(QString::fromUtf16(T::Ok), this);
    Nbt_Ok->setObjectName(QStringLiteral("Nbt_Ok"));
    Nbt_Ok->setEnabled(false);
    // Enter in a field presses Ok (while it is enabled).
    Nbt_Ok->setDefault(true);
    Button2 = new QPushButton(QString::fromUtf16(T::Cancel), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    buttons->addWidget(Nbt_Ok);
    buttons->addWidget(Button2);
    column->addLayout(buttons);
    connect(Nbt_Ok, &QPushButton::clicked, this, &TFrm_Rename::Nbt_OkClick);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    Tmr_Ok = new TLuThreadTimer(this);
    Tmr_Ok->SetInterval(50);
    Tmr_Ok->SetOnTimer([this](TLuThreadTimer*) { Tmr_OkTimer(); });
    Tmr_Ok->SetEnabled(true);
}

void TFrm_Rename::Tmr_OkTimer() {
    Nbt_Ok->setEnabled(kind_ == RenameNotebookKind &&
                       RenameNotebookNameOk(oldName_, Chp_BkPg->text()));
}

bool TFrm_Rename::Nbt_OkClick() {
    if (!ConfirmCleanedNames({Chp_BkPg}, [this] {
            Tmr_OkTimer();
            return Nbt_Ok->isEnabled();
        }))
        return false;
    accept();
    return true;
}

QString TFrm_Rename::NewName() const {
    return CleanTypedName(Chp_BkPg->text());
}

bool ShowRenameDialog(QWidget* owner, QString& name, int kind, const QString& chapter) {
    Q_UNUSED(chapter);
    QPointer<TFrm_Rename> form = new TFrm_Rename(owner, name, kind);
    TShownDialog shown;
    shown.Kind = QStringLiteral("TFrm_Rename");
    shown.Title = form->windowTitle();
    shown.Text = name;
    shown.Buttons = {form->Nbt_Ok->text(), form->Button2->text()};
    shown.DefaultResult = mrOk;
    bool accepted = false;
    if (const auto answer = TDialogResponder::Instance().Intercept(shown)) {
        accepted = ScriptedNameDialog(
            *answer,
            [&](const QString& text) {
                form->Chp_BkPg->clear();
                form->Chp_BkPg->TypeText(text);
            },
            [&] { return form->Nbt_OkClick(); });
    } else {
        PlaceDialog(form, owner, 0, 0);
        accepted = form->exec() == QDialog::Accepted && form;
    }
    if (accepted && form) name = form->NewName();
    delete form.data();
    return accepted;
}
