// The frame of the store's name dialogs.
#include "StoreNameDialog.h"

#include "DialogResponder.h"
#include "DialogTypes.h"
#include "LuThreadTimer.h"
#include "MessageForm_Frm.h"
#include "NameRules.h"
#include "NoteSourcePanel.h"
#include "Pause.h"
#include "StoreUi_Texts.h"
#include "WindowUtils.h"

#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QValidator>

namespace T = StoreUiTexts;

namespace {
class TNameValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        const QString forbidden = StoreForbiddenChars();
        for (const QChar c : input)
            if (forbidden.contains(c)) return Invalid;
        return Acceptable;
    }
};

} // namespace

QValidator* NewStoreNameValidator(QObject* parent) {
    return new TNameValidator(parent);
}

namespace {
QLineEdit* LineEditOf(QWidget* field) {
    if (auto* combo = qobject_cast<QComboBox*>(field)) return combo->lineEdit();
    return qobject_cast<QLineEdit*>(field);
}

QString FieldText(const QWidget* field) {
    if (const auto* combo = qobject_cast<const QComboBox*>(field)) return combo->currentText();
    return static_cast<const QLineEdit*>(field)->text();
}

void SetFieldText(QWidget* field, const QString& text) {
    if (auto* combo = qobject_cast<QComboBox*>(field))
        combo->setEditText(text);
    else
        static_cast<QLineEdit*>(field)->setText(text);
}
} // namespace

TStoreNameDialog::TStoreNameDialog(QWidget* owner, const QString& name, const QString& caption,
                                   const QString& message, TNamesRule rule, int okInterval)
    : QDialog(owner), rule_(std::move(rule)) {
    setObjectName(name);
    setWindowTitle(caption);
    auto* column = new QVBoxLayout(this);
    column_ = column;
    Lab_Info = new QLabel(message, this);
    Lab_Info->setObjectName(QStringLiteral("Lab_Info"));
    Lab_Info->setWordWrap(true);
    Lab_Info->setVisible(!message.isEmpty());
    column->addWidget(Lab_Info);
    grid_ = new QGridLayout();
    column->addLayout(grid_);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    Nbt_Ok = new QPushButton(QString::fromUtf16(T::Ok), this);
    Nbt_Ok->setObjectName(QStringLiteral("Nbt_Ok"));
    Nbt_Cancel = new QPushButton(QString::fromUtf16(T::Cancel), this);
    Nbt_Cancel->setObjectName(QStringLiteral("Nbt_Cancel"));
    // Enter is handled by the fields themselves.
    for (QPushButton* b : {Nbt_Ok, Nbt_Cancel}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    column->addLayout(buttons);
    Nbt_Ok->setEnabled(false);
    connect(Nbt_Ok, &QPushButton::clicked, this, &TStoreNameDialog::Nbt_OkClick);
    connect(Nbt_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    Tmr_Ok = new TLuThreadTimer(this);
    Tmr_Ok->setObjectName(QStringLiteral("Tmr_Ok"));
    Tmr_Ok->SetInterval(uint(okInterval));
    Tmr_Ok->SetOnTimer([this](TLuThreadTimer*) { Tmr_OkTimer(); });
}

TStoreNameDialog::~TStoreNameDialog() {
    Tmr_Ok->SetEnabled(false);
}

QWidget* TStoreNameDialog::AddField(const QString& name, const QString& label, const QString& text,
                                    bool enterIsOk, std::function<QString()> dateName,
                                    const QString& dateHint) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setValidator(NewStoreNameValidator(edit));
    edit->setText(text);
    edit->setMinimumWidth(303);
    addRow(edit, label, enterIsOk, std::move(dateName), dateHint);
    return edit;
}

QComboBox* TStoreNameDialog::AddComboField(const QString& name, const QString& label,
                                           const QStringList& items, const QString& text,
                                           bool enterIsOk, std::function<QString()> dateName,
                                           const QString& dateHint) {
    auto* combo = new QComboBox(this);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    QStringList sorted = items;
    sorted.sort(Qt::CaseInsensitive);
    combo->addItems(sorted);
    combo->lineEdit()->setValidator(NewStoreNameValidator(combo));
    // The list is a choice, not a correction: what is typed stays as typed.
    combo->setCompleter(nullptr);
    combo->setEditText(text);
    combo->setMinimumWidth(303);
    addRow(combo, label, enterIsOk, std::move(dateName), dateHint);
    return combo;
}

void TStoreNameDialog::addRow(QWidget* field, const QString& label, bool enterIsOk,
                              std::function<QString()> dateName, const QString& dateHint) {
    const int row = grid_->rowCount();
    auto* caption = new QLabel(label, this);
    caption->setBuddy(field);
    grid_->addWidget(caption, row, 0);
    grid_->addWidget(field, row, 1);
    if (dateName) {
        auto* date = new QToolButton(this);
        date->setText(QStringLiteral("…"));
        date->setFocusPolicy(Qt::NoFocus);
        SetHintLu(date, dateHint);
        connect(date, &QToolButton::clicked, this,
                [field, dateName] { SetFieldText(field, dateName()); });
        grid_->addWidget(date, row, 2);
    }
    const int index = int(fields_.size());
    // The fields come first in the tab order, then Ok and Abandonner.
    if (!fields_.isEmpty()) QWidget::setTabOrder(fields_.last(), field);
    QWidget::setTabOrder(field, Nbt_Ok);
    QWidget::setTabOrder(Nbt_Ok, Nbt_Cancel);
    fields_.append(field);
    connect(LineEditOf(field), &QLineEdit::returnPressed, this, [this, enterIsOk, index] {
        if (enterIsOk || index + 1 >= fields_.size())
            Nbt_OkClick();
        else
            fields_[index + 1]->setFocus();
    });
}

TNoteSourcePanel* TStoreNameDialog::AddSourcePanel(QWidget* noteField) {
    source_ = new TNoteSourcePanel(this, LineEditOf(noteField));
    column_->insertWidget(column_->count() - 1, source_);
    return source_;
}

QString TStoreNameDialog::SourceFile() const {
    return source_ ? source_->SourceFile() : QString();
}

QStringList TStoreNameDialog::Names() const {
    QStringList names;
    for (const QWidget* field : fields_)
        names << CleanTypedName(FieldText(field));
    return names;
}

void TStoreNameDialog::SetTexts(const QStringList& texts) {
    for (int i = 0; i < texts.size() && i < fields_.size(); ++i)
        SetFieldText(fields_[i], texts[i]);
    const QString file = texts.value(fields_.size());
    if (source_ && !file.isEmpty() && !source_->Choose(file))
        TDialogResponder::Instance().Complain(QStringLiteral("cannot read \"%1\"").arg(file));
}

bool TStoreNameDialog::NamesOk() const {
    return rule_(Names());
}

void TStoreNameDialog::Tmr_OkTimer() {
    Nbt_Ok->setEnabled(NamesOk());
}

void TStoreNameDialog::Nbt_OkClick() {
    const QString forbidden = StoreForbiddenChars();
    for (QWidget* field : fields_) {
        QString text = FieldText(field);
        text.removeIf([&forbidden](QChar c) { return forbidden.contains(c); });
        SetFieldText(field, text);
    }
    PauseLu(50);
    Tmr_OkTimer();
    if (Nbt_Ok->isEnabled()) accept();
}

void TStoreNameDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Tmr_OkTimer();
    Tmr_Ok->SetEnabled(true);
    if (!fields_.isEmpty()) {
        fields_.first()->setFocus(Qt::OtherFocusReason);
        FocusLater(fields_.first(), 10);
    }
}

