/*
 * Sleeps on the calling thread in slices of at most kSlice ms, running pending events around each
 * slice when asked; KeepShown uses it to hold a quick window one second longer.
 */
#include "Pause.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>

namespace {
constexpr int kSlice = 50;

void ProcessPending(bool processMessages) {
    if (processMessages && QCoreApplication::instance()) QCoreApplication::processEvents();
}
} // namespace

void PauseLu(int milliseconds, bool processMessages) {
    const int slice = milliseconds < kSlice ? milliseconds : kSlice;
    // A zero or negative wait returns at once without processing events.
    for (int left = milliseconds; left > 0; left -= slice) {
        ProcessPending(processMessages);
        QThread::msleep(ulong(slice));
        ProcessPending(processMessages);
    }
}

void KeepShown(const QDateTime& start, int seconds) {
    if (start.secsTo(QDateTime::currentDateTime()) < seconds) PauseLu(1000);
}
