/*
 * Tests TDialogResponder through TScriptedDialogs. While a script object lives, the toolbox dialog
 * functions open no window. Instead each records a TShownDialog with its kind, title, text,
 * buttons and default, then takes the next queued answer. Answers are given as a result number, a
 * button caption, default, Escape, close or text, and each maps to the value the real dialog would
 * return. An answer that does not fit, such as an unknown caption or Escape where it is not
 * allowed, falls back to the default and is listed in Problems. Once the script object ends, the
 * queue is forgotten and real dialogs show again.
 */
#include "DialogResponder.h"
#include "Dialogs.h"
#include "ModalHelper.h"
#include "ToolboxVars.h"
#include "WindowUtils.h"

namespace {
// Any visible toplevel TMessageForm means a real dialog window was shown.
bool AnyDialogWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TMessageForm*>(w) && w->isVisible()) return true;
    return false;
}
} // namespace

TEST(Responder, RecordsWhatEachDialogShowsWithoutAnyWindow) {
    TScriptedDialogs script;
    // The queued answers are used in call order, one for each dialog shown below.
    script->QueueClick(QStringLiteral("Non"));
    script->QueueClick(QStringLiteral("Supprimer"));
    script->QueueDefault();

    bool shownWindow = false;
    // The zero timer fires in the first event loop that runs. A real modal dialog would run one
    // while visible; otherwise it fires in processEvents below.
    QTimer::singleShot(0, [&] { shownWindow = AnyDialogWindow(); });
    EXPECT_FALSE(
        ConfirmDlg(nullptr, QStringLiteral("Supprimer la note \"A\" ?"), 0, 0, mrYes, true));
    EXPECT_EQ(ChoiceDlg(nullptr, QStringLiteral("Que faire ?"), dkConfirmation,
                        QStringLiteral("Archiver,Supprimer,Abandonner"), 0, 0, 0, 80),
              1);
    ShowMessageTimed(nullptr, QStringLiteral("Copie impossible..."), 3);
    QCoreApplication::processEvents();
    EXPECT_FALSE(shownWindow);

    const QList<TShownDialog>& shown = script->Shown();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0].Kind, QStringLiteral("DLGMESS"));
    EXPECT_EQ(shown[0].DlgKind, dkConfirmation);
    EXPECT_EQ(shown[0].Title, QStringLiteral("Confirmation"));
    EXPECT_EQ(shown[0].Text, QStringLiteral("Supprimer la note \"A\" ?"));
    EXPECT_EQ(shown[0].Buttons, (QStringList{"Oui", "Non"}));
    EXPECT_EQ(shown[0].DefaultResult, mrYes);
    // Results are recorded as the dialog's dr values, not as the mr constants passed in.
    EXPECT_EQ(shown[0].Result, drNo);
    EXPECT_EQ(shown[1].Kind, QStringLiteral("DLGBTN"));
    EXPECT_EQ(shown[1].Buttons, (QStringList{"Archiver", "Supprimer", "Abandonner"}));
    EXPECT_EQ(shown[1].Result, 1);
    EXPECT_EQ(shown[2].Kind, QStringLiteral("DLGKEYTEMPO"));
    EXPECT_EQ(shown[2].Title, QStringLiteral("Une touche pour continuer..."));
    EXPECT_EQ(shown[2].Result, drOk);
    // All three queued answers were used, none was left over, and none was a problem.
    EXPECT_EQ(script->Pending(), 0);
    EXPECT_TRUE(script->Problems().isEmpty());
}

TEST(Responder, AnswersMapToTheResultsOfTheRealDialog) {
    TScriptedDialogs script;
    struct TCase {
        TDlgAnswer Answer;
        TMsgDlgButtons Buttons;
        int Default;
        bool EscapeCancels;
        int Expected;
    };
    // Each case maps one answer to a result. Escape gives drCancel when Cancel exists and drNo
    // when it does not. Closing an Ok-only dialog gives drCancel, and Default with no buttons
    // still returns the given mrIgnore as drIgnore.
    const TCase cases[] = {
        {{TAnswerKind::Result, mrRetry, {}}, mbAbort | mbRetry | mbIgnore, mrAbort, true, drRetry},
        {{TAnswerKind::Click, 0, QStringLiteral("Oui pour tous")},
         mbYesToAll | mbNoToAll,
         mrNoToAll,
         true,
         drYesToAll},
        {{TAnswerKind::Default, 0, {}}, mbYes | mbNo, mrNo, true, drNo},
        {{TAnswerKind::Default, 0, {}}, 0, mrIgnore, true, drIgnore},
        {{TAnswerKind::Escape, 0, {}}, mbYes | mbNo | mbCancel, mrYes, true, drCancel},
        {{TAnswerKind::Escape, 0, {}}, mbYes | mbNo, mrYes, true, drNo},
        {{TAnswerKind::Close, 0, {}}, mbOK, mrOk, true, drCancel},
    };
    for (const TCase& c : cases) {
        script->Queue(c.Answer);
        EXPECT_EQ(MessageDlgLu(nullptr, QStringLiteral("?"), dkWarning, c.Buttons, c.Default, 0, 0,
                               false, 0, c.EscapeCancels),
                  c.Expected);
    }
    EXPECT_TRUE(script->Problems().isEmpty()) << script->Problems().join(u'\n').toStdString();

    // Choice dialog: by result number, by caption, Escape and close give the default.
    const QString captions = QStringLiteral("Remplacer,Ajouter,Abandonner");
    // For ChoiceDlg a result number and a caption both select that 0-based choice. Escape and
    // close give the default index 0.
    for (const auto& [answer, expected] :
         {std::pair{TDlgAnswer{TAnswerKind::Result, 2, {}}, 2},
          {TDlgAnswer{TAnswerKind::Click, 0, QStringLiteral("Ajouter")}, 1},
          {TDlgAnswer{TAnswerKind::Escape, 0, {}}, 0},
          {TDlgAnswer{TAnswerKind::Close, 0, {}}, 0}}) {
        script->Queue(answer);
        EXPECT_EQ(ChoiceDlg(nullptr, QStringLiteral("?"), dkConfirmation, captions, 0), expected);
    }
}

