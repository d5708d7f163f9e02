// The shown note's bar kept in step with the caret (the 200 ms Tmr_UR tick) and typing a
// character, with a 1 MB formatted note shown in the main window; beside them, in the same
// run, typing a character into an empty QTextEdit. Figures are process time per step.
#include "GeneratedBase.h"
#include "LuThreadTimer.h"
#include "Main_Frm.h"
#include "NoteEditor.h"
#include "NoteFile.h"
#include "OrderFile.h"
#include "Settings.h"
#include "StoreLayout.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <benchmark/benchmark.h>
#include <memory>
#include <sys/resource.h>

namespace {

// Settings section under which start() writes the four start-up values before the window is built.
const QString App = QStringLiteral("Application");
// Mean processor milliseconds per key in the empty QTextEdit. BM_EmptyQTextEditTypingBaseline sets
// it and BM_TypingInTheShownNote divides by it. It stays 0, and cpu_ratio with it, when the
// baseline is filtered out or has not run yet.
double baselineTypingMs = 0;

// Processor time of this process in milliseconds. Only the difference between two calls around one
// step is used.
double CpuMs() {
    return PlumoBench::CpuSeconds(RUSAGE_SELF) * 1000.0;
}

// About 1 MB of RTF: paragraphs in several fonts, sizes, colours and styles, some
// highlighted, some bulleted.
bool WriteFormattedNote(const QString& file) {
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat plain, bold, big, colour, marked;
    bold.setFontWeight(QFont::Bold);
    big.setFontPointSize(16);
    big.setFontFamilies({QStringLiteral("Courier New")});
    colour.setForeground(QColor(28, 113, 216));
    colour.setFontItalic(true);
    marked.setBackground(QColor(Qt::yellow));
    marked.setFontUnderline(true);
    QTextListFormat bullet;
    bullet.setStyle(QTextListFormat::ListDisc);
    // The length is checked only after a whole paragraph, so the document ends just past 520,000
    // characters. Each seventh paragraph (i = 0, 7, 14, …) is turned into a disc-bulleted list
    // item by createList.
    for (int i = 0; doc.characterCount() < 520000; ++i) {
        if (i % 7 == 0) c.createList(bullet);
        c.insertText(QStringLiteral("Paragraphe %1 : l'été dernier, nous avons préparé ").arg(i),
                     plain);
        c.insertText(QStringLiteral("le budget"), bold);
        c.insertText(QStringLiteral(" et réservé "), big);
        c.insertText(QStringLiteral("les billets à vérifier"), colour);
        c.insertText(QStringLiteral(" avant le départ, "), marked);
        c.insertText(QStringLiteral("sans oublier les réunions du lundi."), plain);
        // The paragraph break gets a default block format and the plain character format.
        c.insertBlock(QTextBlockFormat(), plain);
    }
    // False when the RTF cannot be written, which makes start() fail.
    return WriteRtfNote(doc, file);
}

// The temporary home folder and the main window showing the large note, shared by the three
// main-window benchmarks. main is declared after dir, so the window is destroyed before its
// folder.
struct TShownNote {
    QTemporaryDir dir;
    std::unique_ptr<TFrm_Main> main;
    // Size on disk of the written RTF, reported as note_KB.
    qint64 noteBytes = 0;

