#pragma once
// What the two password dialogs share: the masked entry, and the meaning of a scripted answer
// for a dialog whose buttons are "Ok" and "Abandonner".
#include "DialogResponder.h"

#include <QString>

class QLineEdit;
class QWidget;

// A password entry: Courier, masked with '*'.
QLineEdit* NewPasswordEntry(QWidget* parent, const QString& name);

// A scripted answer other than a typed text: true for Ok (Default, Click on Ok, Result mrOk),
// false for "Abandonner", Escape or the close box. An answer that fits neither is listed in
// the responder's problems and counts as "Abandonner".
bool ScriptedOk(const TDlgAnswer& answer, const QString& ok, const QString& cancel);
