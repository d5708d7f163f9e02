/*
 * Support for the benchmarks. It generates a base by running the Python generator with python3,
 * and chooses between a base named in the environment and a generated one. It also lists and reads
 * note files, measures CPU time, and escapes words the way the notes store them.
 */
#include "GeneratedBase.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include <cstdio>

namespace PlumoBench {

bool GenerateBase(const QString& dir, int notes, const QString& notebook) {
    // PLUMO_GEN_BASE is a macro, so the script path is fixed at build time; the arguments go as
    // script, note count, folder, then the optional notebook.
    QStringList args{QStringLiteral(PLUMO_GEN_BASE), QString::number(notes), dir};
    if (!notebook.isEmpty()) args << notebook;
    // QProcess::execute waits for the child to finish and returns its exit code, -2 when it cannot
    // start and -1 when it crashed, so only 0 counts as success.
    return QProcess::execute(QStringLiteral("python3"), args) == 0;
}

QString BaseFromEnvOrGenerated(const char* envVar, int notes,
                               std::unique_ptr<QTemporaryDir>& holder) {
    const QString given = qEnvironmentVariable(envVar);
    // A set variable is returned unchecked, and nothing is generated.
    if (!given.isEmpty()) return given;
    // The folder is removed when `holder` is reset or destroyed, so the caller keeps `holder` for
    // as long as it uses the path.
    holder = std::make_unique<QTemporaryDir>();
    std::fprintf(stderr, "generating %d notes in %s...\n", notes, qPrintable(holder->path()));
    return GenerateBase(holder->path(), notes) ? holder->path() : QString();
}

QStringList SortedRtfFiles(const QString& dir) {
    QStringList files;
    QDirIterator it(dir, {QStringLiteral("*.rtf")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

QByteArray ReadWholeFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

double CpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    // Seconds and microseconds are summed separately; 1 s 600000 µs user plus 0 s 500000 µs system
    // gives 1 + 1.1 = 2.1.
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

QString RtfStoredWord(const QString& word) {
    QString stored;
    // Only characters 0x80 to 0xFF are escaped as \' plus two lower-case hex digits, so é (0xE9)
    // gives \'e9; ASCII and anything above 0xFF stay as they are.
    for (const QChar c : word)
        stored += c.unicode() < 0x80 || c.unicode() > 0xFF
                      ? QString(c)
                      : QStringLiteral("\\'%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    return stored;
}

} // namespace PlumoBench
