#include "LuThreadTimer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEvent>
#include <QMetaMethod>
#include <QMutex>
#include <QPointer>
#include <QWaitCondition>
#include <exception>

// State shared by a timer and its worker; guarded by Mutex. Written by the timer's thread,
// read by the worker, except TickDone which the timer's thread sets when a tick has run.
struct TLuTimerShared {
    QMutex Mutex;
    QWaitCondition Wake;
    uint Interval = 0;
    bool Terminated = false;
    bool Paused = false;
    bool PausedDuringTick = false;
    bool TickDone = true;
};

namespace {

const QEvent::Type kTickEvent = QEvent::Type(QEvent::registerEventType());

// One tick handed from a worker to the timer's thread.
class TLuTickEvent : public QEvent {
public:
    explicit TLuTickEvent(std::shared_ptr<TLuTimerShared> shared)
        : QEvent(kTickEvent), Shared(std::move(shared)) {}
    std::shared_ptr<TLuTimerShared> Shared;
};

std::function<void(const QString&)>& ExceptionReporter() {
    static std::function<void(const QString&)> reporter;
    return reporter;
}

void ReportException(const QString& message) {
    if (ExceptionReporter())
        ExceptionReporter()(message);
    else
        qWarning("TLuThreadTimer: the timer handler threw an exception: %s", qPrintable(message));
}

} // namespace

// The worker: it only waits (on a wait condition with a time-out, never polling), measures
// the time a tick took, and waits for each tick to have run on the timer's thread. It never
// blocks on that thread unconditionally: a stop request wakes it from every wait, so the
// timer can always join it, even from inside a tick.
class TLuTimerThread : public QThread {
public:
    TLuTimerThread(QObject* owner, std::shared_ptr<TLuTimerShared> shared)
        : Shared(std::move(shared)), owner_(owner) {}

    const std::shared_ptr<TLuTimerShared> Shared;

protected:
    void run() override {
        TLuTimerShared& s = *Shared;
        QMutexLocker lock(&s.Mutex);
        qint64 wait = s.Interval;
        for (;;) {
            if (s.Paused) {
                while (s.Paused && !s.Terminated)
                    s.Wake.wait(&s.Mutex);
                wait = s.Interval; // a resumed timer starts its period from zero
            }
            if (s.Terminated) return;

            const QDeadlineTimer deadline(wait);
            while (!s.Terminated && !s.Paused && !deadline.hasExpired())
                s.Wake.wait(&s.Mutex, deadline);
            if (s.Terminated) return;
            if (s.Paused) continue;

            s.PausedDuringTick = false;
            s.TickDone = false;
            QElapsedTimer clock;
            clock.start();
            QCoreApplication::postEvent(owner_, new TLuTickEvent(Shared));
            while (!s.TickDone && !s.Terminated)
                s.Wake.wait(&s.Mutex);
            if (s.Terminated) return;

            const qint64 elapsed = s.PausedDuringTick ? 0 : clock.elapsed();
            wait = elapsed >= qint64(s.Interval) ? 0 : qint64(s.Interval) - elapsed;
        }
    }

private:
    // Valid for the worker's whole life: the timer joins its worker before it goes away.
    QObject* const owner_;
};

TLuThreadTimer::TLuThreadTimer(QObject* parent) : QObject(parent) {}

TLuThreadTimer::~TLuThreadTimer() {
    destroying_ = true;
    stopWorker();
}

void TLuThreadTimer::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    reevaluate();
}

void TLuThreadTimer::SetInterval(uint milliseconds) {
    if (interval_ == milliseconds) return;
    interval_ = milliseconds;
    reevaluate();
}

void TLuThreadTimer::SetKeepAlive(bool keepAlive) {
    if (keepAlive_ == keepAlive) return;
    keepAlive_ = keepAlive;
    reevaluate();
}

void TLuThreadTimer::SetPriority(QThread::Priority priority) {
    if (priority_ == priority) return;
    priority_ = priority;
    if (worker_ && worker_->isRunning()) worker_->setPriority(priority);
}

void TLuThreadTimer::SetOnTimer(TNotifyEvent handler) {
    if (!onTimer_ && !handler) return;
    onTimer_ = std::move(handler);
    reevaluate();
}

void TLuThreadTimer::SetExceptionReporter(std::function<void(const QString&)> reporter) {
    ExceptionReporter() = std::move(reporter);
}

bool TLuThreadTimer::isActive() const {
    const bool handler =
        onTimer_ || isSignalConnected(QMetaMethod::fromSignal(&TLuThreadTimer::timeout));
    return enabled_ && interval_ != 0 && handler;
}

void TLuThreadTimer::reevaluate() {
    if (destroying_) return;
    if (!keepAlive_) stopWorker();
    const bool active = isActive();
    if (worker_) {
        TLuTimerShared& s = *worker_->Shared;
        {
            QMutexLocker lock(&s.Mutex);
            s.Interval = interval_;
            if (!active && !s.TickDone) s.PausedDuringTick = true;
            s.Paused = !active;
        }
        s.Wake.wakeAll();
        return;
    }
    if (!active) return;
    auto shared = std::make_shared<TLuTimerShared>();
    shared->Interval = interval_;
    worker_ = std::make_unique<TLuTimerThread>(this, shared);
    worker_->setObjectName(QStringLiteral("TLuThreadTimer ") + objectName());
    worker_->start(priority_);
}

void TLuThreadTimer::stopWorker() {
    if (!worker_) return;
    TLuTimerShared& s = *worker_->Shared;
    {
        QMutexLocker lock(&s.Mutex);
        s.Terminated = true;
    }
    s.Wake.wakeAll();
    worker_->wait();
    worker_.reset();
}

bool TLuThreadTimer::event(QEvent* e) {
    if (e->type() != kTickEvent) return QObject::event(e);
    // The tick may destroy this timer: only the shared state is used after it.
    const std::shared_ptr<TLuTimerShared> shared = static_cast<TLuTickEvent*>(e)->Shared;
    bool current;
    {
        QMutexLocker lock(&shared->Mutex);
        current = !shared->Terminated && !shared->Paused;
    }
    if (current) runTick();
    {
        QMutexLocker lock(&shared->Mutex);
        shared->TickDone = true;
    }
    shared->Wake.wakeAll();
    return true;
}

void TLuThreadTimer::runTick() {
    QPointer<TLuThreadTimer> self(this);
    try {
        emit timeout();
        if (!self || !onTimer_) return;
        // A copy: the handler may replace itself.
        const TNotifyEvent handler = onTimer_;
        handler(this);
    } catch (const std::exception& ex) {
        ReportException(QString::fromLocal8Bit(ex.what()));
    } catch (...) {
        ReportException(QString());
    }
}
