/*
 * Creates the Qt application, picks or generates a base, exports it as PLUMO_HOME, checks the
 * notebook folder, and only then hands the arguments to Google Benchmark.
 */
#include "BenchMain.h"

#include "GeneratedBase.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace PlumoBench {

int RunOnBase(int& argc, char** argv, const char* envVar, int notes, const QString& notebookName,
              const std::function<QString()>& notebookDir) {
    QCoreApplication app(argc, argv);
    std::unique_ptr<QTemporaryDir> generated;
    // `generated` owns any temporary base, so that base lasts until the benchmarks have run.
    const QString home = BaseFromEnvOrGenerated(envVar, notes, generated);
    if (home.isEmpty()) return 1;
    qputenv("PLUMO_HOME", QFile::encodeName(home));
    // notebookDir() is called after PLUMO_HOME is set, so it can build its path from the chosen
    // base.
    if (!QFileInfo(notebookDir()).isDir()) {
        std::fprintf(stderr, "no notebook %s in %s\n", qPrintable(notebookName), qPrintable(home));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace PlumoBench
