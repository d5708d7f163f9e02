#pragma once
// The command table of plumo-cli. Each Cmd_*.cpp file declares its commands with a
// static CliRegistrar; main() dispatches on the first argument.
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <vector>

struct CliCommand {
    QString name;
    QString usage; // arguments, shown by "plumo-cli help"
    QString summary;
    std::function<int(const QStringList& args)> run;
};

std::vector<CliCommand>& CliCommands();

struct CliRegistrar {
    explicit CliRegistrar(CliCommand command) { CliCommands().push_back(std::move(command)); }
};

// Standard streams in UTF-8.
QTextStream& CliOut();
QTextStream& CliErr();

// Prints "plumo-cli: <message>" on stderr and returns the exit code 1 (or Code).
int CliFail(const QString& message, int code = 1);

// Takes "--name VALUE" out of Args; returns true when present.
bool CliTakeOption(QStringList& args, const QString& name, QString& value);
// Takes the flag "--name" out of Args; returns true when present.
bool CliTakeFlag(QStringList& args, const QString& name);

// A command that changes a notebook the program's window has open is refused, naming the
// window, so that the window never writes over it; returns the exit code of the refusal, 0
// when the command may run.
int RefuseWhileOpenInWindow(const QString& command, const QStringList& args);
