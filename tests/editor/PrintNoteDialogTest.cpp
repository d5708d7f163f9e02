// The print dialog: its texts, the options it shows and returns, and how its answer reaches
// the settings, scripted and with the real window.
#include "DialogResponder.h"
#include "PrintNote_Frm.h"
#include "TestHome.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Index 1 stands for "PDF" and index 0 for "Bureau" in every test below.
const QStringList Printers{QStringLiteral("Bureau"), QStringLiteral("PDF")};
}

TEST(PrintNoteDialogTest, ShowsTheTextsAndTheHeldOptions) {
    // From the checks below, the braced options run portrait, title, page number, date. So false,
    // true, false, true leaves landscape, the title and the date ticked.
    TFrm_PrintNote note(nullptr, Printers, 1, false, QStringLiteral("Lisbonne"),
                        {false, true, false, true});
    // The note's name is quoted, with the spacing of the title kept exactly.
    EXPECT_EQ(note.windowTitle(), u" Imprimer  \"Lisbonne\"");
    EXPECT_EQ(note.Pan_Top->text(),
              u"A l'impression le texte est toujours formaté sur la largeur du papier. \nLe "
              u"retrait éventuellement défini à droite du texte n'est pas pris en compte lors de "
              u"l'impression. Il ne concerne que l'affichage à l'écran.");
    EXPECT_EQ(note.Chp_Nom->text(), u"Imprimer le nom de la note dans l'entête");
    EXPECT_EQ(note.Chp_Page->text(), u"Imprimer le numéro de page dans le pied de page");
    EXPECT_EQ(note.Chp_Prn->currentText(), u"PDF");
    EXPECT_TRUE(note.Chp_Land->isChecked());
    EXPECT_TRUE(note.Chp_Nom->isChecked());
    EXPECT_FALSE(note.Chp_Page->isChecked());
    EXPECT_TRUE(note.Chp_Date->isChecked());
    // Options() and PrinterIndex() read the widgets as they are now, not the values given to the
    // constructor.
    note.Chp_Portrait->setChecked(true);
    note.Chp_Nom->setChecked(false);
    note.Chp_Prn->setCurrentIndex(0);
    const TPrintOptions o = note.Options();
    EXPECT_TRUE(o.Portrait);
    EXPECT_FALSE(o.Titre);
    EXPECT_EQ(note.PrinterIndex(), 0);

    // With the fourth argument true, the dialog is for a whole notebook and the title wording
    // changes.
    TFrm_PrintNote book(nullptr, Printers, 0, true, QStringLiteral("Carnet"), {});
    EXPECT_EQ(book.windowTitle(), u"Imprimer les notes de \" Carnet \"");
}

TEST(PrintNoteDialogTest, ScriptedAnswersAndTheSettings) {
    TestHome home;
    TScriptedDialogs dialogs;
    TPrintOptions options{true, false, true, false};
    int index = 1;
    // A click on "Abandonner" makes AskPrintOptions return false, and the saved settings keep
    // their earlier Titre, true, although the options passed hold false.
    dialogs->QueueClick(QStringLiteral("Abandonner"));
    EXPECT_FALSE(AskPrintOptions(nullptr, Printers, index, false, QStringLiteral("N"), options));
    EXPECT_TRUE(ReadPrintOptions().Titre) << "nothing written when cancelled";

    // Answering with the text "Bureau" picks the first printer. The call then returns true, moves
    // index from 1 to 0, and saves the passed options with Titre and Date off.
    dialogs->QueueText(QStringLiteral("Bureau"));
    EXPECT_TRUE(AskPrintOptions(nullptr, Printers, index, false, QStringLiteral("N"), options));
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(ReadPrintOptions().Titre);
    EXPECT_FALSE(ReadPrintOptions().Date);
    EXPECT_TRUE(dialogs->Problems().isEmpty());
}

TEST(PrintNoteDialogTest, TheRealWindowReturnsWhatTheUserTicked) {
    TestHome home;
    TPrintOptions options;
    int index = 0;
    bool clicked = false;
    // AskPrintOptions blocks while its modal dialog runs, so a 5 ms timer finds that dialog from
    // inside its event loop and acts on it.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<TFrm_PrintNote*>(QApplication::activeModalWidget());
        if (!dialog) return;
        // The timer stops first, so the dialog is handled only once.
        poll.stop();
        // Each click toggles a box; the expectations show the result is date off and landscape.
        dialog->Chp_Date->click();
        dialog->Chp_Land->click();
        dialog->Chp_Prn->setCurrentIndex(1);
        dialog->findChild<QPushButton*>(QStringLiteral("Nbt_Ok"))->click();
        clicked = true;
    });
    poll.start();
    // The answer reaches the options, the printer index and the saved settings alike.
    EXPECT_TRUE(AskPrintOptions(nullptr, Printers, index, true, QStringLiteral("C"), options));
    EXPECT_TRUE(clicked);
    EXPECT_FALSE(options.Date);
    EXPECT_FALSE(options.Portrait);
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(ReadPrintOptions().Portrait);
}
