/*
 * Tests the password rules as pure functions. TMdpScope tracks how long a given password stays
 * valid and moves between levels 0 to 3 on application events and dialog grants. MdpGuard takes an
 * action, its context, whether a password exists and the current scope. From these it returns a
 * verdict, the dialog mode to ask in and a message. Table-driven cases check every event and
 * action from each starting scope. One test replays a user's path through chapters, notebooks and
 * an emptied table.
 */
#include "MdpScope.h"
#include "MdpGuard.h"

#include <functional>
#include <gtest/gtest.h>

namespace {
// Raises a fresh scope to the given level, which is the starting point of every case.
TMdpScope scopeAt(int level) {
    TMdpScope s;
    s.AtLeast(level);
    return s;
}

const QString Chap = QStringLiteral("Chapitre A");
} // namespace

TEST(MdpScope, EventsOutsideTheDialog) {
    struct Case {
        const char* what;
        std::function<void(TMdpScope&)> event;
        int expected[4]; // from scope 0, 1, 2, 3
    };
    // Each row gives the scope left after the event, starting from 0, 1, 2 and 3. For example,
    // another chapter drops 1 to 0 but keeps 2 and 3, while opening a protected notebook raises 0
    // and 1 to 2.
    const Case cases[] = {
        {"start-up", [](TMdpScope& s) { s.StartUp(); }, {0, 0, 0, 0}},
        {"same chapter again", [](TMdpScope& s) { s.EnterChapter(Chap, Chap); }, {0, 1, 2, 3}},
        {"another chapter",
         [](TMdpScope& s) { s.EnterChapter(Chap, QStringLiteral("Chapitre B")); },
         {0, 0, 2, 3}},
        {"chapter name in another case",
         [](TMdpScope& s) { s.EnterChapter(Chap, QStringLiteral("chapitre a")); },
         {0, 0, 2, 3}},
        {"another notebook",
         [](TMdpScope& s) { s.OpenAnotherNotebook(QStringLiteral("Perso")); },
         {0, 0, 0, 3}},
        {"another notebook after its password was given",
         [](TMdpScope& s) { s.OpenAnotherNotebook(MdpOpenMarker); },
         {0, 1, 2, 3}},
        {"protected notebook opened",
         [](TMdpScope& s) { s.ProtectedNotebookOpened(); },
         {2, 2, 2, 3}},
        {"table emptied", [](TMdpScope& s) { s.TableEmptied(); }, {0, 0, 0, 3}},
        {"restore", [](TMdpScope& s) { s.Restored(); }, {0, 0, 0, 3}},
        {"open notebook protected",
         [](TMdpScope& s) { s.NotebookProtectionSwitched(true); },
         {2, 2, 2, 3}},
        {"open notebook unprotected",
         [](TMdpScope& s) { s.NotebookProtectionSwitched(false); },
         {0, 0, 2, 3}},
        {"other notebook protected in the manager",
         [](TMdpScope& s) { s.NotebookProtectionSwitched(true, false); },
         {0, 1, 2, 3}},
        {"other notebook unprotected in the manager",
         [](TMdpScope& s) { s.NotebookProtectionSwitched(false, false); },
         {0, 1, 2, 3}},
    };
    // A fresh scope is built for every row and starting level, so events never pile up across
    // cases.
    for (const Case& c : cases)
        for (int from = 0; from < 4; ++from) {
            TMdpScope s = scopeAt(from);
            c.event(s);
            EXPECT_EQ(s.Value(), c.expected[from]) << c.what << ", from scope " << from;
        }
}