TEST(Responder, UnansweredAndMisfitAnswersTakeTheDefaultAndAreReported) {
    TScriptedDialogs script;
    // With no queued answer the default mrYes is taken. The dialog is marked Unanswered, which is
    // not counted as a problem.
    EXPECT_TRUE(ConfirmDlg(nullptr, QStringLiteral("Sans réponse"), 0, 0, mrYes, true));
    EXPECT_TRUE(script->Last().Unanswered);
    EXPECT_TRUE(script->Problems().isEmpty());

    // No button is captioned "Peut-être", so the default mrNo is used and the mismatch is
    // reported.
    script->QueueClick(QStringLiteral("Peut-être"));
    EXPECT_FALSE(ConfirmDlg(nullptr, QStringLiteral("Mauvais bouton"), 0, 0, mrNo, true));
    script->QueueEscape();
    // The last argument false means Escape does not cancel, so the Escape answer does not fit and
    // is reported.
    EXPECT_FALSE(ConfirmDlg(nullptr, QStringLiteral("Echap sans effet"), 0, 0, mrNo, false));
    script->QueueText(QStringLiteral("texte"));
    // A text answer does not suit a choice dialog, so the default index 1 is returned; this makes
    // the third reported problem.
    EXPECT_EQ(ChoiceDlg(nullptr, QStringLiteral("?"), dkWarning, QStringLiteral("A,B"), 1), 1);
    EXPECT_EQ(script->Problems().size(), 3);
    EXPECT_FALSE(script->Last().Unanswered);
}

TEST(Responder, OtherDialogsTakeTextAnswersThroughIntercept) {
    TScriptedDialogs script;
    script->QueueText(QStringLiteral("Nouvelle note"));
    TShownDialog shown;
    shown.Kind = QStringLiteral("TFrm_NewNote");
    shown.Title = QStringLiteral("Nouvelle note");
    // Dialogs outside the toolbox functions pass their own record to Intercept and get the queued
    // answer back.
    const auto answer = script->Intercept(shown);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Kind, TAnswerKind::Text);
    // SetResult stores the outcome on the last record, here the text from the answer.
    script->SetResult(1, answer->Text);
    EXPECT_EQ(script->Last().TextResult, QStringLiteral("Nouvelle note"));
    EXPECT_EQ(script->Last().Kind, QStringLiteral("TFrm_NewNote"));
}

TEST(Responder, ScriptedDialogsResetTheAlignmentToo) {
    TScriptedDialogs script;
    // Left alignment is set before a scripted dialog. The check below expects it back at
    // AlignHCenter afterwards, even though no window was shown.
    SetDlgTextLeft(true);
    ShowMessageKey(nullptr, QStringLiteral("x"));
    EXPECT_EQ(ToolboxVars().DlgTextAlignment, Qt::AlignHCenter);
}

TEST(Responder, WithoutScriptRealDialogsShowAndNothingIsRecorded) {
    {
        TScriptedDialogs script;
        // The answer is queued but never used, because the script object ends at the end of this
        // block.
        script->QueueDefault();
    }
    TDialogResponder& responder = TDialogResponder::Instance();
    EXPECT_FALSE(responder.Active());
    EXPECT_EQ(responder.Pending(), 0); // stopping forgets the script
    bool realWindow = false;
    // With no script, ConfirmDlg opens a real window. WithModal clicks its "Yes" button, so the
    // call returns true and nothing is recorded.
    const bool result = WithModal(
        [&](TMessageForm* f) {
            realWindow = true;
            Button(f, "Yes")->click();
        },
        [] { return ConfirmDlg(nullptr, QStringLiteral("Vrai dialogue ?"), 0, 0, mrNo, true); });
    EXPECT_TRUE(realWindow);
    EXPECT_TRUE(result);
    EXPECT_TRUE(responder.Shown().isEmpty());
}
