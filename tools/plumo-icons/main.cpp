// plumo-icons: writes the program's icon files for the desktop from the icon the program
// paints: OUTDIR/plumo.svg and OUTDIR/<N>x<N>/plumo.png for the usual hicolor sizes.
// Usage: plumo-icons OUTDIR [BESIDE.png]   (BESIDE: a 256-pixel copy, e.g. beside the program)
#include "ProgramIcon.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSvgGenerator>
#include <cstdio>

namespace {
// One PNG is written for each size, each into its own NxN folder.
constexpr int Sizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
constexpr int SvgSize = 256;

bool WritePng(int size, const QString& file) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A fresh QImage holds undefined pixels, so the image is cleared to transparent before
    // painting.
    image.fill(Qt::transparent);
    {
        // The painter is scoped so that it ends before the image is saved.
        QPainter p(&image);
        PaintProgramIcon(p, size);
    }
    // Any missing parent folder, such as OUTDIR/48x48, is created before saving.
    return QDir().mkpath(QFileInfo(file).absolutePath()) && image.save(file, "PNG");
}

bool WriteSvg(const QString& file) {
    QSvgGenerator svg;
    svg.setFileName(file);
    svg.setSize(QSize(SvgSize, SvgSize));
    svg.setViewBox(QRect(0, 0, SvgSize, SvgSize));
    svg.setTitle(QStringLiteral("Plumo"));
    {
        QPainter p;
        // A painter that cannot begin or end on the generator means the SVG was not written. Those
        // cases return false.
        if (!p.begin(&svg)) return false;
        PaintProgramIcon(p, SvgSize);
        if (!p.end()) return false;
    }
    // Success is judged by the written file being non-empty.
    return QFileInfo(file).size() > 0;
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    // One or two arguments are accepted. Anything else prints the usage and exits with code 2.
    if (args.isEmpty() || args.size() > 2) {
        std::fprintf(stderr, "usage: plumo-icons OUTDIR [BESIDE.png]\n");
        return 2;
    }
    const QString out = args[0];
    // The SVG is written first, and any failure stops the run before any PNG is written.
    if (!QDir().mkpath(out) || !WriteSvg(out + QStringLiteral("/plumo.svg"))) {
        std::fprintf(stderr, "plumo-icons: cannot write %s/plumo.svg\n", qPrintable(out));
        return 1;
    }
    for (int size : Sizes) {
        // The %2 placeholder appears twice, so both sides take the size. For example, 48 gives
        // OUT/48x48/plumo.png.
        const QString file = QStringLiteral("%1/%2x%2/plumo.png").arg(out).arg(size);
        if (!WritePng(size, file)) {
            std::fprintf(stderr, "plumo-icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    // The optional second argument gets one more 256-pixel PNG at the path given.
    if (args.size() == 2 && !WritePng(256, args[1])) {
        std::fprintf(stderr, "plumo-icons: cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
