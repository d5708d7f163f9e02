#pragma once
// The new-folder dialog: the name of a subfolder to create in a parent folder. Names that
// hold a forbidden character or a dot are refused as they are typed, and a name already
// used in the parent cannot be confirmed.
//
// Scripted (DialogResponder.h), it is recorded as "TFrm_NewDir" with the parent folder as
// text. Answers: Text the name, then Ok (refused names cancel); Escape, Close or
// "Abandonner" cancel.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TLuThreadTimer;

class TFrm_NewDir : public QDialog {
    Q_OBJECT
public:
    TFrm_NewDir(QWidget* owner, const QString& parent);
    ~TFrm_NewDir() override;

    QLabel* Lab_Parent = nullptr;
    QLineEdit* Chp_Dir = nullptr;
    QPushButton* Nbt_Ok = nullptr;
    QPushButton* Button2 = nullptr;
    TLuThreadTimer* Tmr_Ok = nullptr;

    // The parent folder, with a trailing "/".
    QString ParentFolder() const { return parent_; }
    // Parent + trimmed name + "/".
    QString NewFolder() const;
    void Nbt_OkClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString parent_;
    void Tmr_OkTimer();
};

// Asks the name of a new subfolder of Parent; true and Folder (with a trailing "/") when
// confirmed. Nothing is created here.
bool AskNewFolder(QWidget* owner, const QString& parent, QString& folder);
