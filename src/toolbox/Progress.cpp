/*
 * Shows and closes two kinds of modeless window, the progress gauge and the work message, built by
 * CreateGaugeForm and CreateWorkMessageForm. Both Show functions hand the new form to
 * ShowModeless, which shuts off input to the owner, places and shows the form, describes it to
 * TDialogResponder and lets events run. GaugeProgress moves the bar and, on an escapable gauge,
 * asks whether to abandon when asked to or when Escape or the shared AbortRequested flag says so.
 * The Close functions go through CloseModeless, which deletes the form if it still lives and gives
 * the owner its input back.
 */
#include "Progress.h"

#include "DialogResponder.h"
#include "Dialogs.h"
#include "InputWatch.h"
#include "MessageForm_Frm.h"
#include "ToolboxUi_Texts.h"
#include "ToolboxVars.h"
#include "WindowUtils.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

namespace T = ToolboxUiTexts;

namespace {

// Shows a built modeless window over its owner, which takes no input until it closes.
void ShowModeless(TMessageForm* form, QWidget* owner, int left, int top) {
    QWidget* control = owner;
    SetHelpContext(form, HelpContextOf(control, 0));
    DisableKeepChildren(owner);
    PlaceDialog(form, owner, left, top);
    form->show();
    form->raise();

    TShownDialog shown;
    shown.Kind = form->Kind;
    shown.Title = form->windowTitle();
    if (auto* label = form->findChild<QLabel*>(QStringLiteral("Message")))
        shown.Text = label->text();
    // Only the escapable gauge has an abort button to report; the no-escape gauge and the work
    // message report none.
    if (form->Kind == QStringView(KindGauge))
        shown.Buttons << QString::fromUtf16(T::GaugeAbortButton);
    shown.Modal = false;
    TDialogResponder::Instance().Intercept(shown);
    // Lets the new window paint before the caller goes back to its work.
    QCoreApplication::processEvents();
}

void CloseModeless(QWidget* owner, TMessageForm* form) {
    // The form may already be gone, so a stale pointer is checked before it is deleted.
    if (TMessageForm::IsLive(form)) delete form;
    if (owner) {
        EnableControl(owner);
        BringToFrontByHandle(owner);
    }
    // The next dialog starts again from centred text.
    ToolboxVars().DlgTextAlignment = Qt::AlignHCenter;
}

} // namespace

TMessageForm* ShowGauge(QWidget* owner, const QString& text, bool escapable, const QString& caption,
                        int left, int top) {
    if (!owner) return nullptr;
    // A request left over from an earlier gauge must not abandon this one.
    ToolboxVars().AbortRequested = false;
    // With "Copie" and escapable the window shows "Copie", a blank line, the abort note and a
    // final line break; without escape, "Copie" and a line break.
    const QString full =
        escapable ? text + QStringLiteral("\n\n") + QString::fromUtf16(T::GaugeAbortNote) + u'\n'
                  : text + u'\n';
    TMessageForm* form = CreateGaugeForm(owner, full, escapable, caption);
    ShowModeless(form, owner, left, top);
    return form;
}

bool GaugeProgress(QWidget* owner, TMessageForm* gauge, int percent, bool askNow) {
    if (!TMessageForm::IsLive(gauge)) return false;
    const bool escapable = gauge->Kind == QStringView(KindGauge);
    // Kind tells the two gauges apart; a work message or any other form gives false.
    if (!escapable && gauge->Kind != QStringView(KindGaugeNoEscape)) return false;
    // 150 shows as 100, -5 as 0.
    gauge->ProgressBar->setValue(std::clamp(percent, 0, 100));
    if (!escapable) return true;

    TToolboxVars& vars = ToolboxVars();
    // The usual step: nothing asks to stop, so the work goes on without a question.
    if (!askNow && !KeyIsDown(Qt::Key_Escape) && !vars.AbortRequested) {
        vars.AbortRequested = false;
        return true;
    }
    // The gauge stays hidden while the question is asked.
    gauge->hide();
    const bool abandon =
        ConfirmDlg(owner, QString::fromUtf16(T::GaugeAbortQuestion), 0, 0, mrNo, false);
    // The question runs events, so the form may have been closed meanwhile; it is shown again only
    // when it still lives.
    if (!abandon && TMessageForm::IsLive(gauge)) {
        gauge->show();
        QCoreApplication::processEvents();
    }
    // Cleared whatever the answer, so the next step does not ask again.
    ToolboxVars().AbortRequested = false;
    return !abandon;
}

void CloseGauge(QWidget* owner, TMessageForm* gauge) {
    CloseModeless(owner, gauge);
    ToolboxVars().AbortRequested = false;
    QCoreApplication::processEvents();
}

TMessageForm* ShowWorkMessage(QWidget* owner, const QString& text, const QString& caption, int left,
                              int top, bool bold) {
    if (!owner) return nullptr;
    TMessageForm* form = CreateWorkMessageForm(owner, text, caption, bold);
    ShowModeless(form, owner, left, top);
    return form;
}

void CloseWorkMessage(QWidget* owner, TMessageForm* form) {
    CloseModeless(owner, form);
    QCoreApplication::processEvents();
}
