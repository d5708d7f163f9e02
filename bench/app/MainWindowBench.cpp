// The main window on a large base: start-up to the first note shown (50 notebooks, the one
// open at the last close holding 10,000 notes), the memory it takes and whether it is idle
// afterwards; switching between two 50 KB notes (write-back of the one left, reading of the
// next); creating, renaming and moving down a note of the 10,000-note notebook. Baselines in the
// same run: creating and showing an empty QMainWindow, and Qt's own HTML import and export of the
// same 50 KB note, a bare rewrite of the large order file.
#include "ChapterTable.h"
#include "DialogResponder.h"
#include "GeneratedBase.h"
#include "LuToolBox.h"
#include "Main_Frm.h"
#include "NoteEditor.h"
#include "NoteFile.h"
#include "OrderFile.h"
#include "Settings.h"
#include "StoreLayout.h"
#include "dxDBGridLu.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <benchmark/benchmark.h>
#include <ctime>
#include <functional>
#include <memory>

namespace {
// Name of the 10,000-note notebook, used for start-up, for the order-file baseline and for the
// note commands.
const QString Big = QStringLiteral("Carnet_10000");
// Name of the notebook that holds the two 50 KB notes switched between.
const QString Switch = QStringLiteral("Deux notes");
const QString App = QStringLiteral("Application");

// Baselines, wall-clock and processor time of this process (the machine may be shared, so
// the processor time is the steadier figure).
struct TTimes {
    // Milliseconds, from the shared QElapsedTimer in Now().
    double Wall = 0;
    // Milliseconds of process CPU time, from CpuMs().
    double Cpu = 0;
};
// Set by BM_EmptyMainWindowBaseline and used for BM_StartupToFirstNote's ratios. baselineHtml is
// set by BM_QtHtmlImportBaseline and used for BM_NoteSwitch. Each baseline is registered before
// the benchmark that uses it; one left unset keeps the ratios at 0.
TTimes baselineShow;
TTimes baselineHtml;

// "VmHWM" (peak) or "VmRSS" of this process, in MB.
double MemoryMb(const char* key) {
    // Returns 0 when the file cannot be opened or has no such line.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qstrlen(key) + 1).trimmed().split(' ')[0].toDouble() / 1024.0;
    return 0;
}

double CpuMs() {
    timespec t{};
    // Covers every thread of the process. For example, 2 s and 500,000,000 ns give 2500 ms.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

TTimes Now() {
    // The clock starts on the first call. Only differences between two Now() values are used, so
    // its starting point does not matter.
    static QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return {clock.nsecsElapsed() / 1e6, CpuMs()};
}
// Adds the time from start to now to the running total.
void Add(TTimes& total, const TTimes& start) {
    const TTimes end = Now();
    total.Wall += end.Wall - start.Wall;
    total.Cpu += end.Cpu - start.Cpu;
}
// Divides both totals by the iteration count.
TTimes Average(const TTimes& total, benchmark::IterationCount n) {
    return {total.Wall / double(n), total.Cpu / double(n)};
}
void Report(benchmark::State& state, const TTimes& t) {
    state.counters["wall_ms"] = t.Wall;
    state.counters["cpu_ms"] = t.Cpu;
}
void Ratios(benchmark::State& state, const TTimes& t, const TTimes& baseline) {
    // A baseline that did not run is 0, and the ratio is then reported as 0 instead of dividing by
    // it.
    state.counters["wall_ratio"] = baseline.Wall > 0 ? t.Wall / baseline.Wall : 0;
    state.counters["cpu_ratio"] = baseline.Cpu > 0 ? t.Cpu / baseline.Cpu : 0;
}

// A French note of about 50 KB with bold, italic and coloured passages.
QByteArray FiftyKbNote(const QString& title) {
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat plain, bold, colour;
    bold.setFontWeight(QFont::Bold);
    colour.setForeground(QColor(28, 113, 216));
    colour.setFontItalic(true);
    c.insertText(title + QStringLiteral("\n"), bold);
    // Stops after the paragraph that takes the document past 36,000 characters.
    for (int i = 0; doc.characterCount() < 36000; ++i) {
        c.insertText(QStringLiteral("Paragraphe %1 : l'été dernier, nous avons préparé ").arg(i),
                     plain);
        c.insertText(QStringLiteral("le budget"), bold);
        c.insertText(QStringLiteral(" et réservé les billets ; "), plain);
        c.insertText(QStringLiteral("à vérifier avant le départ"), colour);
        c.insertText(QStringLiteral(", sans oublier les réunions du lundi.\n"), plain);
    }
    QByteArray rtf;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("n.rtf"));
    QFile f(file);
    // The RTF is read back before the temporary folder is removed on return. On any failure the
    // array is empty, and the constructor's write check then fails.
    if (WriteRtfNote(doc, file) && f.open(QIODevice::ReadOnly)) rtf = f.readAll();
    return rtf;
}

// The base, made once: 49 small notebooks, the large one, and one of two 50 KB notes.
class Base {
public:
    // Built on the first call. main calls it before the benchmarks, so generating the base is
    // never part of a measurement.
    static Base& Instance() {
        static Base base;
        return base;
    }
    bool Ok() const { return ok_; }
    QString OrderFile(const QString& notebook) const {
        return dir_.path() + QStringLiteral("/Bases/%1/Bks.txt").arg(notebook);
    }
    QString NotePath(const QString& page) const {
        return dir_.path() + QStringLiteral("/Bases/%1/Chapitre/%2.rtf").arg(Switch, page);
    }

private:
    QTemporaryDir dir_;
    bool ok_ = false;

