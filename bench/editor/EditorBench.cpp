// Moving from one note to another in the shown editor, as the main window does it: the
// modified note is written back, the editor cleared, the next note read, and the window
// given the time to lay out and paint. Two notes of about 50 KB built from a generated base
// (with a few web addresses) alternate. Beside it, in the same run, the same steps with Qt's
// own HTML import and export instead of our note files. Figures are process time per switch.
#include "GeneratedBase.h"
#include "NoteEditor.h"
#include "NoteFile.h"
#include "Rtf.h"
#include "TextCodec.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <string>

namespace {

QTemporaryDir& workDir() {
    static QTemporaryDir dir;
    return dir;
}

QString workPath(const QString& name) {
    return workDir().filePath(name);
}

// Two notes of at least 50 KB: the bodies of generated notes one after the other.
void prepare() {
    PlumoBench::GenerateBase(workPath("base"), 100);
    const QStringList files = PlumoBench::SortedRtfFiles(workPath("base"));
    qsizetype next = 0;
    for (const char* name : {"A", "B"}) {
        QByteArray note;
        while (note.size() < 50 * 1024 && next < files.size()) {
            const QByteArray one = PlumoBench::ReadWholeFile(files[next++]);
            const qsizetype start = one.indexOf("\\uc1"), end = one.lastIndexOf('}');
            if (start < 0 || end < start) continue;
            if (note.isEmpty()) note = one.left(start + 4);
            note += one.mid(start + 4, end - start - 4);
            note += "voir http://www.exemple.fr/page-" + QByteArray::number(next) + "\\par\r\n";
        }
        note += "}\r\n";
        const QString stem = QString::fromLatin1(name);
        QTextDocument doc;
        RtfRead(note, doc);
        if (!WriteFileAtomic(workPath(stem + ".rtf"), note) ||
            !ProtectedWriter(doc, workPath(stem + ".cry")) ||
            !WriteFileAtomic(workPath(stem + ".html"), doc.toHtml().toUtf8()))
            qFatal("bench fixture not written in %s", qPrintable(workPath(QString())));
    }
}

// Process time of one switch, by benchmark, from the last run of each.
std::map<std::string, double>& msPerSwitch() {
    static std::map<std::string, double> times;
    return times;
}

void record(const std::string& name, std::clock_t start, benchmark::State& state) {
    if (state.iterations() > 0)
        msPerSwitch()[name] =
            double(std::clock() - start) * 1000.0 / CLOCKS_PER_SEC / double(state.iterations());
}

// Created in main() and freed there, while the application still exists.
std::unique_ptr<TNoteEditor> shownEditor;

TNoteEditor& editor() {
    return *shownEditor;
}

// Type one character, write the note back, show the other one.
void BM_SwitchNote(benchmark::State& state, const char* name, const char* ext, bool links) {
    TNoteEditor& edit = editor();
    edit.SetAutoUrlDetect(links);
    const QString files[] = {workPath(QStringLiteral("A.") + QLatin1String(ext)),
                             workPath(QStringLiteral("B.") + QLatin1String(ext))};
    edit.ReadNote(files[0]);
    int current = 0;
    const std::clock_t start = std::clock();
    for (auto _ : state) {
        edit.textCursor().insertText(QStringLiteral("x"));
        edit.WriteNote(files[current], false);
        current = 1 - current;
        edit.ClearNote(QFont(QStringLiteral("Arial"), 9));
        edit.ReadNote(files[current]);
        QApplication::processEvents();
    }
    record(name, start, state);
    edit.SetAutoUrlDetect(true);
}

// Writing the shown 50 KB note back alone, as every note switch and timer save does: the
// complete, synced file replaces the old one. Beside it, the same bytes written with a plain
// QFile (no temporary file, no sync).
void BM_SaveNote(benchmark::State& state, bool plainFile) {
    TNoteEditor& edit = editor();
    const QString file = workPath(QStringLiteral("save.rtf"));
    edit.ReadNote(workPath(QStringLiteral("A.rtf")));
    const std::clock_t start = std::clock();
    for (auto _ : state) {
        edit.textCursor().insertText(QStringLiteral("x"));
        bool written = false;
        if (plainFile) {
            QFile out(file);
            const QByteArray bytes = RtfWrite(*edit.document());
            written = out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
        } else {
            written = WriteNoteFile(*edit.document(), file, false);
        }
        if (!written) state.SkipWithError("note not written");
    }
    record(plainFile ? "SaveNote/plain-file" : "SaveNote", start, state);
}

void BM_SwitchHtml(benchmark::State& state) {
    TNoteEditor& edit = editor();
    edit.SetAutoUrlDetect(false);
    const QString files[] = {workPath("A.html"), workPath("B.html")};
    edit.setHtml(QString::fromUtf8(PlumoBench::ReadWholeFile(files[0])));
    int current = 0;
    const std::clock_t start = std::clock();
    for (auto _ : state) {
        edit.textCursor().insertText(QStringLiteral("x"));
        if (!WriteFileAtomic(files[current], edit.toHtml().toUtf8()))
            state.SkipWithError("note not written");
        current = 1 - current;
        edit.clear();
        edit.setHtml(QString::fromUtf8(PlumoBench::ReadWholeFile(files[current])));
        QApplication::processEvents();
    }
    record("SwitchHtml", start, state);
    edit.SetAutoUrlDetect(true);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    prepare();
    shownEditor = std::make_unique<TNoteEditor>();
    shownEditor->resize(900, 700);
    shownEditor->show();
    const struct {
        const char* Name;
        const char* Ext;
        bool Links;
    } cases[] = {{"SwitchNote/rtf", "rtf", true},
                 {"SwitchNote/cry", "cry", true},
                 {"SwitchNote/rtf-nolinks", "rtf", false}};
    for (const auto& c : cases)
        benchmark::RegisterBenchmark(c.Name, BM_SwitchNote, c.Name, c.Ext, c.Links)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SwitchHtml", BM_SwitchHtml)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SaveNote", BM_SaveNote, false)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SaveNote/plain-file", BM_SaveNote, true)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const double html = msPerSwitch()["SwitchHtml"];
    std::printf("\nnotes of %lld and %lld bytes\n",
                qlonglong(PlumoBench::ReadWholeFile(workPath("A.rtf")).size()),
                qlonglong(PlumoBench::ReadWholeFile(workPath("B.rtf")).size()));
    for (const auto& c : cases) {
        const char* name = c.Name;
        const double t = msPerSwitch()[name];
        std::printf("%-24s %7.2f ms   ratio to Qt's HTML %.2f   (target < 30 ms)\n", name, t,
                    html > 0 ? t / html : 0.0);
    }
    const double save = msPerSwitch()["SaveNote"];
    const double plain = msPerSwitch()["SaveNote/plain-file"];
    std::printf("%-24s %7.2f ms   ratio to a plain QFile write %.2f   (target < 5 ms)\n",
                "SaveNote", save, plain > 0 ? save / plain : 0.0);
    benchmark::Shutdown();
    shownEditor.reset();
    return 0;
}