TEST(MdpScope, DialogModes) {
    // Scope left by a confirmed dialog, by mode (rows) and checked radio button (columns),
    // starting from scope 1.
    const int granted[4][4] = {
        {0, 1, 2, 3}, // full
        {1, 1, 1, 1}, // password only: the scope stays
        {2, 2, 2, 3}, // notebook: never 0 or 1
        {0, 0, 2, 3}, // no chapter: never 1
    };
    // Every mode and radio pair starts again from MdpThisChapter, which is scope 1 in the table.
    for (int mode = 0; mode < 4; ++mode)
        for (int chosen = 0; chosen < 4; ++chosen) {
            TMdpScope s = scopeAt(MdpThisChapter);
            s.Grant(mode, chosen);
            EXPECT_EQ(s.Value(), granted[mode][chosen]) << "mode " << mode << ", radio " << chosen;
            // Only mode 2 limits the radios to 2 and 3, and only mode 3 disables radio 1; those
            // are the radios whose grant the table maps to another scope.
            EXPECT_EQ(MdpDialogChoiceEnabled(mode, chosen), mode == 2   ? chosen >= 2
                                                            : mode == 3 ? chosen != 1
                                                                        : true)
                << "mode " << mode << ", radio " << chosen;
        }
    // The radio button checked when the dialog opens, by mode and current scope.
    const int initial[4][4] = {{0, 1, 2, 3}, {0, 1, 2, 3}, {2, 2, 2, 2}, {0, 0, 2, 3}};
    // Mode 2 always opens on radio 2, and mode 3 opens on radio 0 at scope 1, so the initial radio
    // is always one that is enabled.
    for (int mode = 0; mode < 4; ++mode)
        for (int current = 0; current < 4; ++current)
            EXPECT_EQ(MdpDialogInitialChoice(mode, current), initial[mode][current])
                << "mode " << mode << ", scope " << current;
    // The password-only mode hides the scope radios, while the no-chapter mode shows them.
    EXPECT_FALSE(MdpDialogShowsScopes(MdpModePasswordOnly));
    EXPECT_TRUE(MdpDialogShowsScopes(MdpModeNoChapter));
}

TEST(MdpGuard, AsksByActionScopeAndSituation) {
    using A = TMdpAction;
    using V = TMdpVerdict;
    // Short names let each row's verdicts read as four cells, one for each of scopes 0 to 3.
    constexpr V Ask = V::AskPassword, Go = V::Proceed, Conf = V::Confirm, No = V::Refuse;
    struct Case {
        const char* what;
        A action;
        TMdpContext context;
        V verdict[4]; // with a password, at scope 0, 1, 2, 3
        int mode;     // when asking
    };
    // Scope 0 asks for everything that needs authorisation, and higher scopes let through what
    // they cover. For example, printing a notebook with protected notes asks at 0 and 1 and
    // proceeds at 2 and 3.
    const Case cases[] = {
        {"open a protected note", A::OpenNote, {.NoteIsCry = true}, {Ask, Go, Go, Go}, 0},
        {"open a plain note", A::OpenNote, {}, {Go, Go, Go, Go}, 0},
        {"protect one note", A::SwitchNote, {.SwitchOn = true}, {Ask, Go, Go, Go}, 0},
        {"unprotect the shown note", A::SwitchNote, {}, {Go, Go, Go, Go}, 0},
        {"switch a chapter's notes", A::SwitchChapterNotes, {}, {Ask, Conf, Conf, Conf}, 0},
        {"rename a chapter with protected notes",
         A::RenameChapter,
         {.ChapterHasCry = true},
         {Ask, Go, Go, Go},
         0},
        {"rename a plain chapter", A::RenameChapter, {}, {Go, Go, Go, Go}, 0},
        {"delete a chapter with protected notes",
         A::DeleteChapter,
         {.ChapterHasCry = true},
         {Ask, Go, Go, Go},
         0},
        {"move a chapter out of a protected notebook",
         A::MoveChapterOut,
         {.NotebookProtected = true},
         {Ask, Go, Go, Go},
         0},
        {"move a plain chapter out", A::MoveChapterOut, {}, {Go, Go, Go, Go}, 0},
        {"move a chapter into a protected notebook",
         A::MoveChapterInto,
         {.TargetProtected = true},
         {Ask, Ask, Ask, Conf},
         0},
        {"move a chapter into it, already authorised",
         A::MoveChapterInto,
         {.TargetProtected = true, .Authorised = true},
         {Conf, Conf, Conf, Conf},
         0},
        {"move a chapter into a plain notebook",
         A::MoveChapterInto,
         {},
         {Conf, Conf, Conf, Conf},
         0},
        {"move a protected note out", A::MoveNoteOut, {.NoteIsCry = true}, {Ask, Go, Go, Go}, 0},
        {"move a note into a protected notebook",
         A::MoveNoteInto,
         {.TargetProtected = true},
         {Ask, Ask, Ask, Go},
         0},
        {"move a note into it, already authorised",
         A::MoveNoteInto,
         {.TargetProtected = true, .Authorised = true},
         {Go, Go, Go, Go},
         0},
        {"print a notebook holding protected notes",
         A::PrintNotebook,
         {.NotebookHasCry = true},
         {Ask, Ask, Go, Go},
         0},
        {"print a plain notebook", A::PrintNotebook, {}, {Go, Go, Go, Go}, 0},
        {"open a protected notebook",
         A::OpenNotebook,
         {.NotebookProtected = true},
         {Ask, Go, Go, Go},
         2},
        {"type the password of a closed notebook",
         A::EnterNotebookPassword,
         {},
         {Ask, Ask, Ask, Ask},
         2},
        {"protect the open notebook",
         A::SwitchNotebook,
         {.Name = QStringLiteral("Perso"), .SwitchOn = true},
         {Ask, Ask, Conf, Conf},
         2},
        {"protect the user manual",
         A::SwitchNotebook,
         {.Name = QStringLiteral("user manual"), .SwitchOn = true},
         {No, No, No, No},
         0},
        {"create a protected notebook", A::CreateProtectedNotebook, {}, {Ask, Ask, Go, Go}, 0},
        {"rename another protected notebook",
         A::RenameProtectedNotebook,
         {.NotebookProtected = true},
         {Ask, Ask, Ask, Go},
         3},
        {"rename the open protected notebook",
         A::RenameProtectedNotebook,
         {.NotebookProtected = true, .IsOpen = true},
         {Ask, Ask, Go, Go},
         3},
        {"delete another protected notebook",
         A::DeleteProtectedNotebook,
         {.NotebookProtected = true},
         {Ask, Ask, Ask, Go},
         3},
        {"rename a plain notebook", A::RenameProtectedNotebook, {}, {Go, Go, Go, Go}, 3},
        {"switch another notebook in the manager",
         A::SwitchNotebookInManager,
         {},
         {Ask, Ask, Ask, Conf},
         3},
        {"switch the open notebook in the manager",
         A::SwitchNotebookInManager,
         {.IsOpen = true},
         {Ask, Ask, Conf, Conf},
         3},
        {"manage the password", A::ManagePassword, {}, {Ask, Ask, Ask, Ask}, 1},
        {"change the scope", A::ChangeScope, {}, {Ask, Ask, Ask, Ask}, 0},
    };
    for (const Case& c : cases)
        for (int scope = 0; scope < 4; ++scope) {
            // The third argument says a password is set; the scope is passed as a plain level.
            const TMdpDecision d = MdpGuard(c.action, c.context, true, scope);
            EXPECT_EQ(d.Verdict, c.verdict[scope]) << c.what << ", scope " << scope;
            // The dialog mode matters only when the verdict asks, so only then is it checked.
            if (d.Verdict == Ask) {
                EXPECT_EQ(d.Mode, c.mode) << c.what;
            }
            // Every verdict other than Proceed, Confirm and Refuse included, must carry a message
            // for the user.
            if (d.Verdict != Go) {
                EXPECT_FALSE(d.Message.isEmpty()) << c.what;
            }
        }
}

