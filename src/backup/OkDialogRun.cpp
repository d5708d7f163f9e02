#include "OkDialogRun.h"

#include "BackupUi_Texts.h"
#include "DialogResponder.h"
#include "DialogTypes.h"
#include "LuThreadTimer.h"
#include "MessageForm_Frm.h"
#include "NameRules.h"
#include "TextUtils.h"
#include "WindowUtils.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QHBoxLayout* AddOkCancelRow(QDialog* dialog, QBoxLayout* column, QPushButton*& ok,
                            QPushButton*& cancel, const QString& okCaption) {
    auto* row = new QHBoxLayout();
    row->addStretch(1);
    ok = new QPushButton(okCaption.isEmpty() ? QString::fromUtf16(BackupUiTexts::Ok) : okCaption,
                         dialog);
    ok->setObjectName(QStringLiteral("Nbt_Ok"));
    cancel = new QPushButton(QString::fromUtf16(BackupUiTexts::Cancel), dialog);
    cancel->setObjectName(QStringLiteral("Button2"));
    for (QPushButton* b : {ok, cancel}) {
        b->setAutoDefault(false);
        row->addWidget(b);
    }
    column->addLayout(row);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return row;
}

void EnterGivesOk(QPushButton* ok, std::initializer_list<QPushButton*> others) {
    // A focused button takes Enter for itself; elsewhere (the list, the option buttons)
    // Enter goes on to the dialog, which presses Ok when it is enabled.
    for (QPushButton* b : others)
        b->setAutoDefault(true);
    ok->setAutoDefault(true);
    ok->setDefault(true);
}

QLineEdit* AddNameField(QDialog* dialog, QBoxLayout* column, const QString& name,
                        const QString& caption, const std::function<void()>& onEnter) {
    auto* label = new QLabel(caption, dialog);
    column->addWidget(label);
    auto* field = new QLineEdit(dialog);
    field->setObjectName(name);
    field->setMinimumWidth(360);
    label->setBuddy(field);
    field->installEventFilter(dialog);
    column->addWidget(field);
    QObject::connect(field, &QLineEdit::returnPressed, dialog, onEnter);
    return field;
}

bool RefusedNameKey(QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const QString text = static_cast<QKeyEvent*>(event)->text();
    return text.size() == 1 && FilterNameKey(text[0], StoreForbiddenChars()).isNull();
}

TLuThreadTimer* NewOkTimer(QObject* owner, int interval, std::function<void()> tick) {
    auto* timer = new TLuThreadTimer(owner);
    timer->setObjectName(QStringLiteral("Tmr_Ok"));
    timer->SetInterval(uint(interval));
    timer->SetOnTimer([tick = std::move(tick)](TLuThreadTimer*) { tick(); });
    return timer;
}

bool RunOkDialog(QDialog& dialog, QWidget* owner, const QString& text, const QStringList& buttons,
                 const std::function<bool()>& scripted,
                 const std::function<QString()>& textResult) {
    TDialogResponder& responder = TDialogResponder::Instance();
    TShownDialog shown;
    shown.Kind = dialog.objectName();
    shown.Title = dialog.windowTitle();
    shown.Text = text;
    shown.Buttons = buttons;
    shown.DefaultResult = mrOk;
    bool accepted = false;
    if (responder.Intercept(shown)) {
        accepted = scripted();
        // Unless a question asked meanwhile holds its own result.
        if (responder.Last().Kind == dialog.objectName())
            responder.SetResult(accepted ? mrOk : mrCancel, textResult());
    } else {
        PlaceDialog(&dialog, owner, 0, 0);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (owner) BringToFrontByHandle(owner);
    return accepted;
}
