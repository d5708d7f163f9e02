#include "CtrlMdp_Frm.h"

#include "ColorUtils.h"
#include "DialogTypes.h"
#include "LuThreadTimer.h"
#include "MessageForm_Frm.h"
#include "PasswordWidgets.h"
#include "ProtectionUi_Texts.h"
#include "WindowUtils.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QString text(const char16_t* t) {
    return QString::fromUtf16(t);
}

// The panels take a light tint of the owner's background: five eighths of the way to white.
void tint(QWidget* panel, const QColor& background) {
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, BlendColor(background, Qt::white, 5, 8));
    panel->setPalette(p);
    panel->setAutoFillBackground(true);
}

} // namespace

TFrm_CtrlMdp::TFrm_CtrlMdp(QWidget* owner, const QString& message, int mode, const QString& stored,
                           int scope)
    : QDialog(owner ? owner->window() : nullptr), mode_(mode), stored_(stored),
      entryCheck_(stored) {
    setObjectName(QStringLiteral("TFrm_CtrlMdp"));
    setWindowTitle(text(ProtectionUiTexts::CtrlMdpCaption));
    buildWindow(message);
    const QColor background =
        (owner ? owner->window() : static_cast<QWidget*>(this))->palette().color(QPalette::Window);
    tint(Pan_Mess, background);
    tint(Pan_O, background);
    applyMode(scope);
    Tmr_OkTimer();
}

TFrm_CtrlMdp::~TFrm_CtrlMdp() = default;

void TFrm_CtrlMdp::buildWindow(const QString& message) {
    auto* main = new QVBoxLayout(this);

    Pan_Mess = new QFrame(this);
    Pan_Mess->setObjectName(QStringLiteral("Pan_Mess"));
    Pan_Mess->setFrameShape(QFrame::StyledPanel);
    auto* messLayout = new QVBoxLayout(Pan_Mess);
    Lab_Mess = new QLabel(Pan_Mess);
    Lab_Mess->setObjectName(QStringLiteral("Lab_Mess"));
    Lab_Mess->setWordWrap(true);
    Lab_Mess->setAlignment(Qt::AlignCenter);
    if (!message.isEmpty()) Lab_Mess->setText(message);
    messLayout->addWidget(Lab_Mess);
    main->addWidget(Pan_Mess);

    auto* entryRow = new QHBoxLayout;
    auto* label = new QLabel(text(ProtectionUiTexts::PasswordLabel), this);
    Chp_Mdp = NewPasswordEntry(this, QStringLiteral("Chp_Mdp"));
    label->setBuddy(Chp_Mdp);
    entryRow->addWidget(label);
    entryRow->addWidget(Chp_Mdp, 1);
    main->addLayout(entryRow);
    auto* warning = new QLabel(text(ProtectionUiTexts::CaseWarning), this);
    warning->setObjectName(QStringLiteral("Lab_Casse"));
    QPalette red = warning->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    warning->setPalette(red);
    main->addWidget(warning);

    Pan_O = new QGroupBox(text(ProtectionUiTexts::ScopeTitle), this);
    Pan_O->setObjectName(QStringLiteral("Pan_O"));
    auto* scopes = new QVBoxLayout(Pan_O);
    const std::pair<QRadioButton**, const char16_t*> radios[] = {
        {&Chp_OneShot, ProtectionUiTexts::ScopeAlwaysAsk},
        {&Chp_Chap, ProtectionUiTexts::ScopeChapter},
        {&Chp_Blok, ProtectionUiTexts::ScopeNotebook},
        {&Chp_Sess, ProtectionUiTexts::ScopeRun}};
    const char* names[] = {"Chp_OneShot", "Chp_Chap", "Chp_Blok", "Chp_Sess"};
    for (int i = 0; i < 4; ++i) {
        auto* radio = new QRadioButton(text(radios[i].second), Pan_O);
        radio->setObjectName(QLatin1String(names[i]));
        connect(radio, &QRadioButton::toggled, this, &TFrm_CtrlMdp::ScopeClick);
        scopes->addWidget(radio);
        *radios[i].first = radio;
    }
    main->addWidget(Pan_O);

    const TPasswordButtons buttons = NewPasswordButtons(this, text(ProtectionUiTexts::MaskEntry));
    Chp_Mask = buttons.Mask;
    Nbt_Ok = buttons.Ok;
    Button2 = buttons.Cancel;
    main->addLayout(buttons.Row);

    // One width in every mode, whichever duration is chosen (the chosen one is bold).
    for (QRadioButton* radio : {Chp_OneShot, Chp_Chap, Chp_Blok, Chp_Sess}) {
        QFont bold = radio->font();
        bold.setBold(true);
        radio->setFont(bold);
    }
    const int width = std::max(400, Pan_O->sizeHint().width());
    Pan_O->setMinimumWidth(width);
    Pan_Mess->setMinimumWidth(width);
    main->setSizeConstraint(QLayout::SetFixedSize);

    Tmr_Ok = new TLuThreadTimer(this);
    Tmr_Ok->setObjectName(QStringLiteral("Tmr_Ok"));
    Tmr_Ok->SetInterval(50);
    Tmr_Ok->SetOnTimer([this](TLuThreadTimer*) { Tmr_OkTimer(); });

    connect(Chp_Mdp, &QLineEdit::textChanged, this, [this] { Tmr_OkTimer(); });
    connect(Chp_Mdp, &QLineEdit::returnPressed, this, &TFrm_CtrlMdp::Chp_MdpReturnPressed);
    connect(Chp_Mask, &QCheckBox::toggled, this, &TFrm_CtrlMdp::Chp_MaskClick);
    connect(Nbt_Ok, &QPushButton::clicked, this, [this] {
        // The entry may have changed since Ok was last enabled.
        if (entryCheck_.Poll(Chp_Mdp->text()))
            accept();
        else
            Tmr_OkTimer();
    });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    Chp_Mdp->setFocus();
}