TEST(MdpGuard, WithoutPasswordOnlyTheScopeChoiceAsks) {
    // Walks the actions by their integer values, from OpenNote through ChangeScope.
    for (int a = int(TMdpAction::OpenNote); a <= int(TMdpAction::ChangeScope); ++a) {
        const auto action = TMdpAction(a);
        // Every context flag is set and the scope is MdpAlwaysAsk, the case most likely to ask;
        // even so, without a password only the scope choice and a closed notebook's password ask.
        const TMdpContext everything{.Name = QStringLiteral("Perso"),
                                     .SwitchOn = true,
                                     .NoteIsCry = true,
                                     .ChapterHasCry = true,
                                     .NotebookHasCry = true,
                                     .NotebookProtected = true,
                                     .TargetProtected = true};
        const TMdpVerdict v = MdpGuard(action, everything, false, MdpAlwaysAsk).Verdict;
        const bool asks =
            action == TMdpAction::ChangeScope || action == TMdpAction::EnterNotebookPassword;
        EXPECT_EQ(v == TMdpVerdict::AskPassword, asks) << "action " << a;
    }
    // Confirmations stay: protecting a notebook with no password asks only them.
    EXPECT_EQ(
        MdpGuard(TMdpAction::SwitchNotebook, {.Name = QStringLiteral("Perso")}, false, 0).Message,
        QStringLiteral("Retirer la protection du bloc-notes \" Perso \" ?\n( Les notes de "
                       "ce bloc-note deviendront accessibles à tous )"));
}

