#include "Dialogs.h"

#include "DialogResponder.h"
#include "MessageForm_Frm.h"
#include "Settings.h"
#include "TextUtils.h"
#include "ToolboxUi_Texts.h"
#include "ToolboxVars.h"
#include "WindowUtils.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace {

int OwnerHelpContext(QWidget* owner) {
    QWidget* control = owner;
    return owner ? HelpContextOf(control, 0) : ToolboxVars().DefaultHelpContext;
}

// Runs a built dialog modally and destroys it; the owner comes back to the front.
// Chosen receives the form's ChosenResult.
int RunModal(TMessageForm* form, QWidget* owner, int left, int top, int* chosen = nullptr) {
    SetHelpContext(form, OwnerHelpContext(owner));
    PlaceDialog(form, owner, left, top);
    QPointer<TMessageForm> guard(form);
    const int modal = form->exec();
    if (chosen && guard) *chosen = guard->ChosenResult;
    QCoreApplication::processEvents();
    delete guard.data();
    BringToFrontByHandle(owner);
    ToolboxVars().DlgTextAlignment = Qt::AlignHCenter;
    return modal;
}

void Complain(const QString& problem) {
    TDialogResponder::Instance().Complain(problem);
}

// The modal result a scripted answer gives in a message dialog.
int ScriptedMessageResult(const TDlgAnswer& answer, TMsgDlgButtons buttons, int defaultResult,
                          bool keyDialog, bool escapeCancels) {
    switch (answer.Kind) {
    case TAnswerKind::Default:
        return keyDialog ? mrOk : defaultResult;
    case TAnswerKind::Close:
        return mrNone;
    case TAnswerKind::Escape: {
        if (keyDialog) return mrOk;
        const int escape = MessageEscapeResult(buttons, escapeCancels);
        if (escape >= 0) return escape;
        Complain(QStringLiteral("Escape does nothing in this dialog"));
        return defaultResult;
    }
    case TAnswerKind::Result:
        for (int i = 0; i < MsgDlgButtonCount; ++i)
            if ((buttons & (1u << i)) && MessageButtonResult(i) == answer.Value &&
                answer.Value != mrNone)
                return answer.Value;
        if (answer.Value == defaultResult) return defaultResult; // the invisible buttons
        Complain(QStringLiteral("no button returns %1").arg(answer.Value));
        return defaultResult;
    case TAnswerKind::Click: {
        const QStringList captions = MessageButtonCaptions(buttons);
        int visible = 0;
        for (int i = 0; i < MsgDlgButtonCount; ++i) {
            if (!(buttons & (1u << i))) continue;
            if (captions[visible++] == answer.Text && MessageButtonResult(i) != mrNone)
                return MessageButtonResult(i);
        }
        Complain(QStringLiteral("no button \"%1\"").arg(answer.Text));
        return keyDialog ? mrOk : defaultResult;
    }
    case TAnswerKind::Text:
        Complain(QStringLiteral("a text answer for a button dialog"));
        return keyDialog ? mrOk : defaultResult;
    }
    return defaultResult;
}

int ScriptedChoiceResult(const TDlgAnswer& answer, const QStringList& captions, int defaultResult) {
    const int n = int(captions.size());
    const bool defaultHasButton = defaultResult >= 0 && defaultResult < n;
    switch (answer.Kind) {
    case TAnswerKind::Close:
        return defaultResult;
    case TAnswerKind::Default:
        // Enter clicks the button that has the focus: the default one, else the first.
        return defaultHasButton || n == 0 ? defaultResult : n - 1;
    case TAnswerKind::Escape:
        if (!defaultHasButton) Complain(QStringLiteral("Escape does nothing in this dialog"));
        return defaultResult;
    case TAnswerKind::Result:
        if (answer.Value >= 0 && answer.Value < n) return answer.Value;
        Complain(QStringLiteral("no button returns %1").arg(answer.Value));
        return defaultResult;
    case TAnswerKind::Click: {
        const qsizetype p = captions.indexOf(answer.Text);
        if (p >= 0) return n - 1 - int(p);
        Complain(QStringLiteral("no button \"%1\"").arg(answer.Text));
        return defaultResult;
    }
    case TAnswerKind::Text:
        Complain(QStringLiteral("a text answer for a choice dialog"));
        return defaultResult;
    }
    return defaultResult;
}

} // namespace

