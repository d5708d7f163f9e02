#include "PrintRun.h"

#include "Editor_Texts.h"

#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

QStringList PrinterChoices() {
    QStringList choices = QPrinterInfo::availablePrinterNames();
    choices << QString::fromUtf16(EditorTexts::PrintPdfEntry);
    return choices;
}

int CurrentPrinterIndex(const QStringList& choices) {
    const int index = choices.indexOf(QPrinterInfo::defaultPrinterName());
    return index >= 0 && !IsPdfChoice(choices, index) ? index : int(choices.size()) - 1;
}

bool IsPdfChoice(const QStringList& choices, int index) {
    return index == choices.size() - 1;
}

TPrintRun::TPrintRun(const QString& printer, const QString& pdfFile, const TPrintOptions& options)
    : printer_(printer), pdfFile_(pdfFile), options_(options), file_(pdfFile) {
    if (pdfFile_.isEmpty()) return;
    // Opened now, so that a folder that cannot take the file is told before printing.
    if (!file_.Open()) {
        error_ = file_.ErrorString();
        return;
    }
    pdfBytes_.open(QIODevice::WriteOnly);
    pdf_ = std::make_unique<QPdfWriter>(&pdfBytes_);
    pdf_->setCreator(QStringLiteral("Plumo"));
    pdf_->setTitle(QFileInfo(pdfFile_).completeBaseName());
    pdfPrinter_ = std::make_unique<TNotePrinter>(*pdf_, options_);
}

// An unfinished run leaves no file: TAtomicFile drops what it did not commit.
TPrintRun::~TPrintRun() = default;

bool TPrintRun::PrintNote(const QTextDocument& doc, const TPrintHeader& header) {
    if (!error_.isEmpty()) return false;
    int pages = 0;
    if (IsPdf()) {
        pages = pdfPrinter_->PrintNote(doc, header);
    } else {
        QPrinter printer(QPrinterInfo::printerInfo(printer_), QPrinter::HighResolution);
        printer.setFullPage(true);
        printer.setDocName(header.Note);
        TNotePrinter job(printer, options_);
        pages = job.PrintNote(doc, header);
        if (!job.Finish() || printer.printerState() == QPrinter::Error) pages = 0;
    }
    if (pages == 0 && error_.isEmpty()) error_ = printer_;
    if (!error_.isEmpty()) return false;
    ++notes_;
    pages_ += pages;
    return true;
}

bool TPrintRun::Finish() {
    if (finished_) return error_.isEmpty();
    finished_ = true;
    if (!IsPdf()) return error_.isEmpty();
    const bool ended = pdfPrinter_ && pdfPrinter_->Finish();
    pdfPrinter_.reset();
    pdf_.reset();
    if (!error_.isEmpty() || notes_ == 0) return error_.isEmpty();
    if (!ended) {
        error_ = printer_;
        return false;
    }
    pdfWritten_ = file_.Write(pdfBytes_.data()) && file_.Commit();
    if (!pdfWritten_) error_ = file_.ErrorString();
    return pdfWritten_;
}