TEST(MdpGuard, MessagesNameTheItems) {
    // Messages quote the note's name and, when the target is protected, the target's name, each
    // with spaces inside the quotes.
    const TMdpDecision into = MdpGuard(TMdpAction::MoveNoteInto,
                                       {.Name = QStringLiteral("Courses"),
                                        .Target = QStringLiteral("Secret"),
                                        .TargetProtected = true},
                                       true, MdpAlwaysAsk);
    EXPECT_EQ(into.Message, QStringLiteral("Déplacer la note \" Courses \"\nAutorisation "
                                           "obligatoire car \" Secret \" est protégé"));
    const TMdpDecision move =
        MdpGuard(TMdpAction::MoveChapterInto,
                 {.Name = QStringLiteral("Juin"), .Target = QStringLiteral("Perso")}, true, 0);
    EXPECT_EQ(move.Message, QStringLiteral("Confirmez le déplacement du chapitre sélectionné\nvers "
                                           "le bloc-notes \" Perso \""));
    const TMdpDecision chapter = MdpGuard(TMdpAction::SwitchChapterNotes,
                                          {.Name = QStringLiteral("Juin")}, true, MdpThisRun);
    EXPECT_EQ(chapter.Message,
              QStringLiteral("Retirer la protection de touts les notes du chapitre\n\" Juin \""));
    const TMdpDecision manual =
        MdpGuard(TMdpAction::SwitchNotebookInManager,
                 {.Name = QStringLiteral("User Manual"), .SwitchOn = true}, false, 0);
    // The manual's name is capitalised here and no password is set, yet protecting it in the
    // manager is still refused.
    EXPECT_EQ(manual.Verdict, TMdpVerdict::Refuse);
    EXPECT_EQ(manual.Message,
              QStringLiteral("La manuel d'utilisation du programme ne peut pas être protégé..."));
}

// The scopes as the user lives them: a protected note in chapter A and one in chapter B of
// notebook N, then a protected note in notebook M.
TEST(MdpGuard, ScopeLifetimes) {
    // True when opening a protected note would ask for the password at the scope's current level;
    // asksForNotebook does the same for a protected notebook.
    const auto asksForNote = [](const TMdpScope& s) {
        return MdpGuard(TMdpAction::OpenNote, {.NoteIsCry = true}, true, s.Value()).Verdict ==
               TMdpVerdict::AskPassword;
    };
    const auto asksForNotebook = [](const TMdpScope& s) {
        return MdpGuard(TMdpAction::OpenNotebook, {.NotebookProtected = true}, true, s.Value())
                   .Verdict == TMdpVerdict::AskPassword;
    };
    const QString a = QStringLiteral("A"), b = QStringLiteral("B");
    const QString n = QStringLiteral("N");
    // For each radio the loop grants in full mode, then walks from the same note to another
    // chapter, another notebook and an emptied table. Per the event table, another chapter keeps
    // only levels 2 and 3, while another notebook and an emptied table keep only 3.
    for (int chosen = 0; chosen < 4; ++chosen) {
        TMdpScope s;
        // A fresh scope asks for a protected note, so it starts at level 0.
        ASSERT_TRUE(asksForNote(s));
        s.Grant(MdpModeFull, chosen);
        EXPECT_EQ(asksForNote(s), chosen == MdpAlwaysAsk) << "same note again, " << chosen;
        s.EnterChapter(a, b);
        EXPECT_EQ(asksForNote(s), chosen <= MdpThisChapter) << "other chapter, " << chosen;
        s.OpenAnotherNotebook(n);
        EXPECT_EQ(asksForNotebook(s), chosen <= MdpThisNotebook) << "other notebook, " << chosen;
        s.TableEmptied();
        EXPECT_EQ(asksForNote(s), chosen != MdpThisRun) << "table emptied, " << chosen;
    }
    // Mode 1 keeps whatever the scope was.
    TMdpScope s = scopeAt(MdpThisNotebook);
    // Radio MdpAlwaysAsk is ignored in this mode: the notebook-wide scope stays, and the note
    // opens without asking.
    s.Grant(MdpModePasswordOnly, MdpAlwaysAsk);
    EXPECT_FALSE(asksForNote(s));
}
