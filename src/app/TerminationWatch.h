#pragma once
// SIGTERM, SIGHUP and SIGINT (a logout, a shutdown, Ctrl+C in a terminal) would end the
// process where it stands and lose the note being typed. The watch turns them into a Qt
// signal delivered by the event loop, so the program can end as when its window is closed.
#include <QObject>

class QSocketNotifier;

class TTerminationWatch : public QObject {
    Q_OBJECT
public:
    // Only one watch may exist at a time: it owns the process's handlers of those signals.
    explicit TTerminationWatch(QObject* parent = nullptr);
    ~TTerminationWatch() override;

    // False when the handlers could not be installed (the signals then keep their default).
    bool IsActive() const;

signals:
    void TerminationRequested(int signalNumber);

private:
    QSocketNotifier* notifier_ = nullptr;
};
