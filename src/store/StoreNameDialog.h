#pragma once
// The frame shared by the store's name dialogs (new chapter, new note, rename, move to a
// chapter): a message, name fields that refuse the forbidden characters while typing, a date
// button beside a field, "Ok" and "Abandonner". A timer enables Ok while the names, cleaned
// as Ok would clean them, pass the dialog's rule; Ok strips the fields, waits 50 ms and
// closes when the rule still holds; Escape cancels.
//
// Scripted (DialogResponder.h), the dialog is built but not shown and recorded with "T" and its
// object name as Kind ("TFrm_NewBk") and its message as Text. Answers:
//     Text   the fields' texts, one line each in the dialog's field order (then the file that
//            starts the note, when the dialog has that panel), then Ok
//     Default / Click "Ok" / Result mrOk   Ok with the fields as they start
//     Escape / Close / Click "Abandonner" / Result mrCancel   cancelled
// Ok that its rule refuses cancels the dialog (the user could only abandon). The recorded
// text result is the cleaned names, one line each.
#include <QDialog>
#include <QStringList>
#include <functional>

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QToolButton;
class TLuThreadTimer;
class TNoteSourcePanel;
class QValidator;
class QVBoxLayout;

// Refuses any text holding a character that a name loses on confirmation.
QValidator* NewStoreNameValidator(QObject* parent);

class TStoreNameDialog : public QDialog {
    Q_OBJECT
public:
    // The cleaned names, in field order, pass the dialog's rule.
    using TNamesRule = std::function<bool(const QStringList& names)>;

    TStoreNameDialog(QWidget* owner, const QString& name, const QString& caption,
                     const QString& message, TNamesRule rule, int okInterval);
    ~TStoreNameDialog() override;

    QLabel* Lab_Info = nullptr;
    QPushButton* Nbt_Ok = nullptr;
    QPushButton* Nbt_Cancel = nullptr;
    TLuThreadTimer* Tmr_Ok = nullptr;

    // A text field; DateName, when given, fills it from a date button with Hint. Enter in a
    // field whose EnterIsOk is set acts as Ok, elsewhere it goes to the next field.
    QWidget* AddField(const QString& name, const QString& label, const QString& text,
                      bool enterIsOk, std::function<QString()> dateName = {},
                      const QString& dateHint = QString());
    // An editable combo box over Items (sorted), starting on Text.
    QComboBox* AddComboField(const QString& name, const QString& label, const QStringList& items,
                             const QString& text, bool enterIsOk,
                             std::function<QString()> dateName = {},
                             const QString& dateHint = QString());

    // The panel choosing a file that starts the note of NoteField (Pan_Note), below the
    // fields. Scripted, a line after the fields' lines names that file.
    TNoteSourcePanel* AddSourcePanel(QWidget* noteField);
    // The chosen file; empty without a panel or when none is chosen.
    QString SourceFile() const;

    // The cleaned texts of the fields, in order.
    QStringList Names() const;
    void SetTexts(const QStringList& texts);
    bool NamesOk() const;
    void Nbt_OkClick();

    // Shows the dialog modally (or answers it from the script); true when confirmed.
    bool Run();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QVBoxLayout* column_;
    QGridLayout* grid_;
    TNoteSourcePanel* source_ = nullptr;
    QList<QWidget*> fields_;
    TNamesRule rule_;

    void addRow(QWidget* field, const QString& label, bool enterIsOk,
                std::function<QString()> dateName, const QString& dateHint);
    void Tmr_OkTimer();
    bool scriptedAnswer();
};
