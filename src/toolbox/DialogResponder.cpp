#include "DialogResponder.h"

#include "DialogTypes.h"

TDialogResponder& TDialogResponder::Instance() {
    static TDialogResponder responder;
    return responder;
}

void TDialogResponder::Start() {
    Clear();
    active_ = true;
}

void TDialogResponder::Stop() {
    Clear();
    active_ = false;
}

void TDialogResponder::Queue(const TDlgAnswer& answer) {
    queue_.append(answer);
}

TShownDialog TDialogResponder::Last() const {
    return shown_.isEmpty() ? TShownDialog() : shown_.last();
}

void TDialogResponder::Clear() {
    queue_.clear();
    shown_.clear();
    problems_.clear();
}

std::optional<TDlgAnswer> TDialogResponder::Intercept(const TShownDialog& shown) {
    if (!active_) return std::nullopt;
    TShownDialog record = shown;
    if (!record.Modal) {
        record.Answer = TDlgAnswer();
    } else if (queue_.isEmpty()) {
        record.Unanswered = true;
        record.Answer = TDlgAnswer();
    } else {
        record.Answer = queue_.takeFirst();
    }
    shown_.append(record);
    return record.Answer;
}

void TDialogResponder::SetResult(int result, const QString& text) {
    if (shown_.isEmpty()) return;
    shown_.last().Result = result;
    shown_.last().TextResult = text;
}

void TDialogResponder::Complain(const QString& problem) {
    const QString where = shown_.isEmpty() ? QString() : shown_.last().Kind + QStringLiteral(": ");
    problems_.append(where + problem);
}

bool AnswerConfirms(const TDlgAnswer& answer, const QString& okCaption,
                    const QString& cancelCaption) {
    TDialogResponder& responder = TDialogResponder::Instance();
    switch (answer.Kind) {
    case TAnswerKind::Default:
    case TAnswerKind::Text:
        return true;
    case TAnswerKind::Escape:
    case TAnswerKind::Close:
        return false;
    case TAnswerKind::Click:
        if (answer.Text == okCaption) return true;
        if (answer.Text != cancelCaption)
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
