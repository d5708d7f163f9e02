// Printing: the shown note (menu "Notes", Ctrl+P in the editor) and every note of the open
// notebook (menu "Gestion des bloc-notes"), on a system printer or into a PDF file.
#include "Dialogs.h"
#include "Editor_Texts.h"
#include "GridModel.h"
#include "Main_Frm.h"
#include "NameRules.h"
#include "NoteEditor.h"
#include "NoteExportDialog.h"
#include "PrintNote_Frm.h"
#include "PrintRun.h"
#include "Progress.h"
#include "RichEditOps.h"
#include "TextUtils.h"
#include "dxDBGridLu.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QScopeGuard>
#include <QShortcut>
#include <QStandardPaths>
#include <QToolBar>

namespace T = EditorTexts;

namespace {
QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}

// The PDF file a print writes, offered in the documents folder under Name.
QString AskPdfFile(QWidget* owner, const QString& name) {
    const QString extension = Text(T::PrintPdfExtension);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return AskSaveFileName(owner, {QStringLiteral("Dlg_SavePdf"), Text(T::PrintPdfTitle),
                                   QDir(folder).filePath(name + u'.' + extension),
                                   Text(T::PrintPdfFilter), extension});
}
} // namespace

void TFrm_Main::createPrintCommands() {
    PrintOptions = ReadPrintOptions();
    Dxb_PrintPg = newAction(QStringLiteral("Dxb_PrintPg"), Text(T::PrintNoteCommand),
                            &TFrm_Main::Dxb_PrintPgClick);
    Dxb_PrintBook = newAction(QStringLiteral("Dxb_PrintBook"), Text(T::PrintBookCommand),
                              &TFrm_Main::Dxb_PrintBookClick);
    // "Notes": after the protection switch, before the export.
    for (QMenu* menu : {Dxb_GesPg, Pop_Pg})
        menu->insertAction(Dxb_Save, Dxb_PrintPg);
    Mnu_Pg->insertAction(Dxb_Save, Dxb_PrintPg);
    for (QMenu* menu : {Dxb_Files, Pop_NoBtn2}) {
        menu->insertAction(Dxb_StartEnd, Dxb_PrintBook);
        menu->insertSeparator(Dxb_StartEnd);
    }
    // Ctrl+P belongs to the editor: elsewhere the key does nothing.
    auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), Chp_Rtf);
    key->setContext(Qt::WidgetShortcut);
    connect(key, &QShortcut::activated, this, &TFrm_Main::Dxb_PrintPgClick);
}

void TFrm_Main::RefreshPrintCommands() {
    Dxb_PrintPg->setEnabled(!CurrentNoteFile.isEmpty());
    Dxb_PrintPg->setVisible(!CurrentNoteFile.isEmpty());
    const bool book = OpenNotebookShown() && !IsUserManual(CurrentNotebook);
    Dxb_PrintBook->setVisible(book);
    Dxb_PrintBook->setEnabled(book && TreeHasRows());
}

bool TFrm_Main::AskPrintTarget(bool notebook, const QString& name, QString& printer,
                               QString& pdfFile) {
    const QStringList printers = PrinterChoices();
    int index = CurrentPrinterIndex(printers);
    if (!AskPrintOptions(this, printers, index, notebook, name, PrintOptions)) return false;
    printer = printers.value(index);
    pdfFile.clear();
    if (!IsPdfChoice(printers, index)) return true;
    pdfFile = AskPdfFile(this, name);
    return !pdfFile.isEmpty();
}

bool TFrm_Main::PrintNoteFile(TPrintRun& run, const QString& file) {
    const QFileInfo info(file);
    const auto clear = qScopeGuard([this] { Chp_Work->clear(); });
    if (!Chp_Work->ReadNote(file)) {
        MessageDlgLu(this,
                     FormatParams(Text(T::PrintNoteUnread), QVariant(info.completeBaseName())),
                     dkWarning, mbOK, mrOk);
        return false;
    }
    // The right indent is a screen margin only: the paper's width holds the text.
    ClearRightIndent(Chp_Work);
    return run.PrintNote(*Chp_Work->document(),
                         {CurrentNotebook, info.dir().dirName(), info.completeBaseName()});
}

