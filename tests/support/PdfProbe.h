#pragma once
// What a PDF file shows, read with poppler's pdfinfo and pdftotext.
#include <QList>
#include <QSizeF>
#include <QString>

struct TPdfWord {
    int Page = 0; // from 1
    QString Text;
    double XMin = 0, YMin = 0, XMax = 0, YMax = 0; // points from the page's top left corner
};

// Pages of the file; -1 when it is not a PDF that pdfinfo can read.
int PdfPages(const QString& file);
// Size of the first page in points.
QSizeF PdfPageSize(const QString& file);
// Text of one page (from 1), lines as laid out.
QString PdfPageText(const QString& file, int page);
// Every word with its box.
QList<TPdfWord> PdfWords(const QString& file);
