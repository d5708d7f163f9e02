// Note-file speed, each figure beside its baseline in the same run:
//   reading RTF into a QTextDocument   vs  QTextDocument::setHtml of the same content
//   writing RTF                        vs  QTextDocument::toHtml
//   extracting the plain text          in MB/s
// on a text-heavy note of about 1 MB (built from a generated base) and on a note of about
// 1 MB that is mostly pictures (PNG, JPEG and a rich-edit metafile).
#include "GeneratedBase.h"
#include "Rtf.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtEndian>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace {

struct Sample {
    QByteArray rtf;
    QString html;
};

std::map<std::string, Sample>& samples() {
    static std::map<std::string, Sample> s;
    return s;
}

// Every note of the generated base, as the search reads them one by one.
QList<QByteArray>& baseNotes() {
    static QList<QByteArray> notes;
    return notes;
}

// The notes of a generated base, in a stable order.
QList<QByteArray> generatedNotes() {
    static QTemporaryDir dir;
    PlumoBench::GenerateBase(dir.path(), 200);
    QList<QByteArray> notes;
    for (const QString& f : PlumoBench::SortedRtfFiles(dir.path()))
        notes << PlumoBench::ReadWholeFile(f);
    return notes;
}

// The body of a rich-edit note: what follows its \viewkind4\uc1 header, without the
// final brace.
QByteArray body(const QByteArray& note) {
    const qsizetype start = note.indexOf("\\uc1");
    const qsizetype end = note.lastIndexOf('}');
    if (start < 0 || end < start) return QByteArray();
    return note.mid(start + 4, end - start - 4);
}

QByteArray header(const QByteArray& note) {
    return note.left(note.indexOf("\\uc1") + 4);
}

QByteArray hex(const QByteArray& data) {
    QByteArray out = data.toHex();
    for (qsizetype i = 128; i < out.size(); i += 130)
        out.insert(i, "\r\n");
    return out;
}

QImage picture(int w, int h, int seed) {
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor::fromHsv(seed * 40 % 360, 200, 230));
    g.setColorAt(1, QColor::fromHsv(seed * 70 % 360, 120, 90));
    p.fillRect(img.rect(), g);
    for (int i = 0; i < 40; ++i)
        p.fillRect((i * 37 + seed * 11) % w, (i * 53) % h, 12, 9,
                   QColor::fromHsv(i * 9 % 360, 255, 255));
    return img;
}

QByteArray encoded(const QImage& img, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, format, 90);
    return bytes;
}

// A rich-edit style metafile: the header and one META_DIBSTRETCHBLT holding a DIB.
QByteArray wmfWithDib(const QImage& image) {
    const QImage img = image.convertToFormat(QImage::Format_RGB888).rgbSwapped();
    const int stride = (img.width() * 3 + 3) & ~3;
    QByteArray dib(40, '\0');
    qToLittleEndian<quint32>(40, dib.data());
    qToLittleEndian<qint32>(img.width(), dib.data() + 4);
    qToLittleEndian<qint32>(img.height(), dib.data() + 8);
    qToLittleEndian<quint16>(1, dib.data() + 12);
    qToLittleEndian<quint16>(24, dib.data() + 14);
    for (int y = img.height() - 1; y >= 0; --y)
        dib.append(QByteArray(reinterpret_cast<const char*>(img.constScanLine(y)), img.width() * 3)
                       .leftJustified(stride, '\0'));
    QByteArray record(26, '\0');
    qToLittleEndian<quint32>(quint32((26 + dib.size()) / 2), record.data());
    qToLittleEndian<quint16>(0x0B41, record.data() + 4);
    record.append(dib);
    QByteArray wmf(18, '\0');
    qToLittleEndian<quint16>(1, wmf.data());
    qToLittleEndian<quint16>(9, wmf.data() + 2);
    wmf.append(record);
    wmf.append(QByteArray("\x03\x00\x00\x00\x00\x00", 6));
    return wmf;
}

