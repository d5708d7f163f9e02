#pragma once
// The restore list: the archives of the backup folder with what each holds and when it was
// made (newest first), the restore type to apply, and the deletion of an archive.
//
// Scripted (DialogResponder.h), it is recorded as "TFrm_Restore"; its text lists the rows,
// one line each: name, content and date separated by tabs. Answers:
//     Text   the name of the row to restore, optionally followed by a line with the restore
//            type (0 to 4), then Ok
//     Default / Click "Ok" / Result mrOk   Ok on the first row with the type as it is
//     Escape / Close / Click "Abandonner" / Result mrCancel   cancelled
// Ok on a row that cannot be restored, or a type 4 not confirmed, cancels it.
#include "MemTable.h"

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class TLuThreadTimer;
class TdxDBGridLu;
struct TBackupRow;

class TFrm_Restore : public QDialog {
    Q_OBJECT
public:
    TFrm_Restore(QWidget* owner, const QList<TBackupRow>& rows);
    ~TFrm_Restore() override;

    TLuMemTable Memd_R;
    TdxDBGridLu* Dbg_R = nullptr;
    QGroupBox* Rgr_Tip = nullptr;
    QButtonGroup* TipButtons = nullptr;
    QPushButton* Nbt_Del = nullptr;
    QPushButton* Nbt_Ok = nullptr;
    QPushButton* Button2 = nullptr;
    TLuThreadTimer* Tmr_Ok = nullptr;

    // The restore type checked (0 to 4).
    int RestoreType() const;
    void SetRestoreType(int type);
    // The archive of the focused row; empty when none.
    QString FocusedPath() const;
    bool FocusedValid() const;
    // Focuses the row of the archive named Name (without extension); false when none.
    bool FocusName(const QString& name);
    // One line per row: name, content and date separated by tabs, in the list's order.
    QString RowsText() const;

    void Nbt_DelClick();
    void Nbt_OkClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Tmr_OkTimer();
    bool scriptedAnswer();
    friend bool ChooseBackup(QWidget*, const QStringList&, QString&, int&);
};

// The list dialog over these archives (BuildBackupList decides which are shown); true, Path
// and Type set when the user chose an archive to restore.
bool ChooseBackup(QWidget* owner, const QStringList& archives, QString& path, int& type);
