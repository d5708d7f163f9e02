// Backup and restore of a generated base of 200 notebooks and 20,000 notes, each beside
// Info-ZIP on the same files in the same run: the base backup beside `zip -9 -r -q`, the
// restore (extraction over the existing base, as it was at the backup or with every file
// changed since, or the exact restore that swaps in a new base, then every notebook
// reconciled) beside `unzip -q -o` of the same archive over an existing copy. Each restore
// starts once the previous one's replaced files are removed; "cleanup_ms": how long that
// removal, in the background, went on after a restore had ended. Counters "x_zip" and "x_unzip":
// elapsed time per iteration over the baseline's; "_cpu": the same for processor time
// (user + system), which a busy machine disturbs less. "max_gap_ms": the longest time between
// two progress reports (the start and the end count as reports), what the progress window's
// refresh and its Escape wait on; "stop_ms": how long the work takes to end once a report,
// half-way, asks to stop; "gap_after": the percentage reported before that longest wait (-1:
// before the first report, 1000 and more: after the last).
//
// The base: PLUMO_BACKUP_BASE names a folder holding Bases/ with the notebooks (as written by
// `python3 bench/gen_base.py 100 DIR Carnet_NNN`, 200 times); otherwise one is generated in
// a temporary folder. The backup itself is written in that folder.
#include "BackupNames.h"
#include "BackupWriter.h"
#include "GeneratedBase.h"
#include "Restore.h"
#include "StagingCleanup.h"
#include "StoreLayout.h"
#include "ZipArchive.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace {
constexpr int Notebooks = 200;
constexpr int NotesPerNotebook = 100;

QString home;

QString ourArchive() {
    return home + QStringLiteral("/Backups/BasePlumo_bench.hzp");
}
QString zipArchive() {
    return home + QStringLiteral("/base-zip.zip");
}
QString unzipDir() {
    return home + QStringLiteral("/unzipped");
}

