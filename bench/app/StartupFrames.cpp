// The start-up as a user sees it: starts the program on the current X display (an Xvfb
// screen) and grabs the whole screen as fast as it can until the program has been idle for a
// while, then tells when the screen reached each state, measured from the program's start:
//   window    the first frame showing most of the final window (splash excluded)
//   text      the first frame from which the note area stays as in the final frame
//   complete  the first frame from which the whole screen stays as in the final frame
//   idle      when the program's processor time last grew (clock-tick resolution)
//   peak_MB   the program's peak resident memory
// The program folder is PLUMO_HOME, as for the program itself.
//
//   bench_startup_frames PLUMO_EXE NOTE_X NOTE_Y NOTE_W NOTE_H [SECONDS] [FRAMES_DIR]
//
// NOTE_* is the rectangle of the note's words on the screen (read once from a final frame).
// With FRAMES_DIR every distinct frame is written there as PNG, named by its time in ms.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QThread>

#include <cstdio>
#include <unistd.h>

namespace {
struct TFrame {
    qint64 Ms = 0;
    QImage Image;
};

QImage Grab() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
}

// utime + stime of the process, in ms.
qint64 CpuMs(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13) return -1;
    return (fields[11].toLongLong() + fields[12].toLongLong()) * 1000 / sysconf(_SC_CLK_TCK);
}

double PeakMb(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ')[0].toDouble() / 1024.0;
    return 0;
}

// Pixels of Rect that differ between two frames.
qint64 Differing(const QImage& a, const QImage& b, const QRect& rect) {
    qint64 n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = rect.left(); x <= rect.right(); ++x)
            n += pa[x] != pb[x];
    }
    return n;
}

// The first frame from which Rect stays as in the last frame.
qint64 SettledAt(const QList<TFrame>& frames, const QRect& rect) {
    qint64 at = frames.last().Ms;
    for (qsizetype i = frames.size() - 1; i >= 0; --i) {
        if (Differing(frames[i].Image, frames.last().Image, rect) != 0) break;
        at = frames[i].Ms;
    }
    return at;
}
} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 6) {
        std::fprintf(stderr, "usage: bench_startup_frames PLUMO_EXE NOTE_X NOTE_Y NOTE_W NOTE_H "
                             "[SECONDS] [FRAMES_DIR]\n");
        return 2;
    }
    const QRect note(args[2].toInt(), args[3].toInt(), args[4].toInt(), args[5].toInt());
    const qint64 seconds = args.size() > 6 ? args[6].toLongLong() : 4;
    const QString framesDir = args.size() > 7 ? args[7] : QString();

    const QImage blank = Grab();
    QList<TFrame> frames;
    QList<QPair<qint64, qint64>> cpu; // (ms, processor ms)
    QProcess plumo;
    plumo.setProgram(args[1]);
    QElapsedTimer clock;
    clock.start();
    plumo.start();
    if (!plumo.waitForStarted()) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    const qint64 pid = plumo.processId();
    double peak = 0;
    while (clock.elapsed() < seconds * 1000) {
        QImage image = Grab();
        const qint64 ms = clock.elapsed();
        cpu.append({ms, CpuMs(pid)});
        peak = std::max(peak, PeakMb(pid));
        if (frames.isEmpty() || image != frames.last().Image) frames.append({ms, image});
        QThread::msleep(2);
    }
    plumo.terminate();
    plumo.waitForFinished(5000);
    if (frames.isEmpty()) return 1;

    // The window: most of what the final frame changed on the blank screen is there.
    const QImage& last = frames.last().Image;
    const QRect screen = last.rect();
    const qint64 changed = Differing(blank, last, screen);
    qint64 window = -1;
    for (const TFrame& f : frames)
        if (window < 0 && Differing(f.Image, last, screen) < changed / 2) window = f.Ms;
    qint64 idle = 0;
    for (qsizetype i = 1; i < cpu.size(); ++i)
        if (cpu[i].second > cpu[i - 1].second) idle = cpu[i].first;
    std::printf("frames %lld  window %lld ms  text %lld ms  complete %lld ms  idle %lld ms  "
                "peak %.1f MB\n",
                qint64(frames.size()), window, SettledAt(frames, note), SettledAt(frames, screen),
                idle, peak);
    if (!framesDir.isEmpty()) {
        QDir().mkpath(framesDir);
        for (const TFrame& f : frames)
            f.Image.save(QStringLiteral("%1/%2.png").arg(framesDir).arg(f.Ms, 5, 10, QChar(u'0')));
    }
    return 0;
}
