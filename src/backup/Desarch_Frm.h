#pragma once
// The list of archived notebooks: each archive with its date (newest first), the deletion
// of an archive, and the choice of the notebook to unarchive.
//
// Scripted (DialogResponder.h), it is recorded as "TFrm_Desarch"; its text lists the rows,
// one line each: name and date separated by a tab. Answers:
//     Text   the name of the notebook to unarchive, then "Désarchiver"
//     Default / Click "Désarchiver" / Result mrOk   the first row
//     Escape / Close / Click "Abandonner" / Result mrCancel   cancelled
#include "MemTable.h"

#include <QDialog>

class QPushButton;
class TLuThreadTimer;
class TdxDBGridLu;
struct TArchiveRow;

class TFrm_Desarch : public QDialog {
    Q_OBJECT
public:
    TFrm_Desarch(QWidget* owner, const QList<TArchiveRow>& rows);
    ~TFrm_Desarch() override;

    TLuMemTable Memd_R;
    TdxDBGridLu* Dbg_R = nullptr;
    QPushButton* Nbt_Del = nullptr;
    QPushButton* Nbt_Ok = nullptr;
    QPushButton* Button2 = nullptr;
    TLuThreadTimer* Tmr_Ok = nullptr;

    // The archive of the focused row; empty when none.
    QString FocusedPath() const;
    // Focuses the row of the notebook Name; false when none.
    bool FocusName(const QString& name);
    // One line per row: name and date separated by a tab, in the list's order.
    QString RowsText() const;

    void Nbt_DelClick();
    void Nbt_OkClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Tmr_OkTimer();
    bool scriptedAnswer();
    friend bool ChooseArchive(QWidget*, const QStringList&, QString&);
};

// The list over these archives; true and Path set when the user chose one to unarchive.
bool ChooseArchive(QWidget* owner, const QStringList& archives, QString& path);
