#pragma once
// TFrm_SavePP: asks the name under which the clipboard history is saved in the library. Ok
// is enabled only for a name that no saved history has yet.
#include <QDialog>

class QPushButton;
class TLuThreadTimer;
class TNameEdit;

class TFrm_SavePP : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_SavePP(QWidget* owner = nullptr);

    TNameEdit* Chp_nom = nullptr;
    QPushButton* Nbt_Ok = nullptr;
    QPushButton* Nbt_Cancel = nullptr;
    TLuThreadTimer* Tmr_Ok = nullptr;

    // What the timer does: Ok for a new, non-blank name.
    void RefreshOk();
    // Enter or Ok: the name loses its refused characters, then closes with OK when allowed.
    bool ConfirmName();
};

// The modal dialog (or the scripted answer); true and Name (trimmed) when confirmed.
bool AskHistoryName(QWidget* owner, QString& name);
