#pragma once
// The creation dialog of a notebook `TFrm_CreaBase` ("Créer un nouveau book..."): notebook,
// first chapter and first note names, protection, and a file whose content becomes the
// first note. Ok is enabled while NewNotebookNameOk accepts the notebook name.
//
// Scripted (DialogResponder.h), it is recorded as Kind "TFrm_CreaBase". A Text answer made
// by CreaBaseScriptAnswer fills the fields as typed, checks the boxes as a click would (the
// protection question is asked; the file is read without the file dialog) and presses Ok.
#include "DialogResponder.h"
#include "NotebookOps.h"

#include <QDialog>
#include <QTextDocument>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class TLuThreadTimer;
class TNameEdit;

class TFrm_CreaBase : public QDialog {
    Q_OBJECT
public:
    // AskProtection: asked when the protection box gets checked; false unchecks it.
    TFrm_CreaBase(QWidget* owner, std::function<bool()> askProtection);

    TNameEdit* Chp_Book = nullptr;
    TNameEdit* Chp_Bk = nullptr;
    TNameEdit* Chp_Pg = nullptr;
    QPushButton* Nbt_Date = nullptr;
    QCheckBox* Chp_Prot = nullptr;
    QWidget* Pan_Note = nullptr;
    QCheckBox* Chp_Load = nullptr;
    QLabel* Lab_Fil = nullptr;
    QPushButton* Nbt_Look = nullptr;
    QPushButton* Nbt_Ok = nullptr;
    QPushButton* Button2 = nullptr;
    TLuThreadTimer* Tmr_Ok = nullptr;

    void Tmr_OkTimer();
    bool Nbt_OkClick();
    void Nbt_DateClick();
    void Chp_ProtClick();
    // Checking: File (or, when empty, the file dialog's choice) is read; unchecking forgets it.
    void Chp_LoadClick(const QString& file = QString());
    void Nbt_LookClick();
    // The request the dialog gives on OK: names trimmed, the file's rich text as content.
    TNewNotebook Request() const;
    QString SourceFile() const;

private:
    std::function<bool()> askProtection_;
    QTextDocument source_; // the hidden editor holding the chosen file
    QString file_;
    QString noteFromFile_; // the note name the file gave
};

// True and Request filled when the user confirmed.
bool ShowNewNotebookDialog(QWidget* owner, TNewNotebook& request,
                           const std::function<bool()>& askProtection);

// A scripted answer: the typed names, the protection box, and the file to read ("" none).
TDlgAnswer CreaBaseScriptAnswer(const QString& notebook, const QString& chapter = QString(),
                                const QString& note = QString(), bool protect = false,
                                const QString& file = QString());