void TFrm_Main::ReportPrintEnd(TPrintRun& run, bool interrupted) {
    const bool ok = run.Finish();
    QString message;
    if (!ok && run.IsPdf())
        message = FormatParams(Text(T::PrintPdfFailed),
                               QVariantList{QDir::toNativeSeparators(run.PdfFile()), run.Error()});
    else if (!ok)
        message = FormatParams(Text(T::PrintFailed), QVariant(run.Printer()));
    else if (interrupted && !run.IsPdf())
        message = FormatParams(Text(T::PrintInterrupted), QVariant(run.Notes()));
    else if (interrupted && run.PdfWritten())
        message = FormatParams(Text(T::PrintInterruptedPdf),
                               QVariantList{QDir::toNativeSeparators(run.PdfFile()), run.Notes()});
    else if (interrupted)
        message = Text(T::PrintInterruptedNoPdf);
    if (!message.isEmpty()) MessageDlgLu(this, message, ok ? dkInformation : dkWarning, mbOK, mrOk);
}

void TFrm_Main::Dxb_PrintPgClick() {
    if (Tag != 1 || CurrentNoteFile.isEmpty()) return;
    SaveCurrentNote();
    if (HoldUnsavedNote()) return;
    const QString file = CurrentNoteFile;
    QString printer;
    QString pdfFile;
    if (!AskPrintTarget(false, QFileInfo(file).completeBaseName(), printer, pdfFile)) return;
    TPrintRun run(printer, pdfFile, PrintOptions);
    PrintNoteFile(run, file);
    ReportPrintEnd(run, false);
}

QStringList TFrm_Main::NotesInTreeOrder() const {
    QStringList files;
    const TLuGridModel* model = Dbg_Bk->GridModel();
    for (int group = 0; group < model->GroupCount(); ++group)
        for (int item = 0; item < model->ItemCount(group); ++item) {
            const TLuNode node{group, item};
            if (model->IsDataRow(node))
                files << ::NoteFilePath(NotebookDir, Memd_BK, model->TableRow(node));
        }
    return files;
}

void TFrm_Main::Dxb_PrintBookClick() {
    if (Tag != 1 || !OpenNotebookShown() || !TreeHasRows()) return;
    SaveCurrentNote();
    if (HoldUnsavedNote()) return;
    if (!AskMdpPrintNotebook()) return;
    QString printer;
    QString pdfFile;
    const QStringList files = NotesInTreeOrder();
    const int n = int(files.size());
    if (!AskPrintTarget(true, CurrentNotebook, printer, pdfFile)) return;
    if (!ConfirmDlg(this,
                    FormatParams(Text(T::PrintBookConfirm), QVariantList{n, CurrentNotebook, n})))
        return;

    TPrintRun run(printer, pdfFile, PrintOptions);
    bool interrupted = false;
    {
        Tag = 0;
        Busy = true;
        Pan_BG->setEnabled(false);
        TMessageForm* gauge = ShowGauge(
            this, FormatParams(Text(T::PrintBookProgress), QVariant(CurrentNotebook)), true);
        // Whatever ends the loop, the window comes back.
        const auto release = qScopeGuard([&] {
            CloseGauge(this, gauge);
            Pan_BG->setEnabled(true);
            Busy = false;
            Tag = 1;
        });
        for (int i = 0; i < n; ++i) {
            QCoreApplication::processEvents();
            if (!GaugeProgress(this, gauge, qRound((i + 1) * 100.0 / n))) {
                interrupted = true;
                break;
            }
            if (!PrintNoteFile(run, files.at(i))) {
                // An unreadable note (already told) ends the run like an interruption.
                interrupted = run.Error().isEmpty();
                break;
            }
        }
    }
    ReportPrintEnd(run, interrupted);
}
