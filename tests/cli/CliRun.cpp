#include "CliRun.h"

#include <QProcess>

CliRun RunCli(const TestHome& home, const QStringList& args, const QByteArray& input,
              const QProcessEnvironment& env) {
    QProcess cli;
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(PLUMO_CLI),
              QStringList{QStringLiteral("--home"), home.programDir()} + args);
    if (!cli.waitForStarted(10000)) return {};
    cli.write(input);
    cli.closeWriteChannel();
    if (!cli.waitForFinished(120000)) return {};
    const bool normal = cli.exitStatus() == QProcess::NormalExit;
    return {normal ? cli.exitCode() : -1, !normal, QString::fromUtf8(cli.readAllStandardOutput()),
            QString::fromUtf8(cli.readAllStandardError())};
}
