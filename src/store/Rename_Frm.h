#pragma once
// The rename dialog `TFrm_Rename`: one name field, "Ok" and "Abandonner". Kind 3 renames a
// notebook (Old = its name): Ok is enabled while RenameNotebookNameOk accepts the field.
// Kinds 0 to 2 (chapter, note) are the chapter and note commands' business.
//
// Scripted (DialogResponder.h), it is recorded as Kind "TFrm_Rename" with the caption as
// Title and the old name as Text. A Text answer is typed into the field (refused characters
// left out), then Ok is pressed: the dialog closes only while Ok is enabled.
#include <QDialog>

class QLabel;
class QPushButton;
class TLuThreadTimer;
class TNameEdit;

inline constexpr int RenameNotebookKind = 3;

class TFrm_Rename : public QDialog {
    Q_OBJECT
public:
    TFrm_Rename(QWidget* owner, const QString& oldName, int kind);

    QLabel* Lab_BkPg = nullptr;
    TNameEdit* Chp_BkPg = nullptr;
    QPushButton* Nbt_Date = nullptr;
    QPushButton* Nbt_Ok = nullptr;
    QPushButton* Button2 = nullptr;
    TLuThreadTimer* Tmr_Ok = nullptr;

    void Tmr_OkTimer();
    // Closes with OK when the cleaned name is accepted; false otherwise.
    bool Nbt_OkClick();
    QString NewName() const;

private:
    QString oldName_;
    int kind_;
};

// True and Name = the new name (trimmed) when the user confirmed.
bool ShowRenameDialog(QWidget* owner, QString& name, int kind, const QString& chapter = QString());