bool run(const QString& program, const QStringList& args, const QString& dir) {
    QProcess p;
    p.setWorkingDirectory(dir);
    p.start(program, args);
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

struct TTimes {
    double Wall = 0; // mean elapsed time of one iteration
    double Cpu = 0;  // mean processor time of one iteration
};

// On a busy machine elapsed times follow the load; processor times compare the work.
// Prepare runs before each iteration, outside the times.
template <typename Body>
TTimes timed(benchmark::State& state, int who, Body body,
             const std::function<void()>& prepare = {}) {
    TTimes total;
    for (auto _ : state) {
        if (prepare) {
            state.PauseTiming();
            prepare();
            state.ResumeTiming();
        }
        const double cpu = PlumoBench::CpuSeconds(who);
        const auto start = std::chrono::steady_clock::now();
        body();
        total.Wall +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        total.Cpu += PlumoBench::CpuSeconds(who) - cpu;
    }
    const double n = double(state.iterations());
    state.counters["cpu_s"] = total.Cpu / n;
    return {total.Wall / n, total.Cpu / n};
}

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// Watches the progress reports of one run; with StopAt, the first report at or past that
// percentage asks to stop.
class TCadence {
public:
    explicit TCadence(int stopAt = -1) : stopAt_(stopAt) {}
    TZipProgress Callback() {
        return [this](int percent) {
            if (MsSince(last_) > maxGap_) {
                maxGap_ = MsSince(last_);
                gapAt_ = lastPercent_;
            }
            last_ = Clock::now();
            lastPercent_ = percent;
            if (stopAt_ < 0 || percent < stopAt_) return true;
            if (!stopped_) stopAsked_ = Clock::now();
            stopped_ = true;
            return false;
        };
    }
    // At the end of the run.
    void Finished() {
        if (MsSince(last_) > maxGap_) {
            maxGap_ = MsSince(last_);
            gapAt_ = lastPercent_ + 1000;
        }
        if (stopped_) stopMs_ = std::max(stopMs_, MsSince(stopAsked_));
    }
    void Report(benchmark::State& state) const {
        state.counters["max_gap_ms"] = maxGap_;
        // Where: after the report of this percentage; -1 before the first, +1000 after the last.
        state.counters["gap_after"] = gapAt_;
        if (stopAt_ >= 0) state.counters["stop_ms"] = stopMs_;
    }

private:
    int stopAt_;
    bool stopped_ = false;
    Clock::time_point last_ = Clock::now();
    Clock::time_point stopAsked_;
    double maxGap_ = 0;
    int gapAt_ = -1;
    int lastPercent_ = -1;
    double stopMs_ = 0;
};

TTimes zipTimes;
TTimes unzipTimes;

void ratios(benchmark::State& state, const char* name, const TTimes& ours, const TTimes& base) {
    if (base.Wall <= 0) return;
    state.counters[name] = ours.Wall / base.Wall;
    if (base.Cpu > 0) state.counters[std::string(name) + "_cpu"] = ours.Cpu / base.Cpu;
}

void BM_ZipBaseline(benchmark::State& state) {
    zipTimes = timed(state, RUSAGE_CHILDREN, [&] {
        QFile::remove(zipArchive()); // zip would otherwise update the archive
        if (!run(QStringLiteral("zip"),
                 {QStringLiteral("-9"), QStringLiteral("-r"), QStringLiteral("-q"), zipArchive(),
                  QStringLiteral(".")},
                 BasesDir()))
            state.SkipWithError("zip failed");
    });
    state.counters["bytes"] = double(QFileInfo(zipArchive()).size());
}

void BM_WriteBackupBase(benchmark::State& state) {
    TCadence cadence;
    const TTimes ours = timed(state, RUSAGE_SELF, [&] {
        QFile::remove(ourArchive());
        cadence = TCadence();
        if (!WriteBackup(TBackupKind::Base(), ourArchive(), cadence.Callback()).Ok())
            state.SkipWithError("backup failed");
        cadence.Finished();
    });
    cadence.Report(state);
    state.counters["bytes"] = double(QFileInfo(ourArchive()).size());
    ratios(state, "x_zip", ours, zipTimes);
}

void BM_UnzipBaseline(benchmark::State& state) {
    QDir().mkpath(unzipDir());
    unzipTimes = timed(state, RUSAGE_CHILDREN, [&] {
        if (!run(QStringLiteral("unzip"),
                 {QStringLiteral("-q"), QStringLiteral("-o"), ourArchive(), QStringLiteral("-d"),
                  unzipDir()},
                 home))
            state.SkipWithError("unzip failed");
    });
}

void BM_ExtractOverBase(benchmark::State& state) {
    const TTimes ours = timed(state, RUSAGE_SELF, [&] {
        if (!ExtractArchive(ourArchive(), BasesDir()).Ok()) state.SkipWithError("extract failed");
    });
    ratios(state, "x_unzip", ours, unzipTimes);
}

// Waits for the previous iteration's replaced files to be removed in the background, so that
// each iteration starts on a quiet disk; returns the milliseconds waited.
double waitForRemovals(benchmark::State& state) {
    const auto start = Clock::now();
    if (!WaitForBackgroundRemovals(600000)) state.SkipWithError("removal never ended");
    return MsSince(start);
}

// Gives every file of the base another time, so that no archived file matches its live copy
// and every one is replaced.
void changeEveryFile(benchmark::State& state) {
    const QDateTime when = QDateTime::currentDateTimeUtc().addDays(-1);
    QDirIterator it(BasesDir(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadWrite) ||
            !file.setFileTime(when, QFileDevice::FileModificationTime))
            state.SkipWithError("cannot change a file's time");
    }
}

