#pragma once
// TFrm_Postit, the post-it: one persistent rich-text scratch note in a small always-on-top
// window, kept in "Postit.rtf" of the Datas folder. Closing, Escape and minimising only hide
// it; the text is written back whenever it is hidden after a change, and by the owner when
// the program ends (Save).
#include <QWidget>
#include <functional>

class QPushButton;
class QTextDocument;
class TNoteEditor;
class TRtfEditFunctions;

class TFrm_Postit : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMinWidth = 380;
    static constexpr int kMinHeight = 260;

    // Owner: the main window. The editor is loaded from the file when it exists.
    explicit TFrm_Postit(QWidget* owner = nullptr);

    // DatasDir + "Postit.rtf".
    static QString FileName();

    // Inserts plain text into the note being edited; false when no note takes it. Unset:
    // "Copier vers..." does nothing.
    std::function<bool(const QString& text)> InsertIntoNote;

    TNoteEditor* Chp_Postit = nullptr;
    QPushButton* Nbt_ToNote = nullptr;
    QPushButton* Nbt_Exit = nullptr;
    // The note's editing keys and its context menu Pop_RTf.
    TRtfEditFunctions* RtfEdit = nullptr;

    // Writes the post-it when it was changed; true when nothing needed writing or the write
    // succeeded. On failure the text stays and stays marked modified.
    [[nodiscard]] bool Save();
    // The content replaced by, or followed by, the whole of Doc; the post-it counts as
    // modified.
    void ReplaceWith(const QTextDocument& doc);
    void Append(const QTextDocument& doc);
    // Shows the window (if hidden) on top of the others.
    void ShowPostit();

    void Nbt_ToNoteClick();
    // Escape, "Fermer", the close box, minimising: hides and writes a change, saying so in
    // French when the write fails.
    void Nbt_ExitClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