int MessageDlgLu(QWidget* owner, const QString& text, int kind, TMsgDlgButtons buttons,
                 int defaultResult, int left, int top, bool anyKeyCloses, int timeoutSeconds,
                 bool escapeCancels) {
    const bool timed = anyKeyCloses && timeoutSeconds > 0;
    const char16_t* keyword = !anyKeyCloses ? KindMessage : timed ? KindKeyTimed : KindKey;

    TDialogResponder& responder = TDialogResponder::Instance();
    TShownDialog shown;
    shown.Kind = QString::fromUtf16(keyword);
    shown.DlgKind = kind;
    shown.Title =
        anyKeyCloses ? QString::fromUtf16(ToolboxUiTexts::AnyKeyTitle) : DlgKindTitle(kind);
    shown.Text = text;
    shown.Buttons = MessageButtonCaptions(buttons);
    shown.DefaultResult = defaultResult;
    if (const auto answer = responder.Intercept(shown)) {
        const int modal =
            ScriptedMessageResult(*answer, buttons, defaultResult, anyKeyCloses, escapeCancels);
        const int result = TranslateModalResult(modal);
        responder.SetResult(result);
        ToolboxVars().DlgTextAlignment = Qt::AlignHCenter;
        return result;
    }

    TMessageForm* form =
        CreateMessageDialog(owner, text, kind, buttons, defaultResult, escapeCancels);
    if (anyKeyCloses) {
        form->Kind = shown.Kind;
        form->setWindowTitle(shown.Title);
        if (timed) {
            form->CloseTimer->setInterval(timeoutSeconds * 1000 + 300);
            form->CloseTimer->start();
        }
    }
    return TranslateModalResult(RunModal(form, owner, left, top));
}

void ShowMessageKey(QWidget* owner, const QString& text, int left, int top) {
    MessageDlgLu(owner, text, dkInformation, mbOK, mrOk, left, top, true, 0, true);
}

void ShowMessageTimed(QWidget* owner, const QString& text, int seconds, int left, int top) {
    MessageDlgLu(owner, text, dkInformation, mbOK, mrOk, left, top, true, seconds, true);
}

bool ConfirmDlg(QWidget* owner, const QString& text, int left, int top, int defaultResult,
                bool escapeCancels) {
    const int result = MessageDlgLu(owner, text, dkConfirmation, mbYes | mbNo, defaultResult, left,
                                    top, false, 0, escapeCancels);
    return result == drYes || result == drOk;
}

int ChoiceDlg(QWidget* owner, const QString& text, int kind, const QString& captions,
              int defaultResult, int left, int top, int buttonWidth) {
    SetDlgTextLeft(true);
    const QStringList list = SplitText(captions, u',');

    TDialogResponder& responder = TDialogResponder::Instance();
    TShownDialog shown;
    shown.Kind = QString::fromUtf16(KindChoice);
    shown.DlgKind = kind;
    shown.Title = DlgKindTitle(kind);
    shown.Text = text;
    shown.Buttons = list;
    shown.DefaultResult = defaultResult;
    if (const auto answer = responder.Intercept(shown)) {
        const int result = ScriptedChoiceResult(*answer, list, defaultResult);
        responder.SetResult(result);
        ToolboxVars().DlgTextAlignment = Qt::AlignHCenter;
        return result;
    }

    TMessageForm* form = CreateChoiceDialog(owner, text, kind, list, defaultResult, buttonWidth);
    int chosen = defaultResult;
    const int modal = RunModal(form, owner, left, top, &chosen);
    return modal == mrOk ? chosen : defaultResult;
}

void WarnSettingsNotWritten(QWidget* owner) {
    MessageDlgLu(owner,
                 FormatParams(QString::fromUtf16(ToolboxUiTexts::SettingsNotWritten),
                              QVariant(IniFileName())),
                 dkWarning, mbOK, mrOk);
}

bool CheckSettingsWritten(QWidget* owner, bool written) {
    if (!written) WarnSettingsNotWritten(owner);
    return written;
}
