#pragma once
// TFrm_NoteFind, the find and the find-and-replace windows of the shown note. One window
// for both, without the replace fields when it only finds. It stays open beside the note
// (F3 finds the next occurrence, Escape closes it) and matches as the search in notes does:
// letter case ignored unless asked, whole words on request.
//
//     Frm_NoteFind->Open(false); // "Rechercher dans la note"
//     Frm_NoteFind->Open(true);  // "Rechercher et remplacer"
#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
struct TSearchOptions;

class TFrm_NoteFind : public QDialog {
    Q_OBJECT
public:
    TFrm_NoteFind(QWidget* parent, QTextEdit* editor);

    // Shows the window in its find or its replace form, the expression field focused and
    // filled with the editor's selection when it holds one line.
    void Open(bool replace);
    bool ReplaceMode() const { return replace_; }

    // Selects the next occurrence after the selection, from the start again past the end;
    // false (and the user told) when there is none.
    bool FindNext();
    // Replaces the selection when it is an occurrence, then finds the next one.
    bool ReplaceOne();
    // Replaces every occurrence as one change; the number replaced (the user is told).
    int ReplaceAll();

    QLineEdit* Chp_Find = nullptr;
    QLabel* Lab_Replace = nullptr;
    QLineEdit* Chp_ReplaceBy = nullptr;
    QCheckBox* Chp_Casse = nullptr;
    QCheckBox* Chp_Mots = nullptr;
    QPushButton* Nbt_Next = nullptr;
    QPushButton* Nbt_ReplaceOne = nullptr;
    QPushButton* Nbt_ReplaceAll = nullptr;
    QPushButton* Nbt_Hide = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<QTextEdit> editor_;
    bool replace_ = false;

    TSearchOptions options() const;
    void notFound();
};
