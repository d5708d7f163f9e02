#include "PasswordWidgets.h"

#include "DialogTypes.h"

#include <QLineEdit>

QLineEdit* NewPasswordEntry(QWidget* parent, const QString& name) {
    auto* entry = new QLineEdit(parent);
    entry->setObjectName(name);
    QFont courier(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPointSizeF(parent->font().pointSizeF() > 0 ? parent->font().pointSizeF() : 10);
    entry->setFont(courier);
    entry->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    entry->setEchoMode(QLineEdit::Password);
    return entry;
}

bool ScriptedOk(const TDlgAnswer& answer, const QString& ok, const QString& cancel) {
    TDialogResponder& responder = TDialogResponder::Instance();
    switch (answer.Kind) {
    case TAnswerKind::Default:
        return true;
    case TAnswerKind::Text:
    case TAnswerKind::Escape:
    case TAnswerKind::Close:
        return false;
    case TAnswerKind::Click:
        if (answer.Text == ok) return true;
        if (answer.Text != cancel)
            responder.Complain(QStringLiteral("no button \"%1\"").arg(answer.Text));
        return false;
    case TAnswerKind::Result:
        if (answer.Value == mrOk) return true;
        if (answer.Value != mrCancel)
            responder.Complain(QStringLiteral("no button returns %1").arg(answer.Value));
        return false;
    }
    return false;
}
