#include "GesMdp_Frm.h"

#include "DialogResponder.h"
#include "DialogTypes.h"
#include "Dialogs.h"
#include "MessageForm_Frm.h"
#include "PasswordWidgets.h"
#include "ProtectionUi_Texts.h"
#include "WindowUtils.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString text(const char16_t* t) {
    return QString::fromUtf16(t);
}

QLabel* newInfo(QWidget* parent, const QString& name, const char16_t* t) {
    auto* label = new QLabel(text(t), parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

} // namespace

TFrm_GesMdp::TFrm_GesMdp(QWidget* owner, bool passwordDefined)
    : QDialog(owner ? owner->window() : nullptr), passwordDefined_(passwordDefined) {
    using namespace ProtectionUiTexts;
    setObjectName(QStringLiteral("TFrm_GesMdp"));
    setWindowTitle(text(GesMdpCaption));
    auto* main = new QVBoxLayout(this);
    Lab_Info = newInfo(this, QStringLiteral("Lab_Info"), GesMdpInfo);
    Lab_Empty = newInfo(this, QStringLiteral("Lab_Empty"), GesMdpEmptyInfo);
    main->addWidget(Lab_Info);
    main->addWidget(Lab_Empty);

    auto* entries = new QFormLayout;
    Chp_Mdp = NewPasswordEntry(this, QStringLiteral("Chp_Mdp"));
    Chp_Mdp2 = NewPasswordEntry(this, QStringLiteral("Chp_Mdp2"));
    entries->addRow(text(NewPasswordLabel), Chp_Mdp);
    entries->addRow(text(RepeatPasswordLabel), Chp_Mdp2);
    main->addLayout(entries);
    Lab_Differ = new QLabel(text(EntriesDiffer), this);
    Lab_Differ->setObjectName(QStringLiteral("Lab_Differ"));
    QPalette red = Lab_Differ->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Lab_Differ->setPalette(red);
    main->addWidget(Lab_Differ);

    const TPasswordButtons buttons = NewPasswordButtons(this, text(MaskShort));
    Chp_Mask = buttons.Mask;
    Nbt_Ok = buttons.Ok;
    Button2 = buttons.Cancel;
    main->addLayout(buttons.Row);
    setMinimumWidth(440);
    main->setSizeConstraint(QLayout::SetFixedSize);

    connect(Chp_Mdp, &QLineEdit::textChanged, this, &TFrm_GesMdp::entriesChanged);
    connect(Chp_Mdp2, &QLineEdit::textChanged, this, &TFrm_GesMdp::entriesChanged);
    connect(Chp_Mdp, &QLineEdit::returnPressed, this, [this] { Chp_Mdp2->setFocus(); });
    connect(Chp_Mdp2, &QLineEdit::returnPressed, this, &TFrm_GesMdp::Nbt_OkClick);
    connect(Nbt_Ok, &QPushButton::clicked, this, &TFrm_GesMdp::Nbt_OkClick);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Chp_Mask, &QCheckBox::toggled, this, &TFrm_GesMdp::Chp_MaskClick);
    entriesChanged();
    Chp_Mdp->setFocus();
}

bool TFrm_GesMdp::EntriesAgree() const {
    return Chp_Mdp->text() == Chp_Mdp2->text();
}

void TFrm_GesMdp::entriesChanged() {
    Nbt_Ok->setEnabled(EntriesAgree());
    // Room is kept for the warning so that the dialog does not jump while typing.
    Lab_Differ->setText(EntriesAgree() ? QString() : text(ProtectionUiTexts::EntriesDiffer));
}

bool TFrm_GesMdp::Nbt_OkClick() {
    if (!EntriesAgree()) return false;
    if (Chp_Mdp->text().isEmpty() && passwordDefined_ &&
        !ConfirmDlg(this, text(ProtectionUiTexts::ConfirmRemovePassword), 0, 0, mrNo))
        return false;
    accept();
    return true;
}

void TFrm_GesMdp::Chp_MaskClick() {
    const auto mode = Chp_Mask->isChecked() ? QLineEdit::Password : QLineEdit::Normal;
    Chp_Mdp->setEchoMode(mode);
    Chp_Mdp2->setEchoMode(mode);
}

namespace {

// What a scripted answer does to the dialog; true when it closes with Ok.
bool scriptedAnswer(TFrm_GesMdp& form, const TDlgAnswer& answer) {
    if (answer.Kind == TAnswerKind::Text) {
        form.Chp_Mdp->setText(answer.Text);
        form.Chp_Mdp2->setText(answer.Text);
        return form.Nbt_OkClick();
    }
    return AnswerConfirms(answer, form.Nbt_Ok->text(), form.Button2->text()) && form.Nbt_OkClick();
}

} // namespace

bool EditMdp(QWidget* owner, TMdpCode& code) {
    QPointer<TFrm_GesMdp> form = new TFrm_GesMdp(owner, code.IsDefined());
    TDialogResponder& responder = TDialogResponder::Instance();
    TShownDialog shown;
    shown.Kind = form->objectName();
    shown.Title = form->windowTitle();
    shown.Text = form->Lab_Info->text();
    shown.Buttons = {form->Nbt_Ok->text(), form->Button2->text()};
    shown.DefaultResult = mrOk;

    bool accepted = false;
    if (const auto answer = responder.Intercept(shown)) {
        const qsizetype recorded = responder.Shown().size();
        accepted = scriptedAnswer(*form, *answer);
        // The removal question, when asked, keeps its own result.
        if (responder.Shown().size() == recorded) responder.SetResult(accepted ? mrOk : mrCancel);
    } else {
        PlaceDialog(form, owner, 0, 0);
        accepted = form->exec() == QDialog::Accepted && form;
    }
    if (accepted && form) {
        const QString password = form->Chp_Mdp->text();
        // Confirming an empty entry while no password exists changes nothing.
        if (!password.isEmpty() || code.IsDefined())
            CheckSettingsWritten(owner, code.Set(password));
    }
    delete form.data();
    BringToFrontByHandle(owner);
    return accepted;
}
