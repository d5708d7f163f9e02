#pragma once
// The notebook management dialog `TFrm_GesBook` ("Liste des bloc-notes..."): the notebooks of
// the base with their status; create, rename, archive or delete, switch the protection,
// double-click for the default notebook. With a title it is a picker: Ok reads "Déplacer
// vers..." and only choosing is offered.
//
// Scripted (DialogResponder.h), the dialog is built but not shown, and reads answers until
// one closes it; each read is recorded as Kind "TFrm_GesBook" with the focused notebook as
// Text. Text focuses the notebook of that name; Click presses the button of that caption
// (its own questions then take the next answers); Default or Click "Ouvrir"/"Déplacer
// vers..." confirm while Ok is enabled (else the dialog closes as cancelled); Escape, Close
// or Click "Quitter" cancel.
#include "MemTable.h"

#include <QDialog>

class QLabel;
class QPushButton;
class TNotebookHost;
class TdxDBGridLu;

class TFrm_GesBook : public QDialog {
    Q_OBJECT
public:
    TFrm_GesBook(QWidget* owner, TNotebookHost& host, const QString& title = QString());

    TLuMemTable Memd_LG;
    QLabel* Lab_Title = nullptr;
    TdxDBGridLu* Dbg_LG = nullptr;
    QWidget* Pan_Btn = nullptr;
    QPushButton* Nbt_Ok = nullptr;
    QPushButton* Nbt_New = nullptr;
    QPushButton* Nbt_Rename = nullptr;
    QPushButton* Nbt_Prot = nullptr;
    QPushButton* Nbt_Del = nullptr;
    QPushButton* Nbt_Quit = nullptr;

    // The focused notebook; empty when none.
    QString FocusedName() const;
    bool Locate(const QString& name);
    QString DefaultNotebook() const { return defBase_; }
    void UpdateButtons();

    void Dbg_LGDblClick();
    void Nbt_NewClick();
    void Nbt_RenameClick();
    void Nbt_DelClick();
    void Nbt_ProtClick();
    void Nbt_OkClick();

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TNotebookHost& host_;
    QString defBase_;

    void loadList(const QString& focus);
    bool focusedProtected() const;
    bool isOpen(const QString& name) const;
    // The password question or confirmation a guarded action needs; true when allowed.
    bool authorised(int action, const QString& name, bool switchOn);
    void showFailure(const QString& error);
};

// Shows the dialog; true and Name = the chosen notebook when the user confirmed. A title
// makes it a picker.
bool ShowNotebookManager(QWidget* owner, TNotebookHost& host, QString& name,
                         const QString& title = QString());
