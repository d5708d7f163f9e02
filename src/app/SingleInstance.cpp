#include "SingleInstance.h"

#include "App_Texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

QString InstanceServerName() {
#ifdef Q_OS_WIN
    const QString user = qEnvironmentVariable("USERNAME");
    return QStringLiteral("Plumo-") + user;
#else
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists())
        return QDir(runtime).filePath(QStringLiteral("Plumo.instance"));
    return QDir(QDir::tempPath())
        .filePath(QStringLiteral("Plumo-%1.instance").arg(qEnvironmentVariable("USER")));
#endif
}

QString InstanceServerName(qint64 pid) {
    return InstanceServerName() + u'-' + QString::number(pid);
}

QStringList RunningInstanceNames() {
    QStringList names{InstanceServerName()};
#ifndef Q_OS_WIN
    // The sockets are the list: each is made aside and renamed into place once it listens,
    // and goes when its instance closes it.
    const QFileInfo first(names.first());
    const QString prefix = first.fileName() + u'-';
    const QDir dir = first.absoluteDir();
    for (const QString& entry : dir.entryList({prefix + u'*'}, QDir::System | QDir::Files)) {
        bool isPid = false;
        entry.mid(prefix.size()).toLongLong(&isPid);
        if (isPid) names.append(dir.filePath(entry));
    }
#endif
    return names;
}

namespace {
// Sends one line that asks for no answer.
bool SendLine(const QByteArray& line, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(InstanceServerName());
    if (!socket.waitForConnected(timeoutMs)) return false;
    socket.write(line + '\n');
    const bool sent = socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(timeoutMs);
    return sent;
}
} // namespace

bool ActivateRunningInstance(int timeoutMs) {
    return SendLine(AppTexts::MessageActivate, timeoutMs);
}

bool HandArchiveToRunningInstance(const QString& archive, int timeoutMs) {
    // Percent-encoded: a file name may hold a line break, which would cut the message.
    const QByteArray path = QFileInfo(archive).absoluteFilePath().toUtf8().toPercentEncoding();
    return SendLine(QByteArray(AppTexts::MessageRestore) + ' ' + path, timeoutMs);
}

namespace {
QString OpenNotebookOf(const QString& server, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(server);
    if (!socket.waitForConnected(timeoutMs)) return QString();
    socket.write(AppTexts::MessageOpenNotebook);
    socket.write("\n");
    if (!socket.waitForBytesWritten(timeoutMs)) return QString();
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(timeoutMs)) return QString();
    QByteArray line = socket.readLine();
    line.chop(1);
    return QString::fromUtf8(line);
}
} // namespace

QStringList RunningInstanceNotebooks(int timeoutMs) {
    QStringList open;
    for (const QString& server : RunningInstanceNames())
        if (const QString dir = OpenNotebookOf(server, timeoutMs); !dir.isEmpty()) open.append(dir);
    return open;
}

TInstanceServer::TInstanceServer(QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)) {
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &TInstanceServer::accept);
}

TInstanceServer::~TInstanceServer() {
    server_->close();
}

bool TInstanceServer::Listen() {
    return listenOn(InstanceServerName());
}

bool TInstanceServer::ListenBeside() {
    return listenOn(InstanceServerName(QCoreApplication::applicationPid()));
}

bool TInstanceServer::listenOn(const QString& name) {
    // A live instance answers. Listening with access options would silently take its name
    // over (the socket is made aside and renamed over the old one), so it is asked first.
    QLocalSocket probe;
    probe.connectToServer(name);
    if (probe.waitForConnected(200)) return false;
    // A socket file without a listener is a leftover of an instance that crashed.
    QLocalServer::removeServer(name);
    return server_->listen(name);
}

bool TInstanceServer::IsListening() const {
    return server_->isListening();
}

void TInstanceServer::accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        const auto readLines = [this, socket] {
            while (socket->canReadLine()) {
                const QByteArray line = socket->readLine().trimmed();
                if (line == AppTexts::MessageActivate) emit ActivateRequested();
                if (line == AppTexts::MessageOpenNotebook)
                    socket->write((OpenNotebook ? OpenNotebook() : QString()).toUtf8() + '\n');
                const QByteArray restore = QByteArray(AppTexts::MessageRestore) + ' ';
                if (line.startsWith(restore))
                    emit RestoreRequested(QString::fromUtf8(
                        QByteArray::fromPercentEncoding(line.mid(restore.size()))));
            }
        };
        connect(socket, &QLocalSocket::readyRead, this, readLines);
        readLines(); // what arrived with the connection
    }
}
