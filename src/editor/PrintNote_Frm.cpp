/*
 * Shows a print dialog with a printer list, two orientation buttons and three checkboxes, all
 * preset from the given index and options. AskPrintOptions either lets TDialogResponder answer
 * without showing it, by a printer name or a button answer, or runs the dialog modally, centred on
 * the owner's window. Only on acceptance does it copy the choices back into Index and Options and
 * write them to the settings.
 */
#include "PrintNote_Frm.h"

#include "ColorUtils.h"
#include "DialogResponder.h"
#include "Dialogs.h"
#include "Editor_Texts.h"
#include "TextUtils.h"
#include "WindowUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace T = EditorTexts;

namespace {
// The EditorTexts entries are UTF-16 literals.
QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}

// The caption template depends on whether a whole notebook or a single note is printed. Name fills
// its parameter.
QString Caption(bool notebook, const QString& name) {
    return FormatParams(Text(notebook ? T::PrintBookCaption : T::PrintNoteCaption), QVariant(name));
}

// Sets the object name and hands the widget back, so creating, naming and assigning fit in one
// expression.
template <class W> W* Named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}
} // namespace

TFrm_PrintNote::TFrm_PrintNote(QWidget* owner, const QStringList& printers, int index,
                               bool notebook, const QString& name, const TPrintOptions& options)
    : QDialog(owner) {
    setObjectName(QStringLiteral("TFrm_PrintNote"));
    setWindowTitle(Caption(notebook, name));
    auto* column = new QVBoxLayout(this);

    Pan_Top = Named(new QLabel(Text(T::PrintTop), this), "Pan_Top");
    Pan_Top->setWordWrap(true);
    Pan_Top->setMargin(8);
    Pan_Top->setAutoFillBackground(true);
    // The tint starts from the owner's window colour when there is an owner, and from this
    // dialog's colour otherwise.
    const QColor mainColor = (owner ? owner->window() : this)->palette().color(QPalette::Window);
    QPalette tint = Pan_Top->palette();
    tint.setColor(QPalette::Window, BlendColor(mainColor, Qt::white, 4, 8));
    Pan_Top->setPalette(tint);
    column->addWidget(Pan_Top);

    auto* printerRow = new QHBoxLayout;
    Chp_Prn = Named(new QComboBox(this), "Chp_Prn");
    Chp_Prn->addItems(printers);
    Chp_Prn->setCurrentIndex(index);
    auto* label = new QLabel(Text(T::PrintPrinter), this);
    label->setBuddy(Chp_Prn);
    printerRow->addWidget(label);
    printerRow->addWidget(Chp_Prn, 1);
    column->addLayout(printerRow);

    Chp_Portrait = Named(new QRadioButton(Text(T::PrintPortrait), this), "Chp_Portrait");
    Chp_Land = Named(new QRadioButton(Text(T::PrintLandscape), this), "Chp_Land");
    Chp_Nom = Named(new QCheckBox(Text(T::PrintTitle), this), "Chp_Nom");
    Chp_Page = Named(new QCheckBox(Text(T::PrintPage), this), "Chp_Page");
    Chp_Date = Named(new QCheckBox(Text(T::PrintDate), this), "Chp_Date");
    (options.Portrait ? Chp_Portrait : Chp_Land)->setChecked(true);
    Chp_Nom->setChecked(options.Titre);
    Chp_Page->setChecked(options.Page);
    Chp_Date->setChecked(options.Date);
    for (QWidget* w : {static_cast<QWidget*>(Chp_Portrait), static_cast<QWidget*>(Chp_Land),
                       static_cast<QWidget*>(Chp_Nom), static_cast<QWidget*>(Chp_Page),
                       static_cast<QWidget*>(Chp_Date)})
        column->addWidget(w);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(Text(T::PrintOk), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("Nbt_Ok"));
    ok->setDefault(true);
    buttons->addButton(Text(T::PrintCancel), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("Button2"));
    // Only the accept and reject roles exist, wired to the dialog's accept and reject.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
}

// The orientation is read from the portrait button alone. The fields go in the order of
// TPrintOptions.
TPrintOptions TFrm_PrintNote::Options() const {
    return {Chp_Portrait->isChecked(), Chp_Nom->isChecked(), Chp_Page->isChecked(),
            Chp_Date->isChecked()};
}

int TFrm_PrintNote::PrinterIndex() const {
    return Chp_Prn->currentIndex();
}

bool AskPrintOptions(QWidget* owner, const QStringList& printers, int& index, bool notebook,
                     const QString& name, TPrintOptions& options) {
    TFrm_PrintNote dialog(owner, printers, index, notebook, name, options);
    bool accepted = false;
    TDialogResponder& responder = TDialogResponder::Instance();
    TShownDialog shown;
    // The responder is shown the dialog's object name, title and button captions.
    shown.Kind = dialog.objectName();
    shown.Title = dialog.windowTitle();
    shown.Buttons = {Text(T::PrintOk), Text(T::PrintCancel)};
    // When the responder gives an answer, the dialog is never shown.
    if (const auto answer = responder.Intercept(shown)) {
        if (answer->Kind == TAnswerKind::Text) {
            // A text answer names a printer and accepts only when that name is in the list.
            const int chosen = printers.indexOf(answer->Text);
            if (chosen < 0) responder.Complain(QStringLiteral("no such printer: ") + answer->Text);
            dialog.Chp_Prn->setCurrentIndex(chosen);
            accepted = chosen >= 0;
        } else {
            // Any other kind of answer goes to AnswerConfirms with the OK and Cancel captions.
            accepted = AnswerConfirms(*answer, Text(T::PrintOk), Text(T::PrintCancel));
        }
        // The outcome goes back to the responder: 1 for accepted, 0 otherwise.
        responder.SetResult(accepted ? 1 : 0);
    } else {
        dialog.adjustSize();
        // adjustSize runs first so the dialog's rect has its final size. The move then puts the
        // dialog's centre on the owner window's centre.
        if (owner) dialog.move(owner->window()->geometry().center() - dialog.rect().center());
        accepted = dialog.exec() == QDialog::Accepted;
    }
    // Runs on every path, whether the dialog was accepted or not.
    BringToFrontByHandle(owner);
    if (!accepted) return false;
    // A refusal leaves the caller's options and index as they were passed.
    options = dialog.Options();
    index = dialog.PrinterIndex();
    // The options are written on every acceptance, and CheckSettingsWritten receives whether
    // writing worked.
    CheckSettingsWritten(owner, WritePrintOptions(options));
    return true;
}
