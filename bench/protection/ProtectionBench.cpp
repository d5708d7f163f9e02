// Protecting and unprotecting a whole notebook of 2,000 generated notes, beside a bare loop
// that converts the same files the shortest way with the same durability (read, Base64, write
// and fsync the new file and its folder, delete the old one; counter "x_bare": time over the bare
// loop's, run side by side; counter "gap_ms": the longest wait between two progress calls, which
// the progress window shows). And checking a password hash, beside the bare 200,000 SHA-256 rounds
// any PBKDF2 of 100,000 iterations needs (counter "x_sha").
//
// The base: PLUMO_PROTECT_BASE names a folder holding Bases/Carnet_2000 (as written by
// `python3 bench/gen_base.py 2000 DIR`); otherwise one is generated in a temporary folder.
#include "AtomicFile.h"
#include "BenchMain.h"
#include "ChapterTable.h"
#include "GeneratedBase.h"
#include "MdpCode.h"
#include "NotebookProtection.h"
#include "OrderFile.h"
#include "StoreLayout.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {
const QString NotebookName = QStringLiteral("Carnet_2000");
double shaSeconds = 0; // the bare SHA-256 rounds of one password check

template <typename Body> double timed(benchmark::State& state, Body body) {
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        body();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    return total / double(state.iterations());
}

QStringList noteFiles(const QString& dir, const QString& mask) {
    QStringList files;
    QDirIterator it(dir, {mask}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    return files;
}

void bareConvert(const QString& dir, bool on) {
    for (const QString& path :
         noteFiles(dir, on ? QStringLiteral("*.rtf") : QStringLiteral("*.cry"))) {
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = in.readAll();
        in.close();
        QFile out(path.chopped(4) + (on ? QStringLiteral(".cry") : QStringLiteral(".rtf")));
        if (!out.open(QIODevice::WriteOnly)) continue;
        out.write(on ? bytes.toBase64() : QByteArray::fromBase64(bytes));
        out.flush();
        ::fsync(out.handle());
        out.close();
        // The new name is on disk before the old file goes, as in the switch.
        SyncDir(QFileInfo(path).absolutePath());
        QFile::remove(path);
    }
}

void bareRound() {
    const QString dir = TNotebookRef::Named(NotebookName).Dir;
    bareConvert(dir, true);
    bareConvert(dir, false);
}

void BM_BareConvertRound(benchmark::State& state) {
    timed(state, bareRound);
    state.counters["notes"] =
        double(noteFiles(TNotebookRef::Named(NotebookName).Dir, QStringLiteral("*.rtf")).size());
}

// Each iteration runs Body, then (untimed) a bare round: the ratio "x_bare" compares runs made
// side by side, whatever else loads the disk meanwhile.
void againstBare(benchmark::State& state, const std::function<void()>& body) {
    double own = 0;
    double bare = 0;
    const auto seconds = [](const std::function<void()>& f) {
        const auto start = std::chrono::steady_clock::now();
        f();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    for (auto _ : state) {
        own += seconds(body);
        state.PauseTiming();
        bare += seconds(bareRound);
        state.ResumeTiming();
    }
    if (bare > 0) state.counters["x_bare"] = own / bare;
}

void BM_ProtectUnprotectNotebook(benchmark::State& state) {
    const TNotebookRef nb = TNotebookRef::Named(NotebookName);
    double longestGap = 0;
    auto last = std::chrono::steady_clock::now();
    const TProtectProgress progress = [&](int index, int) {
        const auto now = std::chrono::steady_clock::now();
        if (index > 1)
            longestGap = std::max(longestGap, std::chrono::duration<double>(now - last).count());
        last = now;
        return true;
    };
    againstBare(state, [&] {
        const TNotebookProtectResult on = SwitchNotebookProtection(nb, true, false, progress);
        const TNotebookProtectResult off = SwitchNotebookProtection(nb, false, false, progress);
        if (!on.Ok || !off.Ok || on.Converted != off.Converted)
            state.SkipWithError("the notebook did not switch back and forth");
    });
    state.counters["gap_ms"] = longestGap * 1000;
}

// The main window's switch: the same conversion driven by the open notebook's table.
void BM_ProtectUnprotectOpenNotebook(benchmark::State& state) {
    const TNotebookRef nb = TNotebookRef::Named(NotebookName);
    TLuMemTable table = ChapterTableOfLines(ReadOrderLinesOrHeader(nb.OrderFile()));
    againstBare(state, [&] {
        const TNotebookProtectResult on =
            SwitchOpenNotebookProtection(table, nb, true, table.Recid(0), false);
        const TNotebookProtectResult off =
            SwitchOpenNotebookProtection(table, nb, false, table.Recid(0), false);
        if (!on.Ok || !off.Ok || on.Converted != off.Converted)
            state.SkipWithError("the notebook did not switch back and forth");
    });
}

void BM_BareSha256Rounds(benchmark::State& state) {
    shaSeconds = timed(state, [] {
        QByteArray block(64, 'x');
        for (int i = 0; i < 2 * MdpIterations; ++i)
            block.replace(0, 32, QCryptographicHash::hash(block, QCryptographicHash::Sha256));
        benchmark::DoNotOptimize(block);
    });
}

void BM_PasswordCheck(benchmark::State& state) {
    const QString stored = MdpHash(QStringLiteral("mot de passe"));
    const double mean = timed(state, [&] {
        benchmark::DoNotOptimize(MdpMatches(stored, QStringLiteral("mot de passe")));
    });
    if (shaSeconds > 0) state.counters["x_sha"] = mean / shaSeconds;
}
} // namespace

BENCHMARK(BM_BareConvertRound)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProtectUnprotectNotebook)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProtectUnprotectOpenNotebook)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSha256Rounds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasswordCheck)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return PlumoBench::RunOnBase(argc, argv, "PLUMO_PROTECT_BASE", 2000, NotebookName,
                                 [] { return TNotebookRef::Named(NotebookName).Dir; });
}
