#pragma once
// Where a print goes: one of the system's printers, or the "PDF" entry that writes a file.
//
//     const QStringList printers = PrinterChoices();
//     TPrintRun run(printers.at(index), pdfFile, options);   // pdfFile for the PDF entry only
//     run.PrintNote(*Chp_Work->document(), header);          // for each note
//     if (!run.Finish()) show run.Error();
//
// A printer receives one job per note, titled with the note's name. A PDF file receives one
// document holding every note, each from a new page; the document is made in memory and
// written whole by Finish (beside the old file, then renamed over it) only when it holds a
// page, so that an interrupted or failed run leaves either a complete file or the old one.
#include "NotePrint.h"

#include "AtomicFile.h"

#include <QBuffer>
#include <QStringList>
#include <memory>

class QPdfWriter;

// The system's printers, then "PDF" (always last, so that printing works without a printer).
QStringList PrinterChoices();
// The system's default printer in Choices; the PDF entry when there is none.
int CurrentPrinterIndex(const QStringList& choices);
bool IsPdfChoice(const QStringList& choices, int index);

class TPrintRun {
public:
    TPrintRun(const QString& printer, const QString& pdfFile, const TPrintOptions& options);
    ~TPrintRun();
    TPrintRun(const TPrintRun&) = delete;
    TPrintRun& operator=(const TPrintRun&) = delete;

    // Prints one note from a new page, its page counter from 1; false with Error() when it
    // could not be printed.
    bool PrintNote(const QTextDocument& doc, const TPrintHeader& header);
    // Ends the run; for a PDF, puts the file in place when a note was printed, else writes
    // nothing. False with Error() on failure (the old file then unchanged).
    bool Finish();

    int Notes() const { return notes_; }
    int Pages() const { return pages_; }
    bool IsPdf() const { return !pdfFile_.isEmpty(); }
    QString Printer() const { return printer_; }
    QString PdfFile() const { return pdfFile_; }
    // Finish put the PDF file in place.
    bool PdfWritten() const { return pdfWritten_; }
    QString Error() const { return error_; }

private:
    QString printer_;
    QString pdfFile_;
    TPrintOptions options_;
    TAtomicFile file_;
    QBuffer pdfBytes_;
    std::unique_ptr<QPdfWriter> pdf_;
    std::unique_ptr<TNotePrinter> pdfPrinter_;
    int notes_ = 0;
    int pages_ = 0;
    bool finished_ = false;
    bool pdfWritten_ = false;
    QString error_;
};
