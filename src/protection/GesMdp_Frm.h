#pragma once
// The password-management dialog `TFrm_GesMdp`. A stored password is a salted hash and
// cannot be shown, so the dialog opens empty and asks the new password twice; the caller
// asks the current one first (AskMdp, mode 1) when one is defined.
//
//     if (EditMdp(this, MdpCode)) ...   // true when the user confirmed a change
//
// Ok (or Enter in the second entry) is taken only while both entries agree. Confirming two
// empty entries removes the password, after a question whose default is "Non": a plain
// Enter never removes it. A settings file that cannot be written is reported; the new
// password is kept for the run either way.
//
// Scripted (DialogResponder.h), the dialog is built but not shown and is recorded as Kind
// "TFrm_GesMdp". Answers:
//     Text   the new password typed in both entries, then Ok (empty: the removal question)
//     Default / Click "Ok" / Result mrOk   Ok with both entries empty
//     Escape / Close / Click "Abandonner" / Result mrCancel   nothing changes
#include "MdpCode.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFrm_GesMdp : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_GesMdp(QWidget* owner, bool passwordDefined);

    QLabel* Lab_Info = nullptr;
    QLabel* Lab_Empty = nullptr;
    QLineEdit* Chp_Mdp = nullptr;
    QLineEdit* Chp_Mdp2 = nullptr;
    QLabel* Lab_Differ = nullptr;
    QCheckBox* Chp_Mask = nullptr;
    QPushButton* Nbt_Ok = nullptr;
    QPushButton* Button2 = nullptr;

    bool EntriesAgree() const;
    // Ok: closes with Ok when the entries agree; removing a defined password asks first.
    // False when the dialog stays open.
    bool Nbt_OkClick();

private:
    bool passwordDefined_;
    void entriesChanged();
    void Chp_MaskClick();
};

// Shows the dialog; on Ok stores the new password in Code (or removes it) and returns true.
bool EditMdp(QWidget* owner, TMdpCode& code);
