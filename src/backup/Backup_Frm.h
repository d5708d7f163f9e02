#pragma once
// The backup name dialog: the archive's name without extension, proposed as the next free
// number of the backup folder. Typed forbidden characters and dots are refused; on Ok those
// that a paste brought are dropped, and a name that exists asks whether to replace it or take
// a copy name.
//
// Scripted (DialogResponder.h), it is recorded as "TFrm_Backup" with Lab_Sov's text. Answers:
//     Text   the name typed in Chp_bkp, then Ok
//     Default / Click "Ok" / Result mrOk   Ok on the proposed name
//     Escape / Close / Click "Abandonner" / Result mrCancel   cancelled
// Ok that cannot close the dialog (no name, or the conflict question abandoned) cancels it.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TLuThreadTimer;

class TFrm_Backup : public QDialog {
    Q_OBJECT
public:
    // Kind: a notebook's name, or "base" (any case) for the whole base. Folder: the backup
    // folder.
    TFrm_Backup(QWidget* owner, const QString& kind, const QString& folder);
    ~TFrm_Backup() override;

    QLabel* Lab_Sov = nullptr;
    QLineEdit* Chp_bkp = nullptr;
    QPushButton* Nbt_Ok = nullptr;
    QPushButton* Button2 = nullptr;
    TLuThreadTimer* Tmr_Ok = nullptr;

    void Nbt_OkClick();
    // The archive chosen: folder + trimmed name + ".hzp".
    QString ArchivePath() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString folder_;
    void Tmr_OkTimer();
    bool scriptedAnswer();
    friend bool AskBackupName(QWidget*, const QString&, QString&);
};

// Shows the dialog for Kind in the backup folder; true and Path = the archive to write when
// confirmed.
bool AskBackupName(QWidget* owner, const QString& kind, QString& path);
