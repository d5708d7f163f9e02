// Watching the open notebook while another process writes into it: on a generated notebook
// of 10,000 notes, an outside process writes 1,000 note files within about a second; the
// coalesced watch signal triggers the window's catch-up (the change test, the
// synchronisation of the order file and the table's reload). Counters: "reloads" (target at
// most 3), "max_reload_ms" (CPU time of the slowest, target under 100), and for the idle
// watch "cpu_ms" over 2 seconds with nothing changing (target: nothing measurable).
//
// The base: PLUMO_STORE_BASE names a folder holding Bases/Carnet_10000; otherwise one is
// generated in a temporary folder. The grid's own redraw is not part of this measure.
#include "BenchMain.h"
#include "ChapterTable.h"
#include "GeneratedBase.h"
#include "NoteStamp.h"
#include "NotebookWatch.h"
#include "StoreLayout.h"
#include "SyncOrderFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {
const QString NotebookName = QStringLiteral("Carnet_10000");

double cpuSeconds() {
    return PlumoBench::CpuSeconds(RUSAGE_SELF);
}

// What the window does on the watch's signal, without the grid.
struct TCatchUp {
    TNotebookRef nb = TNotebookRef::Named(NotebookName);
    TLuMemTable table = MakeChapterTable();
    TFileStamp order;
    int reloads = 0;
    double maxSeconds = 0;

    void load() {
        LoadChapterTable(table, nb.Dir, nb.OrderFile());
        order = ReadFileStamp(nb.OrderFile());
    }
    void run() {
        const double start = cpuSeconds();
        TNoteFiles walked;
        if (NotebookChangedOnDisk(table, nb.Dir, nb.OrderFile(), order, &walked)) {
            SyncOrderFile(nb, TSyncMode::KeepBoth, std::move(walked));
            load();
            ++reloads;
        }
        maxSeconds = std::max(maxSeconds, cpuSeconds() - start);
    }
};

// The notebook loaded and watched, each signal running the catch-up.
struct TWatched {
    TCatchUp catchUp;
    TNotebookWatch watch;
    TWatched() {
        catchUp.load();
        QObject::connect(&watch, &TNotebookWatch::Changed, [this] { catchUp.run(); });
        watch.Watch(catchUp.nb.Dir, catchUp.nb.OrderFile());
    }
};

// Runs the event loop for Ms milliseconds.
void spin(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

const char* Writer = R"(
import os, sys, time
dirs = [os.path.join(sys.argv[1], d) for d in sorted(os.listdir(sys.argv[1]))
        if os.path.isdir(os.path.join(sys.argv[1], d))]
start = time.monotonic()
for i in range(1000):
    with open(os.path.join(dirs[i % len(dirs)], 'Rafale %04d.rtf' % i), 'wb') as f:
        f.write(b'{\\rtf1 rafale}')
    time.sleep(max(0, start + (i + 1) / 1000.0 - time.monotonic()))
)";

void BM_OutsideBurst(benchmark::State& state) {
    for (auto _ : state) {
        TWatched w;
        TCatchUp& catchUp = w.catchUp;
        TNotebookWatch& watch = w.watch;
        QProcess writer;
        writer.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"), QString::fromLatin1(Writer), catchUp.nb.Dir});
        QElapsedTimer elapsed;
        elapsed.start();
        while (writer.state() != QProcess::NotRunning && elapsed.elapsed() < 60000)
            spin(50);
        state.counters["writer_s"] = elapsed.elapsed() / 1000.0;
        // The last signal of the burst.
        spin(watch.MaxDelayMs + watch.QuietMs + 500);
        state.counters["reloads"] = catchUp.reloads;
        state.counters["max_reload_ms"] = catchUp.maxSeconds * 1000;
        state.counters["notes"] = catchUp.table.RecordCount();
        // Back to the notebook as generated.
        state.PauseTiming();
        watch.Watch(QString(), QString());
        QDirIterator it(catchUp.nb.Dir, {QStringLiteral("Rafale *.rtf")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            QFile::remove(it.next());
        SyncOrderFile(catchUp.nb);
        state.ResumeTiming();
    }
}

void BM_IdleWatch(benchmark::State& state) {
    for (auto _ : state) {
        TWatched w;
        const double start = cpuSeconds();
        spin(2000);
        state.counters["cpu_ms"] = (cpuSeconds() - start) * 1000;
        state.counters["reloads"] = w.catchUp.reloads;
    }
}
} // namespace

BENCHMARK(BM_OutsideBurst)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_IdleWatch)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

int main(int argc, char** argv) {
    return PlumoBench::RunOnBase(argc, argv, "PLUMO_STORE_BASE", 10000, NotebookName,
                                 [] { return TNotebookRef::Named(NotebookName).Dir; });
}
