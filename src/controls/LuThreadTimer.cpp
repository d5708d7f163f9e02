#include "LuThreadTimer.h"

class TLuTimerThread : public QThread {};

TLuThreadTimer::TLuThreadTimer(QObject* parent) : QObject(parent) {}
TLuThreadTimer::~TLuThreadTimer() = default;
void TLuThreadTimer::SetEnabled(bool enabled) {
    enabled_ = enabled;
}
void TLuThreadTimer::SetInterval(uint milliseconds) {
    interval_ = milliseconds;
}
void TLuThreadTimer::SetKeepAlive(bool keepAlive) {
    keepAlive_ = keepAlive;
}
void TLuThreadTimer::SetPriority(QThread::Priority priority) {
    priority_ = priority;
}
void TLuThreadTimer::SetOnTimer(TNotifyEvent handler) {
    onTimer_ = std::move(handler);
}
void TLuThreadTimer::SetExceptionReporter(std::function<void(const QString&)>) {}
bool TLuThreadTimer::event(QEvent* e) {
    return QObject::event(e);
}
void TLuThreadTimer::connectNotify(const QMetaMethod&) {}
void TLuThreadTimer::disconnectNotify(const QMetaMethod&) {}
bool TLuThreadTimer::isActive() const {
    return false;
}
void TLuThreadTimer::reevaluate() {}
void TLuThreadTimer::stopWorker() {}
void TLuThreadTimer::runTick() {}
