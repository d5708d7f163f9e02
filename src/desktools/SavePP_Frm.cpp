/*
 * A modal dialog that asks for the name of a saved clipboard history. A 50 ms timer keeps Ok
 * enabled only while HistoryNameAvailable accepts the typed name. Ok and Enter both go through
 * ConfirmName, which lets ConfirmCleanedNames clean the field and then rechecks the name before
 * accepting. AskHistoryName runs the dialog through RunOkDialog, which can answer it from a script
 * instead, and returns the trimmed name.
 */
#include "SavePP_Frm.h"

#include "ClipHistoryLibrary.h"
#include "DesktoolsUi_Texts.h"
#include "LuThreadTimer.h"
#include "NameEdit.h"
#include "OkDialogRun.h"
#include "TextUtils.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace T = DesktoolsUiTexts;

TFrm_SavePP::TFrm_SavePP(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("TFrm_SavePP"));
    setWindowTitle(QString::fromUtf16(T::SavePPTitle));
    auto* label = new QLabel(QString::fromUtf16(T::SavePPLabel), this);
    Chp_nom = new TNameEdit(this);
    Chp_nom->setObjectName(QStringLiteral("Chp_nom"));
    label->setBuddy(Chp_nom);
    Nbt_Ok = new QPushButton(QString::fromUtf16(T::Ok), this);
    Nbt_Ok->setObjectName(QStringLiteral("Nbt_Ok"));
    // Ok stays disabled until a timer tick finds the name available.
    Nbt_Ok->setEnabled(false);
    Nbt_Cancel = new QPushButton(QString::fromUtf16(T::Cancel), this);
    Nbt_Cancel->setObjectName(QStringLiteral("Nbt_Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Nbt_Ok);
    buttons->addWidget(Nbt_Cancel);
    auto* column = new QVBoxLayout(this);
    column->addWidget(label);
    column->addWidget(Chp_nom);
    column->addLayout(buttons);
    setMinimumWidth(340);

    connect(Nbt_Ok, &QPushButton::clicked, this, [this] {
        if (ConfirmName()) accept();
    });
    connect(Chp_nom, &QLineEdit::returnPressed, this, [this] {
        if (ConfirmName()) accept();
    });
    connect(Nbt_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The timer recomputes Ok every 50 ms for as long as the dialog exists.
    Tmr_Ok = NewOkTimer(this, 50, [this] { RefreshOk(); });
    Tmr_Ok->SetEnabled(true);
}

void TFrm_SavePP::RefreshOk() {
    Nbt_Ok->setEnabled(HistoryNameAvailable(Chp_nom->text()));
}

bool TFrm_SavePP::ConfirmName() {
    // The check runs on the text after cleaning, so a name that becomes taken or blank once its
    // refused characters are removed is refused.
    return ConfirmCleanedNames({Chp_nom}, [this] {
        RefreshOk();
        return Nbt_Ok->isEnabled();
    });
}

bool AskHistoryName(QWidget* owner, QString& name) {
    TFrm_SavePP dialog(owner);
    const bool accepted = RunOkDialog(
        dialog, owner, QString::fromUtf16(T::SavePPLabel),
        {QString::fromUtf16(T::Ok), QString::fromUtf16(T::Cancel)},
        [&dialog] {
            // Scripted path: the responder's last answer is typed into the field and confirmed
            // through the same ConfirmName as a real Ok.
            return ScriptedNameDialog(
                TDialogResponder::Instance().Last().Answer,
                [&dialog](const QString& text) { dialog.Chp_nom->TypeText(text); },
                [&dialog] { return dialog.ConfirmName(); });
        },
        [&dialog] { return TrimLu(dialog.Chp_nom->text()); });
    // The name is written only on acceptance; after a cancel the caller's string is left as it
    // was.
    if (accepted) name = TrimLu(dialog.Chp_nom->text());
    return accepted;
}