void prepare() {
    const QList<QByteArray> notes = generatedNotes();
    baseNotes() = notes;
    if (notes.isEmpty()) {
        std::fprintf(stderr, "bench_rtf: the base generator gave no notes\n");
        std::exit(1);
    }
    QByteArray text = header(notes.first());
    for (qsizetype i = 0; text.size() < 1024 * 1024; ++i)
        text += body(notes[i % notes.size()]);
    text += "}\r\n";

    QByteArray pictures = header(notes.first());
    for (int i = 0; pictures.size() < 1024 * 1024; ++i) {
        pictures += body(notes[i % notes.size()]).left(6000);
        const QImage img = picture(320 + i % 5 * 40, 240, i);
        if (i % 3 == 0)
            pictures += "{\\pict\\pngblip\\picw" + QByteArray::number(img.width()) + "\\pich" +
                        QByteArray::number(img.height()) + "\\picwgoal4800\\pichgoal3600\r\n" +
                        hex(encoded(img, "PNG")) + "}\\par\r\n";
        else if (i % 3 == 1)
            pictures += "{\\pict\\jpegblip\\picw" + QByteArray::number(img.width()) + "\\pich" +
                        QByteArray::number(img.height()) + "\\picwgoal4800\\pichgoal3600\r\n" +
                        hex(encoded(img, "JPEG")) + "}\\par\r\n";
        else
            pictures += "{\\pict{\\*\\picprop}"
                        "\\wmetafile8\\picw4233\\pich3175\\picwgoal2400\\pichgoal1800\r\n" +
                        hex(wmfWithDib(img.scaled(160, 120))) + "}\\par\r\n";
    }
    pictures += "}\r\n";

    for (auto& [name, rtf] :
         {std::pair<std::string, QByteArray>{"text", text}, {"pictures", pictures}}) {
        QTextDocument doc;
        RtfRead(rtf, doc);
        samples()[name] = Sample{rtf, doc.toHtml()};
    }
}

void BM_RtfRead(benchmark::State& state, const char* name) {
    const Sample& s = samples()[name];
    for (auto _ : state) {
        QTextDocument doc;
        RtfRead(s.rtf, doc);
        benchmark::DoNotOptimize(doc.characterCount());
    }
    state.SetBytesProcessed(state.iterations() * s.rtf.size());
}

void BM_SetHtml(benchmark::State& state, const char* name) {
    const Sample& s = samples()[name];
    for (auto _ : state) {
        QTextDocument doc;
        doc.setHtml(s.html);
        benchmark::DoNotOptimize(doc.characterCount());
    }
}

void BM_RtfWrite(benchmark::State& state, const char* name) {
    const Sample& s = samples()[name];
    QTextDocument doc;
    RtfRead(s.rtf, doc);
    for (auto _ : state)
        benchmark::DoNotOptimize(RtfWrite(doc).size());
}

void BM_ToHtml(benchmark::State& state, const char* name) {
    const Sample& s = samples()[name];
    QTextDocument doc;
    RtfRead(s.rtf, doc);
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.toHtml().size());
}

void BM_RtfToPlainText(benchmark::State& state, const char* name) {
    const Sample& s = samples()[name];
    for (auto _ : state)
        benchmark::DoNotOptimize(RtfToPlainText(s.rtf).size());
    state.SetBytesProcessed(state.iterations() * s.rtf.size());
}

void BM_RtfToPlainTextBase(benchmark::State& state) {
    qsizetype bytes = 0;
    for (const QByteArray& note : baseNotes())
        bytes += note.size();
    for (auto _ : state)
        for (const QByteArray& note : baseNotes())
            benchmark::DoNotOptimize(RtfToPlainText(note).size());
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["notes"] = double(baseNotes().size());
}

// Collects the times to print each figure as a ratio of its baseline at the end. CPU
// time: the machine may be shared, and all of this runs on one thread.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration || r.aggregate_name == "median")
                times[r.run_name.str()] = r.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    prepare();
    for (const char* name : {"text", "pictures"}) {
        const std::string n(name);
        benchmark::RegisterBenchmark(("RtfRead/" + n).c_str(), BM_RtfRead, name)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("SetHtml/" + n).c_str(), BM_SetHtml, name)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("RtfWrite/" + n).c_str(), BM_RtfWrite, name)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("ToHtml/" + n).c_str(), BM_ToHtml, name)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("RtfToPlainText/" + n).c_str(), BM_RtfToPlainText, name)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("RtfToPlainText/base", BM_RtfToPlainTextBase)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    for (const char* name : {"text", "pictures"}) {
        const std::string n(name);
        auto ratio = [&](const std::string& a, const std::string& b) {
            const double ta = reporter.times[a + "/" + n], tb = reporter.times[b + "/" + n];
            return tb > 0 ? ta / tb : 0.0;
        };
        std::printf(
            "%-8s %6.2f MB  read/setHtml %.2f (target <= 2)   write/toHtml %.2f (target <= 1)\n",
            name, samples()[name].rtf.size() / 1048576.0, ratio("RtfRead", "SetHtml"),
            ratio("RtfWrite", "ToHtml"));
    }
    benchmark::Shutdown();
    return 0;
}