    // Returns false if any file or setting cannot be written, if the window does not finish
    // starting within 20 s, or if it shows no note.
    bool start() {
        // Both variables are set before anything is written, so the settings and the notes land in
        // the temporary folder.
        qputenv("PLUMO_HOME", QFile::encodeName(dir.path()));
        qputenv("HOME", QFile::encodeName(dir.path()));
        const QString folder = dir.path() + QStringLiteral("/Bases/Grand/Chapitre/");
        QDir().mkpath(folder);
        const QString note = folder + QStringLiteral("Note.rtf");
        // The order file lists the single note Chapitre/Note, and the settings name the base Grand
        // and that note as the default, so start-up opens it.
        if (!WriteFormattedNote(note) ||
            !WriteOrderLines(dir.path() + QStringLiteral("/Bases/Grand/Bks.txt"),
                             {OrderHeader, OrderLine(QStringLiteral("Chapitre"),
                                                     QStringLiteral("Note"), RtfExt)}) ||
            !IniWriteInt(App, QStringLiteral("FirstInstall"), 1) ||
            !IniWriteInt(App, QStringLiteral("Help"), 7) ||
            !IniWriteString(App, QStringLiteral("Base"), QStringLiteral("Grand")) ||
            !IniWriteString(App, QStringLiteral("DefNote"), QStringLiteral("Chapitre\\Note.rtf")))
            return false;
        noteBytes = QFileInfo(note).size();
        main = std::make_unique<TFrm_Main>();
        // The spy is attached before show(), so a StartupFinished emitted during show() is still
        // caught.
        QSignalSpy started(main.get(), &TFrm_Main::StartupFinished);
        main->show();
        if (!started.wait(20000) || main->CurrentNoteFile.isEmpty()) return false;
        main->Tmr_UR->SetEnabled(false); // ticks are made by hand
        // The caret in the middle, a selection over mixed formats.
        QTextCursor cursor = main->Chp_Rtf->textCursor();
        // Half the character count lands mid-document, for example near 260,000 of about 520,000.
        // NextBlock with KeepAnchor then stretches the selection to the start of the next
        // paragraph, across its differently formatted runs.
        cursor.setPosition(main->Chp_Rtf->document()->characterCount() / 2);
        cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
        main->Chp_Rtf->setTextCursor(cursor);
        return true;
    }
};

// start() runs once, on the first call from whichever benchmark comes first, and outside any
// measured step. After a failed start, main is reset on every call, so each benchmark sees a null
// window and skips.
TShownNote& Shown() {
    static TShownNote shown;
    static const bool ok = shown.start();
    if (!ok) shown.main.reset();
    return shown;
}

// One key typed and what it leads to before the next key: layout and painting.
void TypeOneKey(QWidget* editor) {
    QTest::keyClick(editor, Qt::Key_A);
    // Runs the work the key posted, so the measured step includes it.
    QCoreApplication::processEvents();
}

void BM_EmptyQTextEditTypingBaseline(benchmark::State& state) {
    QTextEdit edit;
    edit.resize(600, 400);
    edit.show();
    // Waiting for exposure means the first key goes to a shown widget. DoNotOptimize only keeps
    // the result used.
    benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(&edit));
    double total = 0;
    for (auto _ : state) {
        const double start = CpuMs();
        TypeOneKey(&edit);
        total += CpuMs() - start;
    }
    // For example, 500 keys totalling 50 ms give 0.1 ms.
    baselineTypingMs = total / double(state.iterations());
    state.counters["cpu_ms"] = baselineTypingMs;
}

void BM_BarRefreshTick(benchmark::State& state) {
    TShownNote& shown = Shown();
    if (!shown.main) {
        state.SkipWithError("the note could not be shown");
        return;
    }
    double total = 0;
    for (auto _ : state) {
        const double start = CpuMs();
        // The handler is called directly, on the mid-document selection left by start().
        shown.main->Tmr_URTimer();
        total += CpuMs() - start;
    }
    state.counters["cpu_ms"] = total / double(state.iterations());
    state.counters["note_KB"] = double(shown.noteBytes) / 1024.0;
    // Read once, after all the ticks.
    state.counters["modified"] = shown.main->EditorModified() ? 1 : 0;
}

// The same tick with the whole note selected (Ctrl+A).
void BM_BarRefreshTickAllSelected(benchmark::State& state) {
    TShownNote& shown = Shown();
    if (!shown.main) {
        state.SkipWithError("the note could not be shown");
        return;
    }
    // Saved and restored so that the typing benchmark, which runs next, starts from the
    // mid-document selection rather than from the whole note.
    const QTextCursor before = shown.main->Chp_Rtf->textCursor();
    shown.main->Chp_Rtf->selectAll();
    double total = 0;
    for (auto _ : state) {
        const double start = CpuMs();
        shown.main->Tmr_URTimer();
        total += CpuMs() - start;
    }
    shown.main->Chp_Rtf->setTextCursor(before);
    state.counters["cpu_ms"] = total / double(state.iterations());
}

void BM_TypingInTheShownNote(benchmark::State& state) {
    TShownNote& shown = Shown();
    if (!shown.main) {
        state.SkipWithError("the note could not be shown");
        return;
    }
    // Clearing the selection keeps the first key from replacing the selected text. Each key then
    // inserts one 'a' at the caret, so the note grows by one character per iteration.
    QTextCursor c = shown.main->Chp_Rtf->textCursor();
    c.clearSelection();
    shown.main->Chp_Rtf->setTextCursor(c);
    double total = 0;
    for (auto _ : state) {
        const double start = CpuMs();
        TypeOneKey(shown.main->Chp_Rtf);
        total += CpuMs() - start;
    }
    const double mean = total / double(state.iterations());
    state.counters["cpu_ms"] = mean;
    // For example, 2.0 ms against a 0.1 ms baseline gives 20. The ratio is 0 when no baseline was
    // recorded.
    state.counters["cpu_ratio"] = baselineTypingMs > 0 ? mean / baselineTypingMs : 0;
}

// Benchmarks run in registration order, so the baseline sets baselineTypingMs before the typing
// benchmark reads it, and the whole-note tick restores the caret before typing starts.
BENCHMARK(BM_EmptyQTextEditTypingBaseline)->Unit(benchmark::kMicrosecond)->Iterations(500);
BENCHMARK(BM_BarRefreshTick)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_BarRefreshTickAllSelected)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_TypingInTheShownNote)->Unit(benchmark::kMicrosecond)->Iterations(500);

} // namespace

int main(int argc, char** argv) {
    // Uses the offscreen platform unless one is already chosen, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plumo"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Destroys the window while the QApplication still exists. The static TShownNote itself is
    // only destroyed after main returns.
    Shown().main.reset();
    return 0;
}
