#pragma once
// The open dialog `Opn_Hzp` that picks an archive to restore anywhere on disk. It closes only
// on an existing ".hzp" file written by the program (`Opn_HzpCanClose`); a refused file is
// explained and the dialog stays open.
//
// Scripted (DialogResponder.h), it is recorded as "Opn_Hzp" with its folder as text. Answers:
//     Text   files tried one after the other, one a line, as if each were chosen and
//            confirmed; the first accepted closes the dialog, refused ones show their message
//     Escape / Close / Result mrCancel   cancelled (also when every file was refused)
#include <QFileDialog>

class TFrm_OpenHzp : public QFileDialog {
    Q_OBJECT
public:
    TFrm_OpenHzp(QWidget* owner, const QString& folder);
    // Checks the file; on refusal tells the user why and returns false.
    bool Opn_HzpCanClose(const QString& path);
    // Open, Enter or a double-click: closes only on an accepted file.
    void accept() override;
};

// True and Path = the archive when the user picked one that can be restored.
bool PickBackupFile(QWidget* owner, const QString& folder, QString& path);
