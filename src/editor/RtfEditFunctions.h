#pragma once
// The rich-text editing functions every editor of the program offers, the note's and the
// post-it's alike: the Ctrl keys of the editor and its context menu Pop_RTf.
//
//     RtfEdit = new TRtfEditFunctions(Chp_Rtf, rruler1, this);
//     RtfEdit->Gate = [this] { return Tag != 0; };      // nothing runs while the window works
//     RtfEdit->KeyDown = [this](QKeyEvent* e) { return Chp_RtfKeyDown(e); };  // optional
//     RtfEdit->Run(TRtfCommand::Bold);                  // the bar's button
//
// Without a KeyDown of its own, Ctrl + a key of the table runs its command. The context menu
// opens on a right click, its items enabled as the text allows.
#include <QObject>
#include <QPoint>
#include <functional>

class QAction;
class QKeyEvent;
class QMenu;
class QWidget;
class TNoteEditor;
class TrRuler;

enum class TRtfCommand {
    None,
    Unindent,         // Ctrl+Delete: the selected paragraphs without indentation
    Bold,             // Ctrl+B
    Italic,           // Ctrl+I
    Underline,        // Ctrl+S
    StrikeOut,        // Ctrl+W
    RightIndentReset, // Ctrl+D: the whole text's right indent back to 0
    CapWords,         // Ctrl+F: first letter of every word in capitals
    BulletBreak,      // Ctrl+K: a line under the bullet's text, without bullet
    Lower,            // Ctrl+L
    Upper,            // Ctrl+M
    Bullet,           // Ctrl+Q, Ctrl+O (the bullet button's hint names it)
    Collapse,         // Ctrl+R: the selection collapses to the caret
    ResetStyle,       // Ctrl+U: no bold, italic, underline or strike-out
    ClearLine,        // Ctrl+Y: the text of the caret's line erased
    AutoIndent,       // the automatic indentation on or off
    InsertObject,     // a link to a file the user chooses
    Cut,
    Copy,
    Paste
};

// The command of Ctrl + Key; None for any other key (Ctrl+A, C, V, X, Z keep the editor's
// own meaning).
TRtfCommand RtfCtrlKeyCommand(int key);

class TRtfEditFunctions : public QObject {
public:
    // Ruler: the ruler over Edit that shows and sets its paragraph indents; without one a
    // hidden ruler does the indent work. The menu belongs to Owner, which also owns the
    // file dialog of InsertObject.
    TRtfEditFunctions(TNoteEditor* edit, TrRuler* ruler, QWidget* owner);

    QMenu* Pop_RTf = nullptr;
    QAction* Dxb_RtfCut = nullptr;
    QAction* Dxb_RtfCopy = nullptr;
    QAction* Dxb_RtfPaste = nullptr;
    QAction* Dxb_RtfClearLine = nullptr;
    QAction* Dxb_RtfResetStyle = nullptr;
    QAction* Dxb_RtfInd = nullptr;
    QAction* Dxb_RtfRCPuce = nullptr;
    QAction* Dxb_RtfInsObj = nullptr;

    // When set, commands, keys and the menu act only while it says yes.
    std::function<bool()> Gate;
    // The editor's key presses, first; true when the key was used. Unset: the Ctrl keys.
    std::function<bool(QKeyEvent* event)> KeyDown;

    void Run(TRtfCommand command);
    // Ctrl + a key of the table runs its command; true when it was one.
    bool RunCtrlKey(QKeyEvent* event);
    // The context menu at Pos of the editor's viewport.
    void Popup(const QPoint& pos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool open() const { return !Gate || Gate(); }

    TNoteEditor* edit_;
    TrRuler* ruler_;
    QWidget* owner_;
};
