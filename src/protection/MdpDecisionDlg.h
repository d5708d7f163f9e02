#pragma once
// Shows what a guard decision (MdpGuard) asks of the user and says whether the action may go
// on: the password dialog through AskPassword, a Yes/No confirmation with ConfirmDefault as its
// default answer, or the refusal as a warning.
#include "DialogTypes.h"
#include "MdpGuard.h"

#include <functional>

class QWidget;

// How a decision is put to the user: over which window (the asker's own when null), the
// default answer of a confirmation, and where to note whether the password was asked and
// given (the second step of a move needs to know).
struct TMdpAsk {
    QWidget* Owner = nullptr;
    int ConfirmDefault = mrNo;
    bool* PasswordGiven = nullptr;
};

bool MdpDecisionAllows(QWidget* owner, const TMdpDecision& decision, int confirmDefault,
                       const std::function<bool(const QString& message, int mode)>& askPassword);
