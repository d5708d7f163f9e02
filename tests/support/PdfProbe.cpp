/*
 * Reads facts about a PDF by running poppler's command-line tools and parsing what they print. Run
 * starts a program and returns its standard output; Info picks one "Key: value" line from
 * pdfinfo's report, and both the page count and the page size are parsed from it. Page text and
 * word boxes come from pdftotext writing to standard output. A tool that cannot start gives empty
 * output, so callers see -1, an invalid size or no words.
 */
#include "PdfProbe.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace {
// Waits at most 30 seconds. ok is true only after a normal exit with code 0. The output is
// returned either way.
QString Run(const QString& program, const QStringList& args, bool* ok = nullptr) {
    QProcess p;
    p.start(program, args);
    const bool done =
        p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (ok) *ok = done;
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString Info(const QString& file, const QString& key) {
    bool ok = false;
    const QString out = Run(QStringLiteral("pdfinfo"), {file}, &ok);
    if (!ok) return {};
    // The multiline option lets ^ and $ match each line of the report, so for "Pages:   3" the key
    // "Pages" captures "3".
    const QRegularExpression re(u'^' + key + QStringLiteral(":\\s*(.*)$"),
                                QRegularExpression::MultilineOption);
    return re.match(out).captured(1).trimmed();
}
} // namespace

int PdfPages(const QString& file) {
    bool ok = false;
    // toInt fails on empty text, so a failed pdfinfo or a missing line gives -1 rather than 0.
    const int pages = Info(file, QStringLiteral("Pages")).toInt(&ok);
    return ok ? pages : -1;
}

QSizeF PdfPageSize(const QString& file) {
    // pdfinfo prints a line such as "612 x 792 pts (letter)"; the two numbers become width and
    // height.
    const auto m = QRegularExpression(QStringLiteral("([\\d.]+) x ([\\d.]+) pts"))
                       .match(Info(file, QStringLiteral("Page size")));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

QString PdfPageText(const QString& file, int page) {
    // -f and -l name the same page as first and last; "-" sends the text to standard output
    // instead of a file.
    return Run(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                QStringLiteral("-l"), QString::number(page), file, QStringLiteral("-")});
}

QList<TPdfWord> PdfWords(const QString& file) {
    const QString html =
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    // The alternation also matches each "<page " tag, so words can be counted per page; capture 5
    // is the word's escaped text.
    static const QRegularExpression re(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<TPdfWord> words;
    int page = 0;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            // The first page tag raises page from 0 to 1, which gives TPdfWord's numbering from 1.
            ++page;
            continue;
        }
        // fromHtml undoes the escaping, so "&amp;" in the bbox output becomes "&".
        words.append({page, QTextDocumentFragment::fromHtml(m.captured(5)).toPlainText(),
                      m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                      m.captured(4).toDouble()});
    }
    return words;
}
