/*
 * Checks the note export prompt. It proposes the note's name with an .rtf extension in the folder
 * last exported to, and stores the chosen folder under Application/SaveNote. Cancelling the save
 * dialog with Escape or by closing it gives an empty path.
 */
#include "NoteExportDialog.h"

#include "DialogResponder.h"
#include "Settings.h"
#include "TestHome.h"

#include <gtest/gtest.h>

TEST(NoteExportDialog, ProposesThePageInTheLastFolderAndRemembersTheChoice) {
    TestHome home;
    TScriptedDialogs script;
    const QString folder = home.path(QStringLiteral("Exports/"));

    // The typed name has no extension, so the returned path gains .rtf; the folder, with its
    // trailing slash, becomes the remembered one.
    script->QueueText(folder + QStringLiteral("Courses"));
    EXPECT_EQ(AskNoteExportFile(nullptr, QStringLiteral("Liste")),
              folder + QStringLiteral("Courses.rtf"));
    EXPECT_EQ(script->Last().Kind, QStringLiteral("Dlg_Save"));
    EXPECT_EQ(script->Last().Title, QStringLiteral(" Enregistrer la note sous..."));
    EXPECT_EQ(script->Last().Text, QStringLiteral("Liste.rtf"));
    EXPECT_EQ(IniReadString(QStringLiteral("Application"), QStringLiteral("SaveNote")),
              home.path(QStringLiteral("Exports/")));

    // The next export opens there; confirming takes the proposed name.
    script->QueueDefault();
    EXPECT_EQ(AskNoteExportFile(nullptr, QStringLiteral("Été")),
              folder + QStringLiteral("Été.rtf"));

    for (const TDlgAnswer& cancel :
         {TDlgAnswer{TAnswerKind::Escape, 0, {}}, TDlgAnswer{TAnswerKind::Close, 0, {}}}) {
        script->Queue(cancel);
        EXPECT_TRUE(AskNoteExportFile(nullptr, QStringLiteral("Liste")).isEmpty());
    }
    EXPECT_TRUE(script->Problems().isEmpty());
}
