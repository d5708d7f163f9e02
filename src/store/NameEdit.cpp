/*
 * Keeps the forbidden characters out of the store's name fields. A key that FilterNameKey refuses
 * is swallowed, and an edit or paste loses StoreForbiddenChars while the cursor stays in place.
 * Scripted text goes through the same filter one character at a time. ConfirmCleanedNames and
 * ScriptedNameDialog form the Ok path the name dialogs share: the first strips the fields, lets
 * events run, then asks the dialog's validation. The second turns a scripted answer into that Ok
 * or into a cancel, and records mrOk or mrCancel with the responder.
 */
#include "NameEdit.h"

#include "DialogTypes.h"
#include "NameRules.h"
#include "Pause.h"
#include "StoreUi_Texts.h"
#include "TextUtils.h"

#include <QKeyEvent>

TNameEdit::TNameEdit(QWidget* parent) : QLineEdit(parent) {
    // A paste goes through the same filter as typing.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QString kept = StripChars(text, StoreForbiddenChars());
        if (kept == text) return;
        // The cursor moves back by the number of characters removed: pasting "a.b" with the cursor
        // at 3 leaves "ab" with the cursor at 2. qMax stops it from going below 0.
        const int cursor = cursorPosition() - int(text.size() - kept.size());
        setText(kept);
        setCursorPosition(qMax(0, cursor));
    });
}

void TNameEdit::TypeText(const QString& text) {
    for (const QChar c : text)
        if (!FilterNameKey(c, StoreForbiddenChars()).isNull()) insert(QString(c));
}

void TNameEdit::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // Only a single printable character is checked; control keys, shortcuts and multi-character
    // input go to QLineEdit unchanged.
    if (text.size() == 1 && text[0].isPrint() &&
        FilterNameKey(text[0], StoreForbiddenChars()).isNull()) {
        // Accepting the event swallows a refused key, so it never reaches the field's text.
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool ConfirmCleanedNames(std::initializer_list<QLineEdit*> fields,
                         const std::function<bool()>& validate) {
    for (QLineEdit* field : fields)
        field->setText(StripChars(field->text(), StoreForbiddenChars()));
    // Runs pending events for 50 ms after the stripping, before the validation is asked.
    PauseLu(50);
    return validate();
}

bool ScriptedNameDialog(const TDlgAnswer& answer, const std::function<void(const QString&)>& type,
                        const std::function<bool()>& ok) {
    TDialogResponder& responder = TDialogResponder::Instance();
    bool pressOk = false;
    switch (answer.Kind) {
    case TAnswerKind::Text:
        type(answer.Text);
        pressOk = true;
        break;
    case TAnswerKind::Default:
        pressOk = true;
        break;
    case TAnswerKind::Click:
        // The click must carry the exact Ok caption; the Cancel caption cancels quietly, and any
        // other caption is reported as an unknown button before cancelling.
        pressOk = answer.Text == QString::fromUtf16(StoreUiTexts::Ok);
        if (!pressOk && answer.Text != QString::fromUtf16(StoreUiTexts::Cancel))
            responder.Complain(QStringLiteral("no button ") + answer.Text);
        break;
    case TAnswerKind::Result:
        pressOk = answer.Value == mrOk;
        break;
    case TAnswerKind::Escape:
    case TAnswerKind::Close:
        break;
    }
    // ok() runs only when Ok was pressed, so a cancelled answer never runs the dialog's
    // validation.
    const bool accepted = pressOk && ok();
    responder.SetResult(accepted ? mrOk : mrCancel);
    return accepted;
}
