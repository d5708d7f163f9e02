#pragma once
// TFrm_GesPPhis: the library of saved clipboard histories, to load one or delete some.
#include <QDialog>

class QListWidget;
class QPushButton;
class QToolButton;

class TFrm_GesPPhis : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_GesPPhis(QWidget* owner = nullptr);

    QListWidget* Lbx_H = nullptr;
    QPushButton* Nbt_Load = nullptr;
    QPushButton* Nbt_Cancel = nullptr;
    QToolButton* Nbt_Del = nullptr;

    // The file of the selected history; empty when none is selected.
    QString SelectedFile() const;
    // Asks, then moves the selected history to the trash; an emptied list cancels.
    void Nbt_DelClick();
    // A scripted answer: Text selects that history, then "Charger" as for Default.
    bool ScriptedAnswer();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refreshButtons();
};

// The modal dialog (or the scripted answer); true and FileName when a history was chosen.
bool ChooseHistoryFile(QWidget* owner, QString& fileName);
