/*
 * Puts each verdict to the user: the password callback, a Yes/No with confirmDefault as default,
 * or a warning that always refuses. Proceed allows the action without showing anything.
 */
#include "MdpDecisionDlg.h"

#include "DialogTypes.h"
#include "Dialogs.h"

bool MdpDecisionAllows(QWidget* owner, const TMdpDecision& decision, int confirmDefault,
                       const std::function<bool(const QString& message, int mode)>& askPassword) {
    switch (decision.Verdict) {
    case TMdpVerdict::AskPassword:
        return askPassword(decision.Message, decision.Mode);
    case TMdpVerdict::Confirm:
        return ConfirmDlg(owner, decision.Message, 0, 0, confirmDefault);
    case TMdpVerdict::Refuse:
        MessageDlgLu(owner, decision.Message, dkWarning, mbOK, mrOk);
        return false;
    case TMdpVerdict::Proceed:
        break;
    }
    return true;
}
