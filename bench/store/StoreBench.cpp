// Loading a notebook's table, synchronising its order file and the drop handler's move, on a
// generated notebook of 10,000 notes in 50 chapters, each beside a plain directory walk of
// the same notebook (counter "x_walk": CPU time per iteration over the walk's).
//
// The base: PLUMO_STORE_BASE names a folder holding Bases/Carnet_10000 (as written by
// `python3 bench/gen_base.py 10000 DIR`); otherwise one is generated in a temporary folder.
#include "BenchMain.h"
#include "ChapterTable.h"
#include "GeneratedBase.h"
#include "NoteOps.h"
#include "StoreLayout.h"
#include "SyncOrderFile.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <memory>

namespace {
const QString NotebookName = QStringLiteral("Carnet_10000");

TNotebookRef benchNotebook() {
    return TNotebookRef::Named(NotebookName);
}

// Process CPU time (user and system), so that other programs on the machine weigh less.
double cpuSeconds() {
    return PlumoBench::CpuSeconds(RUSAGE_SELF);
}

qint64 walk(const QString& dir) {
    qint64 files = 0;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++files;
    }
    return files;
}

// Mean CPU time of a plain walk of the notebook, measured just before each benchmark.
double walkSeconds() {
    const QString dir = benchNotebook().Dir;
    walk(dir);
    const int runs = 10;
    const double start = cpuSeconds();
    for (int i = 0; i < runs; ++i)
        benchmark::DoNotOptimize(walk(dir));
    return (cpuSeconds() - start) / runs;
}

// Runs Body once per iteration; the counter "x_walk" is its mean CPU time over the walk's.
template <typename Body> void timed(benchmark::State& state, Body body) {
    const double baseline = walkSeconds();
    double total = 0;
    for (auto _ : state) {
        const double start = cpuSeconds();
        body();
        total += cpuSeconds() - start;
    }
    state.counters["x_walk"] = total / double(state.iterations()) / baseline;
}

void BM_DirectoryWalk(benchmark::State& state) {
    const QString dir = benchNotebook().Dir;
    qint64 files = 0;
    timed(state, [&] { benchmark::DoNotOptimize(files = walk(dir)); });
    state.counters["files"] = double(files);
}

void BM_LoadChapterTable(benchmark::State& state) {
    const TNotebookRef nb = benchNotebook();
    TLuMemTable table = MakeChapterTable();
    timed(state, [&] {
        const TChapterTableLoad load = LoadChapterTable(table, nb.Dir, nb.OrderFile());
        benchmark::DoNotOptimize(load.Dropped);
    });
    state.counters["notes"] = table.RecordCount();
}

void BM_SyncOrderFileIntact(benchmark::State& state) {
    const TNotebookRef nb = benchNotebook();
    timed(state, [&] {
        const TSyncResult r = SyncOrderFile(nb);
        if (r.Appended || r.Dropped) state.SkipWithError("the notebook was not intact");
    });
}

// Moves a note to the next chapter and back, one drop per iteration.
void BM_DropNoteAcrossChapters(benchmark::State& state) {
    const TNotebookRef nb = benchNotebook();
    TLuMemTable table = MakeChapterTable();
    LoadChapterTable(table, nb.Dir, nb.OrderFile());
    const TNoteTree tree(table, false);
    const TNoteKey first = NoteKeyOfRow(table, tree.Groups()[0].Rows[1]);
    const TNoteKey targetA = NoteKeyOfRow(table, tree.Groups()[0].Rows[2]);
    const TNoteKey targetB = NoteKeyOfRow(table, tree.Groups()[1].Rows[1]);
    TNoteKey moving = first;
    bool there = false;
    timed(state, [&] {
        const TStoreResult r = DropNote(nb, moving, there ? targetA : targetB);
        if (!r.Ok) state.SkipWithError("drop failed");
        moving = r.Focus;
        there = !there;
    });
    if (there) DropNote(nb, moving, targetA);
}
} // namespace

BENCHMARK(BM_DirectoryWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadChapterTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SyncOrderFileIntact)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DropNoteAcrossChapters)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return PlumoBench::RunOnBase(argc, argv, "PLUMO_STORE_BASE", 10000, NotebookName,
                                 [] { return benchNotebook().Dir; });
}