void TFrm_CtrlMdp::applyMode(int scope) {
    for (int level = MdpAlwaysAsk; level <= MdpThisRun; ++level)
        scopeButton(level)->setEnabled(MdpDialogChoiceEnabled(mode_, level));
    if (QRadioButton* initial = scopeButton(MdpDialogInitialChoice(mode_, scope)))
        initial->setChecked(true);
    Pan_O->setVisible(MdpDialogShowsScopes(mode_));
    ScopeClick();
}

QRadioButton* TFrm_CtrlMdp::scopeButton(int level) const {
    switch (level) {
    case MdpAlwaysAsk:
        return Chp_OneShot;
    case MdpThisChapter:
        return Chp_Chap;
    case MdpThisNotebook:
        return Chp_Blok;
    case MdpThisRun:
        return Chp_Sess;
    default:
        return nullptr;
    }
}

int TFrm_CtrlMdp::CheckedScope() const {
    for (int level = MdpAlwaysAsk; level <= MdpThisRun; ++level)
        if (scopeButton(level)->isChecked()) return level;
    return MdpAlwaysAsk;
}

bool TFrm_CtrlMdp::ChooseScope(int level) {
    QRadioButton* radio = scopeButton(level);
    if (!radio || !radio->isEnabled() || !MdpDialogShowsScopes(mode_)) return false;
    radio->setChecked(true);
    return true;
}

bool TFrm_CtrlMdp::EntryMatches() const {
    return MdpMatches(stored_, Chp_Mdp->text());
}

void TFrm_CtrlMdp::done(int result) {
    Tmr_Ok->SetEnabled(false);
    QDialog::done(result);
}

void TFrm_CtrlMdp::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Tmr_Ok->SetEnabled(true);
}

void TFrm_CtrlMdp::Tmr_OkTimer() {
    const QString entry = Chp_Mdp->text();
    const bool matches = entryCheck_.Poll(entry);
    if (Nbt_Ok->isEnabled() != matches) Nbt_Ok->setEnabled(matches);
    if (!enterPending_) return;
    if (*enterPending_ != entry || (!matches && !entryCheck_.Busy())) {
        enterPending_.reset();
    } else if (matches) {
        enterPending_.reset();
        accept();
    }
}

void TFrm_CtrlMdp::Chp_MdpReturnPressed() {
    // A hashed password may still be under check: Enter then waits for the answer.
    enterPending_ = Chp_Mdp->text();
    Tmr_OkTimer();
}

void TFrm_CtrlMdp::Chp_MaskClick() {
    Chp_Mdp->setEchoMode(Chp_Mask->isChecked() ? QLineEdit::Password : QLineEdit::Normal);
}

void TFrm_CtrlMdp::ScopeClick() {
    for (int level = MdpAlwaysAsk; level <= MdpThisRun; ++level) {
        QRadioButton* radio = scopeButton(level);
        QFont f = radio->font();
        if (f.bold() == radio->isChecked()) continue;
        f.setBold(radio->isChecked());
        radio->setFont(f);
    }
}

namespace {

// What a scripted answer does to the dialog; true when it closes with Ok.
bool scriptedAnswer(TFrm_CtrlMdp& form, const TDlgAnswer& answer) {
    if (answer.Kind != TAnswerKind::Text)
        return AnswerConfirms(answer, form.Nbt_Ok->text(), form.Button2->text()) &&
               form.EntryMatches();
    form.Chp_Mdp->setText(answer.Text);
    if (answer.Value > 0 && !form.ChooseScope(answer.Value - 1))
        TDialogResponder::Instance().Complain(
            QStringLiteral("duration %1 cannot be chosen in mode %2")
                .arg(answer.Value - 1)
                .arg(form.Mode()));
    return form.EntryMatches();
}

} // namespace

bool AskMdp(QWidget* owner, const QString& message, int mode, TMdpCode& code, TMdpScope& scope) {
    QPointer<TFrm_CtrlMdp> form =
        new TFrm_CtrlMdp(owner, message, mode, code.Stored(), scope.Value());
    TDialogResponder& responder = TDialogResponder::Instance();
    TShownDialog shown;
    shown.Kind = form->objectName();
    shown.Title = form->windowTitle();
    shown.Text = message;
    shown.Buttons = {form->Nbt_Ok->text(), form->Button2->text()};
    shown.DefaultResult = mrOk;

    bool accepted = false;
    if (const auto answer = responder.Intercept(shown)) {
        accepted = scriptedAnswer(*form, *answer);
        responder.SetResult(accepted ? mrOk : mrCancel);
    } else {
        PlaceDialog(form, owner, 0, 0);
        accepted = form->exec() == QDialog::Accepted && form;
        if (accepted) QCoreApplication::processEvents();
    }
    if (accepted && form) {
        // A right password still in the old stored form is hashed now.
        if (code.IsDefined() && !MdpIsHashed(code.Stored())) code.Check(form->Chp_Mdp->text());
        scope.Grant(mode, form->CheckedScope());
    }
    delete form.data();
    BringToFrontByHandle(owner);
    return accepted;
}

TDlgAnswer MdpScriptAnswer(const QString& password, int scope) {
    return {TAnswerKind::Text, scope >= 0 ? scope + 1 : 0, password};
}
