#pragma once
// TFrm_Clip, the clipboard history's window: the entries recorded since the start (newest
// first) in a drop-down list, the selected one's whole text, and the buttons that copy it
// back to the clipboard or into the note, clear the history, save it to or load it from the
// library. Always on top; closing only hides it while the history goes on recording.
#include "ClipboardHistory.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class TFrm_Clip : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinWidth = 540;
    static constexpr int kMinHeight = 340;
    // Longer captions are cut there and followed by "...".
    static constexpr int kListCaption = 75;

    // Owner: the main window. Created hidden, not recording.
    explicit TFrm_Clip(QWidget* owner = nullptr);

    TCustomClipboardHistory History;

    // Inserts plain text into the note being edited; false when no note takes it.
    std::function<bool(const QString& text)> InsertIntoNote;
    // Shows a long help text near the screen point At (F1); unset: no help.
    std::function<void(const QString& text, const QPoint& at)> ShowHelp;

    QWidget* Pan_Fd = nullptr; // background; its hint holds the short guide
    QLabel* Lab_Nbr = nullptr;
    QComboBox* Chp_Items = nullptr;
    QPlainTextEdit* Chp_Memo = nullptr;
    QToolButton* Nbt_Reinit = nullptr;
    QToolButton* Nbt_SaveHisto = nullptr;
    QToolButton* Nbt_LoadHisto = nullptr;
    QToolButton* Nbt_ToClip = nullptr;
    QPushButton* Nbt_ToNote = nullptr;
    QPushButton* Nbt_Exit = nullptr;

    // After every recording, load and reinitialisation: list, text, count and buttons.
    void RefreshList();
    // The entry chosen in the list is shown.
    void ShowEntry(int index);
    void Nbt_ReinitClick();
    void Nbt_ToClipClick();
    void Nbt_ToNoteClick();
    void Nbt_SaveHistoClick();
    void Nbt_LoadHistoClick();
    void Nbt_ExitClick() { hide(); }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createLayout();
};
