#pragma once
// The file-conflict dialog: what to do with a file that already exists at its destination.
//
// Scripted (DialogResponder.h), it is recorded as "TFrm_WhatDo" with its message and visible
// buttons. Answers: Click a button's caption; Result with a choice code (1 skip, 2 replace,
// 3 copy, plus 10 for "all following files"); Escape, Close or Click "Abandonner" abandon;
// Default takes the button that has the focus (the previous choice).
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

// Choice codes; AllFollowing is added when the choice applies to the following files too.
enum TConflictChoice {
    ccAbandon = 0,
    ccSkip = 1,
    ccReplace = 2,
    ccCopy = 3,
    ccAllFollowing = 10,
};

class TFrm_WhatDo : public QDialog {
    Q_OBJECT
public:
    TFrm_WhatDo(QWidget* owner, const QString& path, bool singleFile, const QString& caption);

    QLabel* Lab_Mess = nullptr;
    QPushButton* Nbt_Rename = nullptr;
    QPushButton* Nbt_Replace = nullptr;
    QPushButton* Nbt_Sauter = nullptr;
    QPushButton* Nbt_Cancel = nullptr;
    QCheckBox* Chp_Tous = nullptr;

    // The button that a previous choice gives the focus to.
    QPushButton* ButtonOfChoice(int choice) const;
    // The code of the button clicked (0 while none).
    int Code() const { return code_; }
    // The previous choice, whose button gets the focus when the dialog shows.
    int Previous = ccCopy;

protected:
    void showEvent(QShowEvent* event) override;

private:
    int code_ = ccAbandon;
    void choose(int code);
};

// Asks what to do with Path, which exists. True and Choice set when a choice was made;
// false and Choice 0 when abandoned. Choice on entry is the previous choice (it gets the
// focus). SingleFile offers only "Créer une copie de...", "Remplacer" and "Abandonner".
bool AskFileConflict(QWidget* owner, const QString& path, int& choice, bool singleFile,
                     const QString& caption = QString());
