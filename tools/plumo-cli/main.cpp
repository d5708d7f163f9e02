// plumo-cli: the command-line companion of Plumo, offering the program's logic for
// scripting, checks and benchmarks. Usage: plumo-cli [--home DIR] COMMAND ARGS...
#include "CliRegistry.h"

#include <QDir>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>

// Function-local statics are built on first use, so objects initialized statically in other files
// can reach them whatever the order of initialization.
std::vector<CliCommand>& CliCommands() {
    static std::vector<CliCommand> commands;
    return commands;
}

QTextStream& CliOut() {
    static QTextStream s(stdout);
    return s;
}

QTextStream& CliErr() {
    static QTextStream s(stderr);
    return s;
}

// Standard output is flushed first so that anything already printed appears before the error
// message. The code is returned so callers can write "return CliFail(...)".
int CliFail(const QString& message, int code) {
    CliOut().flush();
    CliErr() << "plumo-cli: " << message << Qt::endl;
    return code;
}

// Only the first occurrence is taken. For example, ["a","--mask","*.txt","b"] gives "*.txt" and
// leaves ["a","b"]. A name that is the last argument has no value, so the call returns false and
// leaves the arguments unchanged.
bool CliTakeOption(QStringList& args, const QString& name, QString& value) {
    const qsizetype i = args.indexOf(name);
    if (i < 0 || i + 1 >= args.size()) return false;
    value = args[i + 1];
    args.remove(i, 2);
    return true;
}

bool CliTakeFlag(QStringList& args, const QString& name) {
    // Every occurrence of the flag is removed, so a repeated flag still counts once.
    return args.removeAll(name) > 0;
}

namespace {
int printHelp(QTextStream& out) {
    out << "Utilisation : plumo-cli [--home DOSSIER] COMMANDE ARGUMENTS...\n"
           "       plumo-cli --version\n\nCommandes :\n";
    // The sort works on a copy, so the registration order of the shared list is kept.
    auto commands = CliCommands();
    std::sort(commands.begin(), commands.end(),
              [](const CliCommand& a, const CliCommand& b) { return a.name < b.name; });
    for (const CliCommand& c : commands)
        out << "  " << c.name << ' ' << c.usage << "\n      " << c.summary << '\n';
    out.flush();
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    // Rich-text work needs a GUI application object, never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Plumo"));

    QStringList args = QCoreApplication::arguments().mid(1);
    QString home;
    // --home is searched for in the whole argument list, including after the command name. It is
    // therefore consumed here and never reaches a command.
    if (CliTakeOption(args, QStringLiteral("--home"), home))
        qputenv("PLUMO_HOME", QFile::encodeName(QDir(home).absolutePath()));

    if (!args.isEmpty() && args.first() == QLatin1String("--version")) {
        CliOut() << "plumo-cli " << PLUMO_VERSION << Qt::endl;
        return 0;
    }
    // With no arguments, help goes to standard error and the exit code is 2. An explicit help
    // request prints to standard output and exits with 0.
    if (args.isEmpty() || args.first() == QLatin1String("help") ||
        args.first() == QLatin1String("--help"))
        return printHelp(args.isEmpty() ? CliErr() : CliOut()) + (args.isEmpty() ? 2 : 0);

    const QString name = args.takeFirst();
    // The first registered command with a matching name runs. If RefuseWhileOpenInWindow returns a
    // nonzero code, that code is returned instead and the command does not run.
    for (const CliCommand& c : CliCommands()) {
        if (c.name != name) continue;
        if (const int refused = RefuseWhileOpenInWindow(name, args)) return refused;
        const int code = c.run(args);
        CliOut().flush();
        CliErr().flush();
        return code;
    }
    // An unknown command exits with code 2, the same as other usage errors.
    return CliFail(QStringLiteral("commande inconnue « %1 » (plumo-cli help)").arg(name), 2);
}
