#pragma once
// A timer whose period is measured by a worker thread of its own, so it keeps time while the
// user-interface thread is busy; each tick runs on the thread that owns the timer (the
// user-interface thread), and the worker waits until it has run, so ticks never pile up.
//
// The timer runs while Enabled is true, Interval is not 0 and a handler is set (OnTimer, or a
// connection to timeout() made before the timer is switched on). Changing Enabled, Interval,
// KeepAlive or the handler re-evaluates it: without KeepAlive the period starts again from zero;
// with KeepAlive the worker is kept (paused while the timer is off) and takes a new interval from
// its next wait on. Setting a property to its current value changes nothing. A handler that
// switches its own timer off gets no further tick. An exception thrown by the handler is reported
// (TLuThreadTimer::SetExceptionReporter, qWarning by default) and the ticks go on.
#include <QObject>
#include <QThread>
#include <functional>
#include <memory>

class TLuTimerThread;
struct TLuTimerShared;

class TLuThreadTimer : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(uint Interval READ Interval WRITE SetInterval)
    Q_PROPERTY(bool KeepAlive READ KeepAlive WRITE SetKeepAlive)

public:
    using TNotifyEvent = std::function<void(TLuThreadTimer* sender)>;

    explicit TLuThreadTimer(QObject* parent = nullptr);
    ~TLuThreadTimer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Milliseconds; 0 means the timer never fires. Initially 1000.
    uint Interval() const { return interval_; }
    void SetInterval(uint milliseconds);
    bool KeepAlive() const { return keepAlive_; }
    void SetKeepAlive(bool keepAlive);
    // Priority of the worker thread; applied at once to a running worker.
    QThread::Priority Priority() const { return priority_; }
    void SetPriority(QThread::Priority priority);
    const TNotifyEvent& OnTimer() const { return onTimer_; }
    // Setting a handler (or clearing it) re-evaluates the timer.
    void SetOnTimer(TNotifyEvent handler);

    // A worker thread exists (running or, with KeepAlive, paused).
    bool HasWorker() const { return worker_ != nullptr; }

    // Receives the description of an exception thrown by a handler; an empty function
    // restores the default (qWarning).
    static void SetExceptionReporter(std::function<void(const QString& message)> reporter);

signals:
    // Emitted at every tick, before OnTimer is called.
    void timeout();

protected:
    bool event(QEvent* e) override;

private:
    bool enabled_ = false;
    uint interval_ = 1000;
    bool keepAlive_ = false;
    QThread::Priority priority_ = QThread::NormalPriority;
    TNotifyEvent onTimer_;
    bool destroying_ = false;
    std::unique_ptr<TLuTimerThread> worker_;

    bool isActive() const;
    void reevaluate();
    void stopWorker();
    void runTick();
};
