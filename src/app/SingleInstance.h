#pragma once
// One running instance per user: the first instance listens on a local socket named for the
// user; a later start connects to it, asks it to come forward and ends. Two starts at the same
// moment may both find no instance and both run. Where several instances are allowed, each
// later one listens beside the first on a name of its own, so that every running instance
// can be asked which notebook it has open.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QLocalServer;

// The socket's name: a path in the user's runtime folder (XDG_RUNTIME_DIR) on Linux, else a
// name made of the user's name.
QString InstanceServerName();
// The name of a later instance running beside the first: the first's name, '-', its process id.
QString InstanceServerName(qint64 pid);
// The names of every running instance's socket: the first's, then those of the instances
// beside it as they are now (on Windows the first's only). A name left by an instance that
// crashed refuses the connection at once.
QStringList RunningInstanceNames();

// Asks a running instance to come forward; true when one took the message.
bool ActivateRunningInstance(int timeoutMs = 1000);

// Hands a backup archive to a running instance, which comes forward and offers it for
// restore; true when one took the message. The path is made absolute here: the running
// instance has its own working folder.
bool HandArchiveToRunningInstance(const QString& archive, int timeoutMs = 1000);

// The folders of the notebooks open in the running instances' windows, of those that answer
// within the time (each); none when no notebook is open.
QStringList RunningInstanceNotebooks(int timeoutMs = 1000);

// The running instance's side.
class TInstanceServer : public QObject {
    Q_OBJECT
public:
    explicit TInstanceServer(QObject* parent = nullptr);
    ~TInstanceServer() override;

    // Starts listening; a socket left by an instance that ended without closing it is
    // replaced. False when the name is taken by a live instance or cannot be used.
    bool Listen();
    // Starts listening on this process's name beside the first instance's
    // (InstanceServerName(pid)); asked for its open notebook as the first is.
    bool ListenBeside();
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
    bool listenOn(const QString& name);
    void accept();
};
