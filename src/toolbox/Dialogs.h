#pragma once
// Modal message, confirmation and choice dialogs. Every dialog goes through the scripted
// responder (DialogResponder.h). Owner is the calling window (or a control in it); Left
// and Top place the dialog (see PlaceDialog: both 0 centres it over the owner).
#include "DialogTypes.h"

#include <QString>

class QWidget;

// A message with a button set. DefaultResult is the modal result (mrOk ... mrYesToAll)
// that Enter and Space give. AnyKeyCloses: any key closes with OK, and TimeoutSeconds
// above 0 closes the dialog by itself after that many seconds (+ 300 ms). EscapeCancels:
// Escape clicks Cancel, else No, else OK. Returns a TDlgResult.
int MessageDlgLu(QWidget* owner, const QString& text, int kind, TMsgDlgButtons buttons,
                 int defaultResult, int left = 0, int top = 0, bool anyKeyCloses = false,
                 int timeoutSeconds = 0, bool escapeCancels = true);
// Information with OK; any key closes it.
void ShowMessageKey(QWidget* owner, const QString& text, int left = 0, int top = 0);
// As ShowMessageKey, closing by itself after Seconds when Seconds is above 0.
void ShowMessageTimed(QWidget* owner, const QString& text, int seconds, int left = 0, int top = 0);
// A Yes/No question; true for Yes. DefaultResult is mrYes or mrNo.
bool ConfirmDlg(QWidget* owner, const QString& text, int left = 0, int top = 0,
                int defaultResult = mrYes, bool escapeCancels = true);
// Warns that the settings file could not be written, naming it.
void WarnSettingsNotWritten(QWidget* owner);
// Warns when Written is false; returns Written.
bool CheckSettingsWritten(QWidget* owner, bool written);

// One button per caption of the comma-separated list, left to right; the button at
// position p of n returns n - 1 - p. DefaultResult is returned when the window closes
// without a button, and its button is the Escape button. ButtonWidth in dialog units (0 or
// less: from the widest caption). The message is left-aligned.
int ChoiceDlg(QWidget* owner, const QString& text, int kind, const QString& captions,
              int defaultResult, int left = 0, int top = 0, int buttonWidth = 0);
