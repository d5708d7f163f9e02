#pragma once
// The recent folders of a history (FolderHistory.h): those that still exist, most recent
// first, to jump to one of them.
//
// Scripted (DialogResponder.h), it is recorded as "TFrm_HistoDirs" with one folder per line.
// Answers: Text a folder of the list, then Ok; Default or Ok the first one; Escape, Close
// or "Abandonner" cancel.
#include <QDialog>

class QListWidget;
class QPushButton;

class TFrm_HistoDirs : public QDialog {
    Q_OBJECT
public:
    TFrm_HistoDirs(QWidget* owner, const QStringList& folders);

    QListWidget* Lbx_H = nullptr;
    QPushButton* Nbt_Ok = nullptr;
    QPushButton* Button2 = nullptr;

    // The selected folder; empty when none.
    QString Selected() const;
};

// The history named Key; true and Folder set when the user chose one of its folders.
bool ChooseRecentFolder(QWidget* owner, const QString& key, QString& folder);
