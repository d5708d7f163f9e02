// Printing a notebook of 100 generated notes to PDF: our page loop (one PDF, header and
// footer on every page) beside Qt's own QTextDocument::print of the same notes (one PDF per
// note, its own page numbers) in the same run. Notes are read beforehand; figures are pages
// per second of process time.
#include "GeneratedBase.h"
#include "NoteFile.h"
#include "PrintRun.h"

#include <QApplication>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {
constexpr int Notes = 100;

QTemporaryDir& workDir() {
    static QTemporaryDir dir;
    return dir;
}

std::vector<std::unique_ptr<QTextDocument>>& notes() {
    static std::vector<std::unique_ptr<QTextDocument>> docs;
    return docs;
}

void prepare() {
    if (!PlumoBench::GenerateBase(workDir().filePath("base"), Notes)) qFatal("no base generated");
    for (const QString& file : PlumoBench::SortedRtfFiles(workDir().filePath("base"))) {
        auto doc = std::make_unique<QTextDocument>();
        if (!ReadNoteFile(*doc, file)) qFatal("note not read: %s", qPrintable(file));
        notes().push_back(std::move(doc));
    }
}

// Process seconds per notebook, by benchmark, from the last run of each.
std::map<std::string, double>& seconds() {
    static std::map<std::string, double> s;
    return s;
}

void record(const std::string& name, std::clock_t start, benchmark::State& state) {
    if (state.iterations() > 0)
        seconds()[name] =
            double(std::clock() - start) / CLOCKS_PER_SEC / double(state.iterations());
}

// Pages of the PDF files Qt wrote, read once the timing is over.
int QtPages() {
    int pages = 0;
    for (std::size_t i = 0; i < notes().size(); ++i) {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"),
                   {workDir().filePath(QStringLiteral("qt%1.pdf").arg(i))});
        info.waitForFinished();
        const auto m = QRegularExpression(QStringLiteral("Pages:\\s*(\\d+)"))
                           .match(QString::fromUtf8(info.readAllStandardOutput()));
        pages += m.captured(1).toInt();
    }
    return pages;
}

int& plumoPages() {
    static int pages = 0;
    return pages;
}

void BM_PlumoPdf(benchmark::State& state) {
    const std::clock_t start = std::clock();
    for (auto _ : state) {
        TPrintRun run(QStringLiteral("PDF"), workDir().filePath("plumo.pdf"), {});
        for (std::size_t i = 0; i < notes().size(); ++i)
            run.PrintNote(*notes()[i], {QStringLiteral("Bench"), QStringLiteral("Chapitre"),
                                        QString::number(i)});
        if (!run.Finish()) qFatal("PDF not written");
        plumoPages() = run.Pages();
    }
    record("PlumoPdf", start, state);
}

void BM_QtPrint(benchmark::State& state) {
    const std::clock_t start = std::clock();
    for (auto _ : state) {
        for (std::size_t i = 0; i < notes().size(); ++i) {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(workDir().filePath(QStringLiteral("qt%1.pdf").arg(i)));
            notes()[i]->print(&printer);
        }
    }
    record("QtPrint", start, state);
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    prepare();
    benchmark::RegisterBenchmark("PrintNotebook/plumo", BM_PlumoPdf)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PrintNotebook/QTextDocument::print", BM_QtPrint)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double ours = seconds()["PlumoPdf"], qt = seconds()["QtPrint"];
    const int qtPages = QtPages();
    if (ours > 0 && qt > 0)
        std::printf("\n%d notes: Plumo %d pages in %.3f s (%.1f pages/s), QTextDocument::print "
                    "%d pages in %.3f s (%.1f pages/s); time ratio %.2f (target <= 1.5)\n",
                    int(notes().size()), plumoPages(), ours, plumoPages() / ours, qtPages, qt,
                    qtPages / qt, ours / qt);
    notes().clear();
    return 0;
}
