// The search in notes over a generated 10,000-note notebook, beside `grep -rli` of the same
// word over the same folder, plus the stages of the search on their own (walk and read,
// text extraction, matching) to show where the time goes.
//
// The base is generated once into $PLUMO_BENCH_BASE (default: <temp>/plumo-bench-search).
#include "GeneratedBase.h"
#include "NoteSearch.h"
#include "Rtf.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {
constexpr int kNotes = 10000;

struct Word {
    const char* label;
    const char* text;
};
// A phrase found in a few dozen notes, a word found in most notes, a word found nowhere.
constexpr Word kWords[] = {
    {"rare", "marin soldat"},
    {"mais", "maïs"},
    {"nowhere", "ornithorynque"},
};

QString BaseHome() {
    const QByteArray env = qgetenv("PLUMO_BENCH_BASE");
    return env.isEmpty() ? QDir::tempPath() + QStringLiteral("/plumo-bench-search")
                         : QString::fromLocal8Bit(env);
}

const QString& Notebook() {
    static const QString notebook = [] {
        const QString home = BaseHome();
        const QString dir = home + QStringLiteral("/Bases/Carnet_%1").arg(kNotes);
        if (!QFileInfo::exists(dir + QStringLiteral("/Bks.txt"))) {
            std::fprintf(stderr, "generating %d notes into %s...\n", kNotes, qPrintable(home));
            PlumoBench::GenerateBase(home, kNotes);
        }
        return dir;
    }();
    return notebook;
}

double ChildrenCpuSeconds() {
    return PlumoBench::CpuSeconds(RUSAGE_CHILDREN);
}

TTextMatcher Matcher(const Word& w) {
    return TTextMatcher({QString::fromUtf8(w.text), false, false});
}

void BM_PlumoSearch(benchmark::State& state, Word w) {
    const QString folder = SearchFolder(Notebook());
    const TTextMatcher matcher = Matcher(w);
    qsizetype found = 0;
    for (auto _ : state)
        found = SearchNotes(folder, matcher).Hits.size();
    state.counters["found"] = double(found);
}

void BM_GrepRli(benchmark::State& state, Word w) {
    const QString folder = Notebook();
    qsizetype found = 0;
    const double cpuBefore = ChildrenCpuSeconds();
    for (auto _ : state) {
        QProcess grep;
        // The word as the note files store it, so that grep finds what the search finds.
        grep.start(QStringLiteral("grep"),
                   {QStringLiteral("-rliF"), PlumoBench::RtfStoredWord(QString::fromUtf8(w.text)),
                    folder});
        grep.waitForFinished(-1);
        found = grep.readAllStandardOutput().count('\n');
    }
    state.counters["found"] = double(found);
    // grep's own processor time, which the CPU column (this process only) leaves out.
    state.counters["grep_cpu_ms"] =
        (ChildrenCpuSeconds() - cpuBefore) * 1000 / double(state.iterations());
}

// Stage 1a: the folder walk alone.
void BM_StageWalk(benchmark::State& state) {
    const QString folder = SearchFolder(Notebook());
    for (auto _ : state)
        benchmark::DoNotOptimize(NoteFilesUnder(folder));
}

// Stage 1: the folder walk and reading every note file.
void BM_StageWalkAndRead(benchmark::State& state) {
    const QString folder = SearchFolder(Notebook());
    for (auto _ : state) {
        TNoteReader reader;
        qint64 bytes = 0;
        for (const QString& path : NoteFilesUnder(folder))
            bytes += reader.Read(path).size();
        benchmark::DoNotOptimize(bytes);
    }
}

const QList<QByteArray>& NoteBytes() {
    static const QList<QByteArray> bytes = [] {
        QList<QByteArray> all;
        for (const QString& path : NoteFilesUnder(SearchFolder(Notebook()))) {
            all.append(PlumoBench::ReadWholeFile(path));
        }
        return all;
    }();
    return bytes;
}

// Stage 2: the text the user sees, extracted from notes already in memory.
void BM_StageExtract(benchmark::State& state) {
    const QList<QByteArray>& notes = NoteBytes();
    qint64 bytes = 0;
    for (const QByteArray& b : notes)
        bytes += b.size();
    for (auto _ : state)
        for (const QByteArray& b : notes)
            benchmark::DoNotOptimize(RtfToPlainText(b));
    state.SetBytesProcessed(state.iterations() * bytes);
}

// Stage 3: matching over texts already extracted.
void BM_StageMatch(benchmark::State& state, Word w) {
    static const QStringList texts = [] {
        QStringList all;
        for (const QByteArray& b : NoteBytes())
            all.append(RtfToPlainText(b));
        return all;
    }();
    const TTextMatcher matcher = Matcher(w);
    for (auto _ : state) {
        int found = 0;
        for (const QString& t : texts)
            found += matcher.Matches(t);
        benchmark::DoNotOptimize(found);
    }
}

// Prints each search's time as a ratio to grep's time for the same word: elapsed time, and
// processor time (all threads of the search, against grep's own).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration) continue;
            Times& t = times_[r.run_name.function_name];
            t.real = r.GetAdjustedRealTime();
            const auto grepCpu = r.counters.find("grep_cpu_ms");
            t.cpu = grepCpu != r.counters.end() ? grepCpu->second.value : r.GetAdjustedCPUTime();
        }
    }
    void PrintRatios() {
        for (const Word& w : kWords) {
            const auto plumo = times_.find(std::string("BM_PlumoSearch/") + w.label);
            const auto grep = times_.find(std::string("BM_GrepRli/") + w.label);
            if (plumo == times_.end() || grep == times_.end() || grep->second.real <= 0 ||
                grep->second.cpu <= 0)
                continue;
            std::printf("search/grep %-8s elapsed %.2fx  processor %.2fx\n", w.label,
                        plumo->second.real / grep->second.real,
                        plumo->second.cpu / grep->second.cpu);
        }
    }

private:
    struct Times {
        double real = 0;
        double cpu = 0;
    };
    std::map<std::string, Times> times_;
};
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    for (const Word& w : kWords) {
        benchmark::RegisterBenchmark((std::string("BM_PlumoSearch/") + w.label).c_str(),
                                     BM_PlumoSearch, w)
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime()
            ->UseRealTime();
        benchmark::RegisterBenchmark((std::string("BM_GrepRli/") + w.label).c_str(), BM_GrepRli, w)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark((std::string("BM_StageMatch/") + w.label).c_str(),
                                     BM_StageMatch, w)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BM_StageWalk", BM_StageWalk)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_StageWalkAndRead", BM_StageWalkAndRead)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_StageExtract", BM_StageExtract)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
