#include "OkDialogRun.h"

#include "DialogResponder.h"
#include "DialogTypes.h"
#include "LuThreadTimer.h"
#include "MessageForm_Frm.h"
#include "WindowUtils.h"

#include <QDialog>

TLuThreadTimer* NewOkTimer(QObject* owner, int interval, std::function<void()> tick) {
    auto* timer = new TLuThreadTimer(owner);
    timer->setObjectName(QStringLiteral("Tmr_Ok"));
    timer->SetInterval(uint(interval));
    timer->SetOnTimer([tick = std::move(tick)](TLuThreadTimer*) { tick(); });
    return timer;
}

bool RunOkDialog(QDialog& dialog, QWidget* owner, const QString& text, const QStringList& buttons,
                 const std::function<bool()>& scripted,
                 const std::function<QString()>& textResult) {
    TDialogResponder& responder = TDialogResponder::Instance();
    TShownDialog shown;
    shown.Kind = dialog.objectName();
    shown.Title = dialog.windowTitle();
    shown.Text = text;
    shown.Buttons = buttons;
    shown.DefaultResult = mrOk;
    bool accepted = false;
    if (responder.Intercept(shown)) {
        accepted = scripted();
        // Unless a question asked meanwhile holds its own result.
        if (responder.Last().Kind == dialog.objectName())
            responder.SetResult(accepted ? mrOk : mrCancel, textResult());
    } else {
        PlaceDialog(&dialog, owner, 0, 0);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (owner) BringToFrontByHandle(owner);
    return accepted;
}