bool TStoreNameDialog::scriptedAnswer() {
    TDialogResponder& responder = TDialogResponder::Instance();
    const TDlgAnswer answer = responder.Last().Answer;
    switch (answer.Kind) {
    case TAnswerKind::Text:
        SetTexts(answer.Text.split(u'\n'));
        return NamesOk();
    case TAnswerKind::Default:
        return NamesOk();
    case TAnswerKind::Escape:
    case TAnswerKind::Close:
        return false;
    case TAnswerKind::Click:
        if (answer.Text == Nbt_Ok->text()) return NamesOk();
        if (answer.Text != Nbt_Cancel->text())
            responder.Complain(QStringLiteral("no button \"%1\"").arg(answer.Text));
        return false;
    case TAnswerKind::Result:
        if (answer.Value == mrOk) return NamesOk();
        if (answer.Value != mrCancel)
            responder.Complain(QStringLiteral("no button returns %1").arg(answer.Value));
        return false;
    }
    return false;
}

bool TStoreNameDialog::Run() {
    TDialogResponder& responder = TDialogResponder::Instance();
    TShownDialog shown;
    shown.Kind = u'T' + objectName();
    shown.Title = windowTitle();
    shown.Text = Lab_Info->text();
    shown.Buttons = {Nbt_Ok->text(), Nbt_Cancel->text()};
    shown.DefaultResult = mrOk;
    if (responder.Intercept(shown)) {
        const bool accepted = scriptedAnswer();
        responder.SetResult(accepted ? mrOk : mrCancel, Names().join(u'\n'));
        return accepted;
    }
    PlaceDialog(this, parentWidget(), 0, 0);
    return exec() == QDialog::Accepted;
}
