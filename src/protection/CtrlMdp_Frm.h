#pragma once
// The password dialog `TFrm_CtrlMdp`. The main window asks through AskMdp():
//
//     const TMdpDecision d = MdpGuard(...);                       // MdpGuard.h
//     if (d.Verdict == TMdpVerdict::AskPassword && !AskMdp(this, d.Message, d.Mode, MdpCode,
//                                                          MdpScope))
//         return;                                                 // refused: nothing changed
//
// True when the user confirmed with the right password (the empty entry while no password
// is defined); MdpScope then takes the duration chosen in the dialog (TMdpScope::Grant: mode
// 1 keeps it, mode 2 never gives less than "this notebook", mode 3 never "this chapter").
// A right password still held in the old stored form is rehashed (TMdpCode::Check).
//
// Ok is enabled only while the entry is the password; the check of a hashed password runs
// off the window thread, so typing never waits. Enter confirms as soon as the entry is known
// to be right and does nothing otherwise; Escape and "Abandonner" refuse.
//
// Scripted (DialogResponder.h), the dialog is built but not shown and is recorded as Kind
// "TFrm_CtrlMdp" with the message as Text. Answers:
//     Text   the password typed, then Ok; Value chooses the duration (MdpScriptAnswer)
//     Default / Click "Ok" / Result mrOk   Ok with the empty entry
//     Escape / Close / Click "Abandonner" / Result mrCancel   refused
// A wrong password is refused (the user could only abandon). A duration that cannot be
// chosen in the mode is listed in Problems() and the one checked at opening is kept.
#include "DialogResponder.h"
#include "MdpCode.h"
#include "MdpScope.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TLuThreadTimer;

class TFrm_CtrlMdp : public QDialog {
    Q_OBJECT
public:
    // Stored: the password's stored form (TMdpCode::Stored); Scope: the current duration.
    TFrm_CtrlMdp(QWidget* owner, const QString& message, int mode, const QString& stored,
                 int scope);
    ~TFrm_CtrlMdp() override;

    QFrame* Pan_Mess = nullptr;
    QLabel* Lab_Mess = nullptr;
    QLineEdit* Chp_Mdp = nullptr;
    QGroupBox* Pan_O = nullptr;
    QRadioButton* Chp_OneShot = nullptr;
    QRadioButton* Chp_Chap = nullptr;
    QRadioButton* Chp_Blok = nullptr;
    QRadioButton* Chp_Sess = nullptr;
    QCheckBox* Chp_Mask = nullptr;
    QPushButton* Nbt_Ok = nullptr;
    QPushButton* Button2 = nullptr;
    TLuThreadTimer* Tmr_Ok = nullptr;

    int Mode() const { return mode_; }
    // The duration whose radio button is checked (0 to 3).
    int CheckedScope() const;
    // Checks the radio button of Level; false when it cannot be chosen in this mode.
    bool ChooseScope(int level);
    // The entry is the password (checked at once, on the calling thread).
    bool EntryMatches() const;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    int mode_;
    QString stored_;
    TMdpEntryCheck entryCheck_;
    std::optional<QString> enterPending_; // Enter was pressed on this entry, check running

    QRadioButton* scopeButton(int level) const;
    void buildWindow(const QString& message);
    void applyMode(int scope);
    void Tmr_OkTimer();
    void Chp_MdpReturnPressed();
    void Chp_MaskClick();
    void ScopeClick();
};

bool AskMdp(QWidget* owner, const QString& message, int mode, TMdpCode& code, TMdpScope& scope);

// A scripted answer: Password typed, Scope chosen (-1 keeps the radio button checked at
// opening).
TDlgAnswer MdpScriptAnswer(const QString& password, int scope = -1);
