#pragma once
// The print dialog (`TFrm_PrintNote`): the printer, the orientation and what the header and
// footer show, for the shown note or for every note of a notebook.
//
//     int printer = CurrentPrinterIndex(printers);
//     if (!AskPrintOptions(this, printers, printer, false, noteName, PrintOptions)) return;
//
// Scripted (Kind "TFrm_PrintNote", Title the caption, Buttons "Ok" and "Abandonner"):
// Default or a click on "Ok" confirms with the options as they are, a Text answer names the
// printer to choose and confirms; Escape, Close or "Abandonner" cancel.
#include "NotePrint.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

class TFrm_PrintNote : public QDialog {
    Q_OBJECT
public:
    TFrm_PrintNote(QWidget* owner, const QStringList& printers, int index, bool notebook,
                   const QString& name, const TPrintOptions& options);

    TPrintOptions Options() const;
    int PrinterIndex() const;

    QLabel* Pan_Top = nullptr;
    QComboBox* Chp_Prn = nullptr;
    QRadioButton* Chp_Portrait = nullptr;
    QRadioButton* Chp_Land = nullptr;
    QCheckBox* Chp_Nom = nullptr;
    QCheckBox* Chp_Page = nullptr;
    QCheckBox* Chp_Date = nullptr;
};

// The dialog over Owner; on Ok, Options and Index take its choices and the options are
// written to the settings (a failed write is told, the choice still holds for this print).
// False when cancelled, Options and Index then unchanged.
bool AskPrintOptions(QWidget* owner, const QStringList& printers, int& index, bool notebook,
                     const QString& name, TPrintOptions& options);