    // The environment is pointed at the temporary folder before the notebooks and settings are
    // written.
    Base() {
        qputenv("PLUMO_HOME", QFile::encodeName(dir_.path()));
        qputenv("HOME", QFile::encodeName(dir_.path()));
        const auto gen = [this](int notes, const QString& name) {
            return PlumoBench::GenerateBase(dir_.path(), notes, name);
        };
        ok_ = gen(10000, Big);
        // The 49 small notebooks of 60 notes are named "Carnet 01" to "Carnet 49". The loop stops
        // at the first failed generation.
        for (int i = 1; ok_ && i < 50; ++i)
            ok_ = gen(60, QStringLiteral("Carnet %1").arg(i, 2, 10, QLatin1Char('0')));
        const QString folder = dir_.path() + QStringLiteral("/Bases/%1/Chapitre/").arg(Switch);
        QDir().mkpath(folder);
        for (const QString& page : {QStringLiteral("Première"), QStringLiteral("Seconde")}) {
            QFile f(folder + page + QStringLiteral(".rtf"));
            // Fails for a note file that cannot be opened or receives no bytes, for example when
            // FiftyKbNote returned nothing.
            ok_ = ok_ && f.open(QIODevice::WriteOnly) && f.write(FiftyKbNote(page)) > 0;
        }
        // The order file lists Première before Seconde under Chapitre.
        ok_ = ok_ &&
              WriteOrderLines(
                  dir_.path() + QStringLiteral("/Bases/%1/Bks.txt").arg(Switch),
                  {OrderHeader,
                   OrderLine(QStringLiteral("Chapitre"), QStringLiteral("Première"), RtfExt),
                   OrderLine(QStringLiteral("Chapitre"), QStringLiteral("Seconde"), RtfExt)}) &&
              IniWriteInt(App, QStringLiteral("FirstInstall"), 1) &&
              IniWriteInt(App, QStringLiteral("Help"), 7);
    }
};

// Returns null only when the settings cannot be written. A window that does not signal
// StartupFinished within 10 s is still returned, and callers then measure whatever state it
// reached.
std::unique_ptr<TFrm_Main> StartMain(const QString& notebook, const QString& defNote) {
    if (!IniWriteString(App, QStringLiteral("Base"), notebook) ||
        !IniWriteString(App, QStringLiteral("DefNote"), defNote))
        return nullptr;
    auto main = std::make_unique<TFrm_Main>();
    // Attached before show(), so a signal emitted during show() is not missed.
    QSignalSpy started(main.get(), &TFrm_Main::StartupFinished);
    main->show();
    started.wait(10000);
    return main;
}

// Each window is built, shown, painted by grab() and timed on its own. The destruction is outside
// the measured span, because Add is called before it.
void BM_EmptyMainWindowBaseline(benchmark::State& state) {
    TTimes total;
    for (auto _ : state) {
        const TTimes start = Now();
        auto window = std::make_unique<QMainWindow>();
        window->resize(867, 504);
        window->show();
        benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(window.get()));
        window->grab();
        Add(total, start);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    baselineShow = Average(total, state.iterations());
    Report(state, baselineShow);
}

// Each iteration builds a new window on the 10,000-note notebook with no default note, and grab()
// makes the first paint part of the measured span.
void BM_StartupToFirstNote(benchmark::State& state) {
    if (!Base::Instance().Ok()) {
        state.SkipWithError("the base could not be generated");
        return;
    }
    // Taken before any window of this benchmark exists.
    const double rssBefore = MemoryMb("VmRSS:");
    TTimes total;
    double idleCpu = 0;
    for (auto _ : state) {
        const TTimes start = Now();
        std::unique_ptr<TFrm_Main> main = StartMain(Big, QString());
        if (!main) {
            state.SkipWithError("settings not written");
            return;
        }
        main->grab();
        Add(total, start);
        state.PauseTiming();
        benchmark::DoNotOptimize(main->Memd_BK.RecordCount());
        // Idle afterwards: processor time used by the window during one second.
        const double cpu = CpuMs();
        // qWait keeps processing events for the second, so the window's timers and queued work
        // run. The processor time gained is the idle figure, overwritten each iteration, so the
        // last one is reported.
        QTest::qWait(1000);
        idleCpu = CpuMs() - cpu;
        state.counters["notes"] = main->Memd_BK.RecordCount();
        // Resident memory with the window still open, taken in the last iteration.
        state.counters["rss_MB"] = MemoryMb("VmRSS:");
        main->close();
        main.reset();
        state.ResumeTiming();
    }
    const TTimes mean = Average(total, state.iterations());
    Report(state, mean);
    Ratios(state, mean, baselineShow);
    state.counters["idle_cpu_ms_per_s"] = idleCpu;
    state.counters["rss_before_MB"] = rssBefore;
    // The peak is for the whole process since it started, so it also covers generating the base
    // and every benchmark run before this one.
    state.counters["peak_MB"] = MemoryMb("VmHWM:");
}

void BM_QtHtmlImportBaseline(benchmark::State& state) {
    QTextDocument source;
    // The note is read once and turned into HTML outside the loop. Each iteration times only Qt's
    // import (setHtml) and export (toHtml) of that HTML.
    ReadNoteFile(source, Base::Instance().NotePath(QStringLiteral("Première")));
    const QString html = source.toHtml();
    TTimes total;
    for (auto _ : state) {
        const TTimes start = Now();
        QTextDocument doc;
        doc.setHtml(html);
        benchmark::DoNotOptimize(doc.toHtml().size());
        Add(total, start);
    }
    baselineHtml = Average(total, state.iterations());
    Report(state, baselineHtml);
    state.counters["note_KB"] =
        QFileInfo(Base::Instance().NotePath(QStringLiteral("Première"))).size() / 1024.0;
}

// Starts showing Première. next = 1 makes the first switch go to notes[1], then the switches
// alternate.
void BM_NoteSwitch(benchmark::State& state) {
    if (!Base::Instance().Ok()) {
        state.SkipWithError("the base could not be generated");
        return;
    }
    std::unique_ptr<TFrm_Main> main = StartMain(Switch, QStringLiteral("Chapitre\\Première.rtf"));
    if (!main) {
        state.SkipWithError("settings not written");
        return;
    }
    TdxDBGridLu* tree = main->Dbg_Bk;
    const QList<TLuNode> notes = {tree->GridModel()->NodeOfRecid(1),
                                  tree->GridModel()->NodeOfRecid(2)};
    int next = 1;
    TTimes total;
    for (auto _ : state) {
        state.PauseTiming();
        // Typing outside the timed span makes each measured switch leave a changed note behind, so
        // the switch includes writing that note back.
        main->Chp_Rtf->textCursor().insertText(QStringLiteral("é"));
        state.ResumeTiming();
        const TTimes start = Now();
        tree->FocusNode(notes[next], true);
        // Until the note is laid out and painted.
        QCoreApplication::processEvents();
        // Grabbing the viewport forces the newly shown note to be painted before the time is
        // taken.
        main->Chp_Rtf->viewport()->grab();
        Add(total, start);
        // Gives 1, 0, 1, … over the iterations.
        next = 1 - next;
    }
    const TTimes mean = Average(total, state.iterations());
    Report(state, mean);
    Ratios(state, mean, baselineHtml);
    // 1 when the editor reports no unsaved change after the last switch.
    state.counters["saved_ok"] = main->EditorModified() ? 0 : 1;
    main->close();
}

// The bare rewrite of the large notebook's order file, beside the note commands below.
TTimes baselineOrder;

// Rewrites the order file with the very lines it was read with, so its content does not change
// between iterations.
void BM_OrderFileRewriteBaseline(benchmark::State& state) {
    if (!Base::Instance().Ok()) {
        state.SkipWithError("the base could not be generated");
        return;
    }
    const QString file = Base::Instance().OrderFile(Big);
    QStringList lines;
    if (!ReadOrderLines(file, lines)) {
        state.SkipWithError("order file not read");
        return;
    }
    TTimes total;
    for (auto _ : state) {
        const TTimes start = Now();
        benchmark::DoNotOptimize(WriteOrderLines(file, lines));
        Add(total, start);
    }
    baselineOrder = Average(total, state.iterations());
    Report(state, baselineOrder);
    // Number of lines in the order file.
    state.counters["lines"] = lines.size();
}

// A note command on the 10,000-note notebook, from the click to the note shown: the store
// operation, the order file written, the tree reloaded and positioned, the note read.
void NoteCommand(benchmark::State& state, const std::function<void(TFrm_Main&, int)>& command) {
    // Each command benchmark starts its own window on the 10,000-note notebook. The measured span
    // covers the command and the events it posted.
    if (!Base::Instance().Ok()) {
        state.SkipWithError("the base could not be generated");
        return;
    }
    std::unique_ptr<TFrm_Main> main = StartMain(Big, QString());
    if (!main) {
        state.SkipWithError("settings not written");
        return;
    }
    // Lives for the whole loop. The number of problems it recorded is reported afterwards.
    TScriptedDialogs dialogs;
    TTimes total;
    int i = 0;
    for (auto _ : state) {
        const TTimes start = Now();
        // The index, 0, 1, 2, …, gives each iteration its own note name.
        command(*main, i++);
        QCoreApplication::processEvents();
        Add(total, start);
    }
    const TTimes mean = Average(total, state.iterations());
    Report(state, mean);
    Ratios(state, mean, baselineOrder);
    state.counters["note_shown"] = main->CurrentNoteFile.isEmpty() ? 0 : 1;
    state.counters["problems"] = dialogs->Problems().size();
    main->close();
}

void BM_NewNote(benchmark::State& state) {
    NoteCommand(state, [](TFrm_Main& main, int i) {
        // The text is queued before the action is triggered. It holds the new name, a newline and
        // the book of the focused note.
        TDialogResponder::Instance().QueueText(QStringLiteral("Nouvelle %1\n").arg(i) +
                                               main.FocusedNoteKey().Book);
        main.Dxb_NewPage->trigger();
    });
}

void BM_RenameNote(benchmark::State& state) {
    NoteCommand(state, [](TFrm_Main& main, int i) {
        // For example, the fourth iteration queues "Renommée 3".
        TDialogResponder::Instance().QueueText(QStringLiteral("Renommée %1").arg(i));
        main.Dxb_RenamePage->trigger();
    });
}

void BM_NoteDown(benchmark::State& state) {
    NoteCommand(state, [](TFrm_Main& main, int) { main.Nbt_NBas->click(); });
}

// Benchmarks run in registration order. The order-file baseline precedes the three note commands,
// the empty-window baseline precedes start-up, and the HTML baseline precedes the switch, so each
// ratio finds its baseline set.
BENCHMARK(BM_OrderFileRewriteBaseline)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_NewNote)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_RenameNote)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_NoteDown)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_EmptyMainWindowBaseline)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StartupToFirstNote)->Unit(benchmark::kMillisecond)->Iterations(5);
// No iteration count is given for the last two, so the library chooses how many to run.
BENCHMARK(BM_QtHtmlImportBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoteSwitch)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    // Uses the offscreen platform unless one is already chosen, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plumo"));
    Base::Instance(); // the base is generated before anything is measured
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
