#pragma once
// `TFrm_DefBook`: the notebook and chapter a note moves to. The list holds the notebooks of
// the base but the open one (protected ones underlined); the chapter box lists the focused
// notebook's chapter folders and takes a new name too.
//
// Scripted (StoreNameDialog.h conventions), recorded as Kind "TFrm_DefBook"; a Text answer is
// "notebook\nchapter". Ok without a chapter shows its timed message and stays open, so the
// scripted dialog is then cancelled.
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

class TFrm_DefBook : public QDialog {
    Q_OBJECT
public:
    TFrm_DefBook(QWidget* owner, const QString& openNotebook);

    QLabel* Lab_Info = nullptr;
    QTreeWidget* Dbg_LG = nullptr;
    QComboBox* Chp_Chaps = nullptr;
    QPushButton* Nbt_Ok = nullptr;
    QPushButton* Nbt_Cancel = nullptr;

    QString Notebook() const;
    QString Chapter() const;
    // Focuses the notebook called Name (without regard to case); false when not listed.
    bool SelectNotebook(const QString& name);
    void Nbt_OkClick();

private:
    void notebookChanged();
};

bool ShowNoteNotebookDialog(QWidget* owner, const QString& openNotebook, QString& notebook,
                            QString& chapter);
