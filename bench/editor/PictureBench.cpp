// Inserting a 4000 x 3000 JPEG photo into a note: decoding, resampling to 400 pixels and
// inserting at the caret, as the picture command does, beside a full decode with Qt's own
// QImage::scaled(..., Qt::SmoothTransformation) in the same run. Figures are process time
// per picture (target: under 150 ms).
#include "NotePicture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>

namespace {

QTemporaryDir& workDir() {
    static QTemporaryDir dir;
    return dir;
}

QString photoFile() {
    return workDir().filePath(QStringLiteral("photo.jpg"));
}

// A photo-like picture: gradients, shapes and grain, so that the JPEG is of a real size.
void makePhoto() {
    QImage image(4000, 3000, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, 3000);
    sky.setColorAt(0, QColor(40, 90, 180));
    sky.setColorAt(1, QColor(230, 200, 150));
    p.fillRect(image.rect(), sky);
    QRandomGenerator random(42);
    for (int i = 0; i < 400; ++i) {
        p.setBrush(QColor::fromHsv(random.bounded(360), 150, 200));
        p.drawEllipse(QPoint(random.bounded(4000), random.bounded(3000)), random.bounded(200),
                      random.bounded(200));
    }
    p.end();
    for (int y = 0; y < 3000; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < 4000; ++x) {
            const int g = int(random.bounded(24)) - 12;
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + g, 255), qBound(0, qGreen(c) + g, 255),
                           qBound(0, qBlue(c) + g, 255));
        }
    }
    if (!image.save(photoFile(), "JPG", 90)) qFatal("photo not written");
}

void insert(const QImage& picture) {
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("Une note avec une photo."));
    QTextCursor cursor(&doc);
    cursor.movePosition(QTextCursor::End);
    InsertPicture(cursor, picture);
}

// What the picture command does with the file.
void plumoInsert() {
    const QImage picture = LoadNotePicture(photoFile());
    if (picture.size() != QSize(400, 300)) qFatal("picture not read");
    insert(picture);
}

// The same with a full decode and Qt's smooth scaling.
void qtInsert() {
    const QImage full(photoFile());
    insert(full.scaled(400, 300, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void BM_Plumo(benchmark::State& state) {
    for (auto _ : state)
        plumoInsert();
}

void BM_QtScaled(benchmark::State& state) {
    for (auto _ : state)
        qtInsert();
}

// The resampling alone, from a full decode kept in memory.
void BM_Lanczos3Full(benchmark::State& state) {
    static const QImage full(photoFile());
    for (auto _ : state)
        benchmark::DoNotOptimize(ResampleLanczos3(full, {400, 300}));
}

// Process seconds of one call of Work, over a few calls, for the summary line.
double ProcessSeconds(void (*work)()) {
    constexpr int Runs = 5;
    const std::clock_t start = std::clock();
    for (int i = 0; i < Runs; ++i)
        work();
    return double(std::clock() - start) / CLOCKS_PER_SEC / Runs;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    makePhoto();
    benchmark::RegisterBenchmark("InsertPhoto4000x3000/plumo", BM_Plumo)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime();
    benchmark::RegisterBenchmark("InsertPhoto4000x3000/QImage::scaled", BM_QtScaled)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime();
    benchmark::RegisterBenchmark("Lanczos3/4000x3000-to-400x300", BM_Lanczos3Full)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double ours = ProcessSeconds(plumoInsert), qt = ProcessSeconds(qtInsert);
    std::printf("\n4000 x 3000 JPEG into a note: Plumo %.1f ms, full decode + "
                "QImage::scaled %.1f ms of process time; ratio %.2f (target: Plumo "
                "< 150 ms)\n",
                ours * 1000, qt * 1000, ours / qt);
    return 0;
}
