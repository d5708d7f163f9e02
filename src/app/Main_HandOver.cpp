// A backup archive handed over by a later start of the program (a double click on a .hzp
// file while the window runs).
#include "Main_Frm.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace {
// How often a window that is not free is looked at again.
constexpr int WaitStepMs = 250;

// A restore must not start inside another dialog or a long operation: the archive waits.
void OfferWhenFree(const QPointer<TFrm_Main>& window, const QString& archive) {
    if (!window) return;
    if (window->Tag == 0 || window->Busy || QApplication::activeModalWidget()) {
        QTimer::singleShot(WaitStepMs, window,
                           [window, archive] { OfferWhenFree(window, archive); });
        return;
    }
    window->OfferRestoreOf(archive);
}
} // namespace

void TFrm_Main::OfferHandedArchive(const QString& archive) {
    ActivateFromOtherInstance();
    OfferWhenFree(this, archive);
}
