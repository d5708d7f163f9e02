#pragma once
// The folder chooser: a tree of the computer's folders, the creation of a subfolder on the
// spot and the recent folders of a history (FolderHistory.h, one per purpose).
//
// Scripted (DialogResponder.h), it is recorded as "TFrm_DirectoryDlg" with the starting
// folder as text. Answers: Text a folder, then Ok (refused when it is not usable); Default
// or Ok the starting folder; Escape, Close or "Abandonner" cancel.
#include <QDialog>

class QPushButton;
class QToolButton;
class TrzshelltreeLu;

class TFrm_DirectoryDlg : public QDialog {
    Q_OBJECT
public:
    TFrm_DirectoryDlg(QWidget* owner, const QString& caption, const QString& historyKey);

    TrzshelltreeLu* Dir_T = nullptr;
    QToolButton* Nbt_NewDir = nullptr;
    QToolButton* Nbt_Histo = nullptr;
    QPushButton* Nbt_Ok = nullptr;
    QPushButton* Button2 = nullptr;

    // The folder the tree starts on: the last one chosen during this run when it exists,
    // the documents folder otherwise.
    static QString StartFolder();
    // The tree shows, selects the starting folder and takes the focus (done when the dialog
    // shows, before it is drawn).
    void Ready();
    // Selects Folder and tests it at once; false when the tree cannot reach it.
    bool Select(const QString& folder);
    // The selected folder with a trailing "/"; empty when none.
    QString Selected() const;

    void Nbt_NewDirClick();
    void Nbt_HistoClick();
    void Nbt_OkClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool ready_ = false;
    // The tree's top-level entries: the home folder, the documents folder, the volumes
    // (added once found) and "/"; hidden folders and /proc, /sys, /dev are left out.
    void ShowFolderRoots();
    QString key_;
    // Enables Ok and the new-folder button when the selected folder is usable.
    void Dir_TChange();
};

// Lets the user choose a folder. Folder, on entry, is where to start (empty: the last
// folder of this run); Caption replaces the title when not blank; HistoryKey names the
// history of recent folders (empty: none). True and Folder (with a trailing "/") when a
// folder was chosen; the history then holds it at its top.
bool ChooseFolder(QWidget* owner, QString& folder, const QString& caption,
                  const QString& historyKey);
