#pragma once
// The panel `Pan_Note` of the dialogs that create a note: a check box that chooses a file
// whose content starts the note, the chosen file's path, and a button that shows it. The
// folder of the last file chosen is kept in the settings (NewNote / InitialDir).
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTextDocument;
class QToolButton;

class TNoteSourcePanel : public QWidget {
    Q_OBJECT
public:
    // NoteField receives the file's name when it is blank, and loses it again when the box is
    // unchecked while it still holds it.
    TNoteSourcePanel(QWidget* parent, QLineEdit* noteField);

    QCheckBox* Chp_Load = nullptr;
    QLabel* Lab_Fil = nullptr;
    QToolButton* Nbt_Look = nullptr;

    // The chosen file; empty when the box is unchecked.
    QString SourceFile() const;
    // Takes File as if chosen in the file dialog (checks the box); false when it cannot be
    // read.
    bool Choose(const QString& file);
    void Clear();

private:
    QLineEdit* noteField_;
    QTextDocument* content_;
    QString file_;

    void Chp_LoadClick(bool checked);
    void Nbt_LookClick();
};
