#pragma once
// The name fields of the store's dialogs and what their Ok and scripted answers share.
#include "DialogResponder.h"

#include <QLineEdit>
#include <functional>

// A name field that refuses the forbidden characters and the full stop as they are typed
// or pasted (StoreForbiddenChars).
class TNameEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TNameEdit(QWidget* parent = nullptr);
    // Text as if typed: refused characters are left out.
    void TypeText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Ok of a name dialog: the fields lose their refused characters, events run 50 ms so the
// validation timer sees the cleaned names, then Validate says whether Ok is allowed.
bool ConfirmCleanedNames(std::initializer_list<QLineEdit*> fields,
                         const std::function<bool()>& validate);

// A scripted answer to an Ok/"Abandonner" name dialog: Text is typed by Type then Ok is
// pressed; Default, Click "Ok" or mrOk press Ok; anything else cancels. Ok pressed returns
// what Ok gives. The result is recorded.
bool ScriptedNameDialog(const TDlgAnswer& answer, const std::function<void(const QString&)>& type,
                        const std::function<bool()>& ok);
