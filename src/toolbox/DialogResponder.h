#pragma once
// Scripted answers for the program's dialogs, so that commands can be driven headless.
//
// While a script runs (Start ... Stop, or a TScriptedDialogs guard), no modal dialog window
// is shown: each dialog function records what it would show (kind, title, text, buttons,
// default) and takes the next queued answer. A dialog that finds the queue empty takes its
// default answer (as if Enter were pressed) and is marked Unanswered. An answer that does
// not fit the dialog (a caption it does not show, a text for a button dialog, Escape where
// Escape does nothing) is listed in Problems() and the default is taken instead. Modeless
// windows (progress window, work message) still show and are recorded too.
// Without a script every dialog shows for real and nothing is recorded.
//
// Dialog functions outside the toolbox take part the same way: they build a TShownDialog,
// call Intercept(), use the answer when there is one, and report their result with
// SetResult().
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

enum class TAnswerKind {
    Default, // Enter on the dialog's default (any key on a key dialog)
    Result,  // the button returning Value: a modal result (TModalResult) for message dialogs,
             // the choice number for ChoiceDlg
    Click,   // the button whose caption is Text
    Text,    // Text typed in the dialog's field, then confirmed
    Escape,  // the Escape key
    Close,   // the window's close box
};

struct TDlgAnswer {
    TAnswerKind Kind = TAnswerKind::Default;
    int Value = 0;
    QString Text;
};

struct TShownDialog {
    // "DLGMESS", "DLGKEY", "DLGKEYTEMPO", "DLGBTN", "DLGGAUGE", "DLGGAUGENOESC",
    // "DLGWORKMESS", or the class name of another dialog ("TFrm_CtrlMdp").
    QString Kind;
    int DlgKind = -1; // TDlgKind of the toolbox's dialogs, -1 for other dialogs
    QString Title;
    QString Text;
    QStringList Buttons; // captions of the visible buttons, left to right
    int DefaultResult = 0;
    bool Modal = true;
    // Filled by the responder and the dialog function:
    bool Unanswered = false; // the queue was empty, the default answer was taken
    TDlgAnswer Answer;       // the answer given to the dialog
    int Result = 0;          // what the dialog function returned
    QString TextResult;      // the text it returned (text dialogs)
};

class TDialogResponder {
public:
    static TDialogResponder& Instance();

    // Starting clears the queue, the record and the problems.
    void Start();
    void Stop();
    bool Active() const { return active_; }

    void Queue(const TDlgAnswer& answer);
    void QueueDefault() { Queue({TAnswerKind::Default, 0, {}}); }
    void QueueResult(int value) { Queue({TAnswerKind::Result, value, {}}); }
    void QueueClick(const QString& caption) { Queue({TAnswerKind::Click, 0, caption}); }
    void QueueText(const QString& text) { Queue({TAnswerKind::Text, 0, text}); }
    void QueueEscape() { Queue({TAnswerKind::Escape, 0, {}}); }
    void QueueClose() { Queue({TAnswerKind::Close, 0, {}}); }
    int Pending() const { return int(queue_.size()); }

    // Every dialog met since Start (or Clear), oldest first.
    const QList<TShownDialog>& Shown() const { return shown_; }
    // The last one; an empty record when none.
    TShownDialog Last() const;
    QStringList Problems() const { return problems_; }
    // Forgets the record, the problems and the queued answers; the script keeps running.
    void Clear();

    // For dialog functions. Not running: nullopt, show the real dialog (nothing recorded).
    // Running: records the dialog and returns its answer (Default when none is queued).
    // A modeless window is only recorded (its answer is Default).
    std::optional<TDlgAnswer> Intercept(const TShownDialog& shown);
    // The result of the dialog recorded last.
    void SetResult(int result, const QString& text = QString());
    // Notes an answer that does not fit the dialog recorded last.
    void Complain(const QString& problem);

private:
    bool active_ = false;
    QList<TDlgAnswer> queue_;
    QList<TShownDialog> shown_;
    QStringList problems_;
};

// For an Ok/cancel dialog: true when Answer confirms it (Default, a Text the caller has put
// in its field, a click on OkCaption, the result mrOk). A click on any caption but
// CancelCaption, or a result other than mrCancel, is noted as a problem and cancels.
bool AnswerConfirms(const TDlgAnswer& answer, const QString& okCaption,
                    const QString& cancelCaption);

// Runs a script for the lifetime of the object.
class TScriptedDialogs {
public:
    TScriptedDialogs() { TDialogResponder::Instance().Start(); }
    ~TScriptedDialogs() { TDialogResponder::Instance().Stop(); }
    TScriptedDialogs(const TScriptedDialogs&) = delete;
    TScriptedDialogs& operator=(const TScriptedDialogs&) = delete;
    TDialogResponder* operator->() const { return &TDialogResponder::Instance(); }
};
