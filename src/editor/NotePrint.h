#pragma once
// Printing notes: the options kept in the settings file and our own page loop, which lays a
// note out on the paper's width and draws the header and footer around each of its pages.
// It paints on any paged device (a QPdfWriter, or a QPrinter set to full page), so the
// same loop serves the printers and the PDF files:
//
//     TNotePrinter printer(pdfWriter, ReadPrintOptions());
//     printer.PrintNote(*Chp_Work->document(), {notebook, chapter, note}); // from a new page
//     printer.PrintNote(...);                                               // counter back to 1
//     if (!printer.Finish()) ...
#include <QDate>
#include <QMarginsF>
#include <QPainter>
#include <QString>

class QPagedPaintDevice;
class QTextDocument;

// Settings file, section `PRINT`; every option is true until the user changes it.
struct TPrintOptions {
    bool Portrait = true; // portrait, else landscape
    bool Titre = true;    // header "notebook : chapter / note"
    bool Page = true;     // "Page N" on the right of the footer
    bool Date = true;     // the printing date on the left of the footer
};
TPrintOptions ReadPrintOptions();
[[nodiscard]] bool WritePrintOptions(const TPrintOptions& options);

// Distance in inches from the paper's edges to the text: 1.0 left and right; 2.0 at the top
// when a header is printed (0.8 without), 2.0 at the bottom when a footer is (0.8 without).
QMarginsF PrintMargins(const TPrintOptions& options);

// What the header names.
struct TPrintHeader {
    QString Notebook;
    QString Chapter;
    QString Note;
};
// "notebook : chapter / note"
QString PrintHeaderText(const TPrintHeader& header);
// The footer's date: weekday and month in full, in French ("lundi 07 décembre 2026").
QString PrintDateText(const QDate& date);

class TNotePrinter {
public:
    // Sets the device's orientation and zero page margins, and starts painting on it.
    TNotePrinter(QPagedPaintDevice& device, const TPrintOptions& options,
                 const QDate& today = QDate::currentDate());
    TNotePrinter(const TNotePrinter&) = delete;
    TNotePrinter& operator=(const TNotePrinter&) = delete;

    // False when the device could not be opened (nothing can be printed).
    bool IsActive() const { return painter_.isActive(); }
    // Prints Doc (left unchanged) from a new page, its page counter starting at 1. Returns
    // the number of pages it took; 0 when nothing could be painted.
    int PrintNote(const QTextDocument& doc, const TPrintHeader& header);
    // Pages printed so far, all notes together.
    int Pages() const { return pages_; }
    // Ends the painting; false when the device reported a failure.
    bool Finish();

private:
    void drawHeaderFooter(const QString& headerText, int pageNumber);

    QPagedPaintDevice& device_;
    TPrintOptions options_;
    QString date_;
    QPainter painter_;
    int pages_ = 0;
};
