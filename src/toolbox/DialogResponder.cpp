#include "DialogResponder.h"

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
