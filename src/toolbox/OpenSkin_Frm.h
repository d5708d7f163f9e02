#pragma once
// The skin chooser: the skin files of the skins folder in a list, the selected one applied
// to the dialog alone as a preview, "Ok" to keep it.
//
// Scripted (DialogResponder.h), it is recorded as "TDlgOpenSkin" with the listed file names
// (one a line) as text. Answers: Text selects the file of that name, then Ok (an unknown
// name cancels); Default and "Ok" confirm the selection; Escape, Close or "Abandonner"
// cancel.
#include <QDialog>
#include <QString>

class QListWidget;
class QPushButton;

class TDlgOpenSkin : public QDialog {
    Q_OBJECT
public:
    // Lists SkinsDir (created when missing); Current is selected and previewed when listed.
    TDlgOpenSkin(QWidget* owner, const QString& skinsDir, const QString& current);

    QListWidget* Lbx_Skin = nullptr;
    QPushButton* Nbt_OK = nullptr;
    QPushButton* Nbt_Cancel = nullptr;

    // Full path of the selected skin; empty when none.
    QString SelectedSkin() const;
    // Selects the listed file named Name; false when it is not listed.
    bool SelectSkin(const QString& name);
    void Nbt_OKClick();

private:
    QString skinsDir_;
    void Lbx_SkinChange();
};

// Shows the chooser on SkinsDir with SkinFile selected. When the user confirms a skin,
// SkinFile := its path, stored in the settings (a failed write is reported), and true.
bool ChooseSkin(QWidget* owner, const QString& skinsDir, QString& skinFile);
// The same on the toolbox's SkinsDir and SkinFile.
bool ChooseSkin(QWidget* owner);