// Changed: every live file differs from the archive's (the full replacement); otherwise
// the base is the one the archive was made from.
void BM_RestoreBase(benchmark::State& state, TRestoreType type, bool changed) {
    TCadence cadence;
    double cleanupMs = 0;
    const auto prepare = [&] {
        cleanupMs = std::max(cleanupMs, waitForRemovals(state));
        if (changed) changeEveryFile(state);
    };
    const TTimes ours = timed(
        state, RUSAGE_SELF,
        [&] {
            TRestoreRequest request;
            request.Archive = ourArchive();
            request.Type = type;
            request.CurrentNotebook = QStringLiteral("Carnet_001");
            cadence = TCadence();
            request.Progress = cadence.Callback();
            if (RestoreArchive(request).Status != TRestoreStatus::Done)
                state.SkipWithError("restore failed");
            cadence.Finished();
        },
        prepare);
    // What the background removal of the replaced files took after the restore had ended.
    state.counters["cleanup_ms"] = std::max(cleanupMs, waitForRemovals(state));
    cadence.Report(state);
    ratios(state, "x_unzip", ours, unzipTimes);
}

void BM_BackupStopsHalfWay(benchmark::State& state) {
    TCadence cadence(50);
    for (auto _ : state) {
        QFile::remove(ourArchive() + QStringLiteral(".stop.hzp"));
        cadence = TCadence(50);
        if (WriteBackup(TBackupKind::Base(), ourArchive() + QStringLiteral(".stop.hzp"),
                        cadence.Callback())
                .Status != TZipStatus::Interrupted)
            state.SkipWithError("backup not interrupted");
        cadence.Finished();
    }
    cadence.Report(state);
}

void BM_RestoreStopsHalfWay(benchmark::State& state) {
    TCadence cadence(50);
    for (auto _ : state) {
        cadence = TCadence(50);
        TRestoreRequest request;
        request.Archive = ourArchive();
        request.Type = TRestoreType::Exact;
        request.CurrentNotebook = QStringLiteral("Carnet_001");
        request.Progress = cadence.Callback();
        if (RestoreArchive(request).Status != TRestoreStatus::Interrupted)
            state.SkipWithError("restore not interrupted");
        cadence.Finished();
    }
    cadence.Report(state);
}

bool generate(const QString& dir) {
    for (int i = 1; i <= Notebooks; ++i) {
        const QString name = QStringLiteral("Carnet_%1").arg(i, 3, 10, QLatin1Char('0'));
        if (!PlumoBench::GenerateBase(dir, NotesPerNotebook, name)) return false;
    }
    return true;
}
} // namespace

BENCHMARK(BM_ZipBaseline)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WriteBackupBase)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_UnzipBaseline)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ExtractOverBase)->Unit(benchmark::kMillisecond)->Iterations(3);
// Over the base the archive was made from: every file already holds what the archive holds.
BENCHMARK_CAPTURE(BM_RestoreBase, replace, TRestoreType::AlwaysReplace, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
// Over a base whose every file changed since the backup: each one is replaced.
BENCHMARK_CAPTURE(BM_RestoreBase, replace_changed, TRestoreType::AlwaysReplace, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
// The exact restore: the base is rebuilt beside the old one, swapped in, the old one trashed.
BENCHMARK_CAPTURE(BM_RestoreBase, exact, TRestoreType::Exact, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_BackupStopsHalfWay)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RestoreStopsHalfWay)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::unique_ptr<QTemporaryDir> generated;
    home = qEnvironmentVariable("PLUMO_BACKUP_BASE");
    if (home.isEmpty()) {
        generated = std::make_unique<QTemporaryDir>();
        home = generated->path();
        std::fprintf(stderr, "generating %d notebooks in %s...\n", Notebooks, qPrintable(home));
        if (!generate(home)) return 1;
    }
    // Everything, the trash included, stays in that folder.
    qputenv("PLUMO_HOME", QFile::encodeName(home));
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/.local/share")));
    QDir().mkpath(home + QStringLiteral("/Backups"));
    if (!QFileInfo(BasesDir()).isDir()) {
        std::fprintf(stderr, "no Bases/ in %s\n", qPrintable(home));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
