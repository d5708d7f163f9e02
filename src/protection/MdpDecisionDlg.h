#pragma once
// Shows what a guard decision (MdpGuard) asks of the user and says whether the action may go
// on: the password dialog through AskPassword, a Yes/No confirmation with ConfirmDefault as its
// default answer, or the refusal as a warning.
#include "MdpGuard.h"

#include <functional>

class QWidget;

bool MdpDecisionAllows(QWidget* owner, const TMdpDecision& decision, int confirmDefault,
                       const std::function<bool(const QString& message, int mode)>& askPassword);
