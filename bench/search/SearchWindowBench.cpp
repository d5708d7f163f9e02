// The search dialog of the main window on a generated 10,000-note notebook, searching a
// common word in every chapter: when the first result is on screen, how long the whole search
// takes, and the longest stretch the event loop waited meanwhile. Baseline in the same run:
// `grep -rli` of the same word over the same folder, and the same search without the window.
//
// Counters: first_ms (the event loop first runs with a result listed), total_ms,
// max_block_ms (longest gap between two passes of the event loop), found, grep_found (grep
// looks for the word as the files store it, "ma\'efs" for "maïs"), grep_ms, and grep_ratio
// (total_ms over grep_ms).
#include "DialogResponder.h"
#include "GeneratedBase.h"
#include "Main_Frm.h"
#include "Rech_Frm.h"
#include "Settings.h"
#include "dxDBGridLu.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <memory>

namespace {
const QString Big = QStringLiteral("Carnet_10000");
const QString Word = QStringLiteral("maïs");

class Base {
public:
    static Base& Instance() {
        static Base base;
        return base;
    }
    bool Ok() const { return ok_; }
    QString Notebook() const { return dir_.path() + QStringLiteral("/Bases/") + Big; }

private:
    QTemporaryDir dir_;
    bool ok_ = false;
    Base() {
        qputenv("PLUMO_HOME", QFile::encodeName(dir_.path()));
        qputenv("HOME", QFile::encodeName(dir_.path()));
        const QString app = QStringLiteral("Application");
        ok_ = PlumoBench::GenerateBase(dir_.path(), 10000, Big) &&
              IniWriteInt(app, QStringLiteral("FirstInstall"), 1) &&
              IniWriteString(app, QStringLiteral("Base"), Big);
    }
};

// grep looks for the word as the note files store it, so that it finds the notes the search
// finds; Found receives how many.
double GrepMs(qsizetype& found) {
    QElapsedTimer clock;
    clock.start();
    QProcess grep;
    grep.start(QStringLiteral("grep"), {QStringLiteral("-rliF"), PlumoBench::RtfStoredWord(Word),
                                        Base::Instance().Notebook()});
    grep.waitForFinished(-1);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    found = grep.readAllStandardOutput().count('\n');
    return ms;
}

void BM_WindowSearch(benchmark::State& state) {
    if (!Base::Instance().Ok()) {
        state.SkipWithError("the base could not be generated");
        return;
    }
    TScriptedDialogs dialogs;
    auto main = std::make_unique<TFrm_Main>();
    QSignalSpy started(main.get(), &TFrm_Main::StartupFinished);
    main->show();
    if (!started.wait(20000)) {
        state.SkipWithError("the window did not start");
        return;
    }
    main->Dbg_Bk->FocusNode(main->Dbg_Bk->GridModel()->FirstNode(), true);
    main->Dxb_RechBkClick();
    TFrm_Rech* d = main->Frm_Rech;
    d->show();
    d->Chp_Rech->setText(Word);
    d->Chp_BkAll->setChecked(true);

    QElapsedTimer clock;
    qint64 last = 0, maxGap = 0, first = -1;
    QTimer ticks;
    ticks.setInterval(0);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        maxGap = std::max(maxGap, now - last);
        last = now;
        if (first < 0 && d->Lbx_F->count() > 0) first = now;
    });
    double firstMs = 0, totalMs = 0, blockMs = 0, grepMs = 0;
    qsizetype grepFound = 0;
    for (auto _ : state) {
        first = -1;
        maxGap = 0;
        clock.start();
        last = 0;
        ticks.start();
        d->Nbt_OkClick();
        const qint64 total = clock.nsecsElapsed();
        ticks.stop();
        maxGap = std::max(maxGap, total - last);
        firstMs += double(first) / 1e6;
        totalMs += double(total) / 1e6;
        blockMs = std::max(blockMs, double(maxGap) / 1e6);
        state.PauseTiming();
        grepMs += GrepMs(grepFound);
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["first_ms"] = firstMs / n;
    state.counters["total_ms"] = totalMs / n;
    state.counters["max_block_ms"] = blockMs;
    state.counters["found"] = double(d->Lbx_F->count());
    state.counters["grep_found"] = double(grepFound);
    state.counters["grep_ms"] = grepMs / n;
    state.counters["grep_ratio"] = grepMs > 0 ? totalMs / grepMs : 0;
    main->close();
}
// The same search without the window: what the window adds is the difference.
void BM_EngineSearch(benchmark::State& state) {
    if (!Base::Instance().Ok()) {
        state.SkipWithError("the base could not be generated");
        return;
    }
    const TTextMatcher matcher({Word, false, false});
    qsizetype found = 0;
    for (auto _ : state)
        found = SearchNotes(SearchFolder(Base::Instance().Notebook()), matcher).Hits.size();
    state.counters["found"] = double(found);
}
} // namespace

BENCHMARK(BM_EngineSearch)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_WindowSearch)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plumo"));
    Base::Instance(); // the base is generated before anything is measured
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
