#pragma once
// One running instance per user: the first instance listens on a local socket named for the
// user; a later start connects to it, asks it to come forward and ends. Two starts at the same
// moment may both find no instance and both run.
#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;

// The socket's name: a path in the user's runtime folder (XDG_RUNTIME_DIR) on Linux, else a
// name made of the user's name.
QString InstanceServerName();

// Asks a running instance to come forward; true when one took the message.
bool ActivateRunningInstance(int timeoutMs = 1000);

// Hands a backup archive to a running instance, which comes forward and offers it for
// restore; true when one took the message. The path is made absolute here: the running
// instance has its own working folder.
bool HandArchiveToRunningInstance(const QString& archive, int timeoutMs = 1000);

// The folder of the notebook open in the running instance's window; empty when none is open
// or no instance answers within the time.
QString RunningInstanceNotebook(int timeoutMs = 1000);

// The running instance's side.
class TInstanceServer : public QObject {
    Q_OBJECT
public:
    explicit TInstanceServer(QObject* parent = nullptr);
    ~TInstanceServer() override;

    // Starts listening; a socket left by an instance that ended without closing it is
    // replaced. False when the name is taken by a live instance or cannot be used.
    bool Listen();
    bool IsListening() const;
    // What RunningInstanceNotebook asks: the open notebook's folder, empty when none.
    std::function<QString()> OpenNotebook;

signals:
    // A later start asked this instance to come forward.
    void ActivateRequested();
    // A later start was given this backup archive (an absolute path).
    void RestoreRequested(const QString& archive);

private:
    QLocalServer* server_;
    void accept();
};
