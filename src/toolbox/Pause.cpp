#include "Pause.h"

#include <QThread>

void PauseLu(int milliseconds, bool) {
    if (milliseconds > 0) QThread::msleep(ulong(milliseconds));
}
