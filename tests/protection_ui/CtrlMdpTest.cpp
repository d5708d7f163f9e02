/*
 * Tests the password dialog TFrm_CtrlMdp, shown through AskMdp, which checks an entry against a
 * stored TMdpCode and widens a shared TMdpScope that sets how long the password stays valid. The
 * mode passed in decides which durations are shown and enabled, and which duration a right
 * password grants. WithDialog polls for the modal dialog and acts on it from inside AskMdp's event
 * loop; the tests wait for the dialog's Tmr_Ok timer before reading what the check changed. The
 * last test replaces the real dialog with scripted answers and checks what each answer leads to.
 */
#include "CtrlMdp_Frm.h"

#include "ColorUtils.h"
#include "DialogTypes.h"
#include "FastMdpHashes.h"
#include "LuThreadTimer.h"
#include "Settings.h"
#include "TestHome.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString Message = QStringLiteral("La note \" Courses \" est protégée\nAutorisation "
                                       "obligatoire pour ouvrir une note protégée");

// Runs Act on the password dialog once it shows, while Call runs it modally. A dialog still
// open after a few seconds is closed and the test fails.
template <class Call> auto WithDialog(std::function<void(TFrm_CtrlMdp*)> act, Call call) {
    // Shared with the polling copies, so the action runs only once and the caller can tell whether
    // the dialog ever appeared.
    auto done = std::make_shared<bool>(false);
    // Each queued copy holds only a weak pointer to the stored function, so nothing forms a cycle;
    // once WithDialog returns and pollPtr is gone, a pending copy finds nothing to reschedule.
    auto pollPtr = std::make_shared<std::function<void()>>();
    *pollPtr = [pollPtr = std::weak_ptr(pollPtr), act, done] {
        // AskMdp runs the dialog modally, so once shown it becomes the active modal widget.
        auto* form = qobject_cast<TFrm_CtrlMdp*>(QApplication::activeModalWidget());
        if (form && form->isVisible()) {
            if (!*done) {
                *done = true;
                act(form);
                // The QPointer becomes null if the dialog is deleted, so the eight-second watchdog
                // never touches a freed dialog.
                QPointer<TFrm_CtrlMdp> guard(form);
                QTimer::singleShot(8000, [guard] {
                    if (guard && guard->isVisible()) {
                        ADD_FAILURE() << "dialog left open";
                        guard->reject();
                    }
                });
            }
            return;
        }
        // The dialog is not shown yet, so this checks again in 5 ms.
        if (auto again = pollPtr.lock()) QTimer::singleShot(5, *again);
    };
    QTimer::singleShot(0, *pollPtr);
    // Blocks in the dialog's modal loop; the queued polls run inside that loop.
    auto result = call();
    EXPECT_TRUE(*done) << "the dialog never showed";
    return result;
}

void typeInto(QLineEdit* entry, const char* text) {
    entry->setFocus();
    QTest::keyClicks(entry, text);
}

// Lets the dialog's timer run once more, so what it would change has been changed.
void waitForTick(TFrm_CtrlMdp* f) {
    // Waits up to five seconds for the next timeout signal of Tmr_Ok.
    QSignalSpy tick(f->Tmr_Ok, &TLuThreadTimer::timeout);
    EXPECT_TRUE(tick.wait(5000));
}

class CtrlMdp : public ::testing::Test {
protected:
    TestHome home;
    QMainWindow owner;
    TMdpScope scope;

    void SetUp() override {
        // A known owner colour lets a later test compare the panels' tint exactly.
        QPalette p = owner.palette();
        p.setColor(QPalette::Window, QColor(64, 128, 200));
        owner.setPalette(p);
        owner.resize(800, 600);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    }
    bool ask(int mode, TMdpCode& code, std::function<void(TFrm_CtrlMdp*)> act) {
        // Runs AskMdp on the fixture's scope so the test can read the duration it granted.
        return WithDialog(act, [&] { return AskMdp(&owner, Message, mode, code, scope); });
    }
};

QRadioButton* radio(TFrm_CtrlMdp& f, int level) {
    // The index follows the duration levels, so scope constants such as MdpThisChapter also serve
    // as indexes in the cases.
    QRadioButton* radios[] = {f.Chp_OneShot, f.Chp_Chap, f.Chp_Blok, f.Chp_Sess};
    return radios[level];
}

} // namespace

TEST_F(CtrlMdp, ModesDecideTheDurationsOffered) {
    // In notebook mode only the notebook and session levels are enabled, and the notebook level is
    // chosen whatever the scope. Without a chapter, the chapter level is disabled and a chapter
    // scope falls back to the first level. Password-only mode hides the panel.
    struct Case {
        int Mode;
        int Scope;
        bool Panel;
        int Checked;
        bool Enabled[4];
    } cases[] = {
        {MdpModeFull, MdpAlwaysAsk, true, 0, {true, true, true, true}},
        {MdpModeFull, MdpThisChapter, true, 1, {true, true, true, true}},
        {MdpModeFull, MdpThisRun, true, 3, {true, true, true, true}},
        {MdpModePasswordOnly, MdpThisChapter, false, 1, {true, true, true, true}},
        {MdpModeNotebook, MdpAlwaysAsk, true, 2, {false, false, true, true}},
        {MdpModeNotebook, MdpThisRun, true, 2, {false, false, true, true}},
        {MdpModeNoChapter, MdpThisChapter, true, 0, {true, false, true, true}},
        {MdpModeNoChapter, MdpThisNotebook, true, 2, {true, false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("mode %1, scope %2").arg(c.Mode).arg(c.Scope).toStdString());
        TFrm_CtrlMdp f(&owner, Message, c.Mode, QString(), c.Scope);
        f.show();
        EXPECT_EQ(f.Pan_O->isVisible(), c.Panel);
        EXPECT_EQ(f.CheckedScope(), c.Checked);
        for (int level = 0; level < 4; ++level) {
            EXPECT_EQ(radio(f, level)->isEnabled(), c.Enabled[level]) << level;
            // Only the chosen duration is drawn bold.
            EXPECT_EQ(radio(f, level)->font().bold(), level == c.Checked) << level;
        }
    }
}

TEST_F(CtrlMdp, WindowTextsLayoutAndEntry) {
    TFrm_CtrlMdp full(&owner, Message, MdpModeFull, QString(), 0);
    TFrm_CtrlMdp only(&owner, Message, MdpModePasswordOnly, QString(), 0);
    full.show();
    only.show();
    EXPECT_EQ(full.windowTitle(), QStringLiteral("Mot de passe..."));
    EXPECT_EQ(full.Lab_Mess->text(), Message);
    EXPECT_EQ(full.Pan_O->title(),
              QStringLiteral("Indiquer la durée de validité du mot de passe saisi"));
    EXPECT_EQ(full.Chp_Sess->text(), QStringLiteral("Ne plus demander le mot de passe pour cette "
                                                    "session de travail dans \"Plumo\""));
    EXPECT_EQ(full.Nbt_Ok->text(), QStringLiteral("Ok"));
    EXPECT_EQ(full.Button2->text(), QStringLiteral("Abandonner"));
    EXPECT_EQ(full.Tmr_Ok->Interval(), 50u);
    EXPECT_TRUE(full.Tmr_Ok->Enabled());
    // Without the durations the dialog is lower, not narrower; the bold choice never
    // resizes it.
    TFrm_CtrlMdp notebook(&owner, Message, MdpModeNotebook, QString(), 0);
    notebook.show();
    // Hiding the durations panel makes the dialog more than 60 pixels lower but keeps its width.
    EXPECT_LT(only.height(), full.height() - 60);
    EXPECT_EQ(only.width(), full.width());
    EXPECT_EQ(notebook.width(), full.width());
    const QSize before = full.size();
    full.Chp_Sess->click();
    QApplication::processEvents();
    EXPECT_EQ(full.size(), before);
    // The panels take a light tint of the owner's colour.
    const QColor tint = BlendColor(QColor(64, 128, 200), Qt::white, 5, 8);
    EXPECT_EQ(full.Pan_O->palette().color(QPalette::Window), tint);
    EXPECT_EQ(full.Pan_Mess->palette().color(QPalette::Window), tint);
    // The entry is masked until asked otherwise; choosing a duration makes it bold.
    EXPECT_EQ(full.Chp_Mdp->echoMode(), QLineEdit::Password);
    full.Chp_Mask->click();
    EXPECT_EQ(full.Chp_Mdp->echoMode(), QLineEdit::Normal);
    full.Chp_Blok->click();
    EXPECT_TRUE(full.Chp_Blok->font().bold());
    EXPECT_FALSE(full.Chp_OneShot->font().bold());
}

TEST_F(CtrlMdp, WithoutPasswordTheEmptyEntryConfirmsAtOnce) {
    TMdpCode none;
    scope.AtLeast(MdpThisChapter);
    // With an empty stored code only the empty entry is right: Ok is enabled while the entry is
    // empty and disabled once it holds a character.
    const bool given = ask(MdpModeFull, none, [](TFrm_CtrlMdp* f) {
        EXPECT_TRUE(f->Nbt_Ok->isEnabled());
        typeInto(f->Chp_Mdp, "x");
        EXPECT_FALSE(f->Nbt_Ok->isEnabled());
        QTest::keyClick(f->Chp_Mdp, Qt::Key_Backspace);
        EXPECT_TRUE(f->Nbt_Ok->isEnabled());
        f->Chp_Sess->click();
        f->Nbt_Ok->click();
    });
    EXPECT_TRUE(given);
    // The session level chosen in the dialog raises the scope from this chapter to this run.
    EXPECT_EQ(scope.Value(), MdpThisRun);
}

TEST_F(CtrlMdp, AWrongPasswordCannotBeConfirmed) {
    TMdpCode code(MdpLegacyForm(QStringLiteral("Secret")));
    scope.AtLeast(MdpThisChapter);
    const bool given = ask(MdpModeFull, code, [](TFrm_CtrlMdp* f) {
        f->Chp_Sess->click();
        typeInto(f->Chp_Mdp, "secret"); // the case differs
        // Lets the timer apply the check before Ok's state is read.
        waitForTick(f);
        EXPECT_FALSE(f->Nbt_Ok->isEnabled());
        QTest::keyClick(f->Chp_Mdp, Qt::Key_Return);
        waitForTick(f);
        EXPECT_TRUE(f->isVisible()); // Enter did nothing
        QTest::keyClick(f->Chp_Mdp, Qt::Key_Escape);
    });
    EXPECT_FALSE(given);
    EXPECT_EQ(scope.Value(), MdpThisChapter); // a refusal changes nothing
}

TEST_F(CtrlMdp, TheRightPasswordConfirmsWithEnterAndGrantsTheModesDuration) {
    // Notebook mode grants the notebook level unless the session level is clicked, and no-chapter
    // mode drops a chapter scope back to always asking.
    struct Case {
        int Mode;
        int Before;
        int Click; // -1: keep the choice made at opening
        int After;
    } cases[] = {
        {MdpModeFull, MdpAlwaysAsk, MdpThisChapter, MdpThisChapter},
        {MdpModePasswordOnly, MdpThisChapter, -1, MdpThisChapter},
        {MdpModeNotebook, MdpAlwaysAsk, -1, MdpThisNotebook},
        {MdpModeNotebook, MdpAlwaysAsk, MdpThisRun, MdpThisRun},
        {MdpModeNoChapter, MdpThisChapter, -1, MdpAlwaysAsk},
    };
    // The old stored form checks at once; the first right entry replaces it by a hash.
    TFastMdpHashes fast;
    // Shared across the cases: after the first right entry it holds a hash, so later cases check
    // against the hash.
    TMdpCode code(MdpLegacyForm(QStringLiteral("Secret")));
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("mode %1").arg(c.Mode).toStdString());
        // Resets the scope so each case starts from its own Before level.
        scope.StartUp();
        scope.AtLeast(c.Before);
        const bool given = ask(c.Mode, code, [&](TFrm_CtrlMdp* f) {
            if (c.Click >= 0) radio(*f, c.Click)->click();
            typeInto(f->Chp_Mdp, "Secret");
            QTest::keyClick(f->Chp_Mdp, Qt::Key_Return);
        });
        EXPECT_TRUE(given);
        EXPECT_EQ(scope.Value(), c.After);
        EXPECT_TRUE(MdpIsHashed(code.Stored()));
    }
    // The hash is also written to the SkinMask setting.
    EXPECT_EQ(IniReadString(QStringLiteral("Application"), QStringLiteral("SkinMask")),
              code.Stored());
}

TEST_F(CtrlMdp, AHashedPasswordIsCheckedWithoutBlockingAndEnterWaitsForTheCheck) {
    // A tenth of the program's work factor: each check still lasts far longer than the
    // keystrokes below, so Enter comes while it runs.
    TFastMdpHashes shorter(MdpIterations / 10);
    TMdpCode code(MdpHash(QStringLiteral("Clé")));
    bool enabledAfterTyping = true;
    const bool given = ask(MdpModeFull, code, [&](TFrm_CtrlMdp* f) {
        // Sends the whole text as one key event, so the accented é arrives without typing key by
        // key.
        QTest::sendKeyEvent(QTest::Click, f->Chp_Mdp, Qt::Key_unknown, QStringLiteral("Clé"),
                            Qt::NoModifier);
        enabledAfterTyping = f->Nbt_Ok->isEnabled(); // the check has only started
        // Pressing Enter while the check runs is remembered, and it confirms once the check
        // succeeds.
        QTest::keyClick(f->Chp_Mdp, Qt::Key_Return);
    });
    EXPECT_FALSE(enabledAfterTyping);
    EXPECT_TRUE(given);

    // Typing more after Enter withdraws it, even once the entry is right again and checked.
    const bool withdrawn = ask(MdpModeFull, code, [](TFrm_CtrlMdp* f) {
        QTest::sendKeyEvent(QTest::Click, f->Chp_Mdp, Qt::Key_unknown, QStringLiteral("Clé"),
                            Qt::NoModifier);
        QTest::keyClick(f->Chp_Mdp, Qt::Key_Return);
        QTest::keyClicks(f->Chp_Mdp, "x");
        EXPECT_FALSE(f->Nbt_Ok->isEnabled());
        QTest::keyClick(f->Chp_Mdp, Qt::Key_Backspace);
        // Waits up to 30 s for the new check; even with Ok enabled again the dialog stays open,
        // because the earlier Enter was withdrawn.
        EXPECT_TRUE(QTest::qWaitFor([f] { return f->Nbt_Ok->isEnabled(); }, 30000));
        waitForTick(f);
        EXPECT_TRUE(f->isVisible());
        f->Button2->click();
    });
    EXPECT_FALSE(withdrawn);
}

TEST_F(CtrlMdp, ScriptedAnswers) {
    TFastMdpHashes fast;
    TMdpCode code(MdpLegacyForm(QStringLiteral("Secret")));
    // While the script exists, AskMdp takes queued answers instead of waiting for the user, and
    // records each dialog it shows.
    TScriptedDialogs script;
    // A duration the mode does not offer is reported as a problem, yet the password is still
    // accepted and the mode's own duration is granted. A wrong case, Escape, Abandonner or Ok on
    // an empty entry each refuse and leave the scope at this chapter.
    struct Case {
        const char* What;
        int Mode;
        TDlgAnswer Answer;
        bool Given;
        int After;
        bool Problem;
    } cases[] = {
        {"right password, this notebook", MdpModeFull, MdpScriptAnswer("Secret", MdpThisNotebook),
         true, MdpThisNotebook, false},
        {"right password, choice kept", MdpModeNoChapter, MdpScriptAnswer("Secret"), true,
         MdpAlwaysAsk, false},
        {"wrong case", MdpModeFull, MdpScriptAnswer("SECRET", MdpThisRun), false, MdpThisChapter,
         false},
        {"Escape", MdpModeFull, {TAnswerKind::Escape, 0, {}}, false, MdpThisChapter, false},
        {"Abandonner",
         MdpModeFull,
         {TAnswerKind::Click, 0, "Abandonner"},
         false,
         MdpThisChapter,
         false},
        {"Ok on the empty entry",
         MdpModeFull,
         {TAnswerKind::Default, 0, {}},
         false,
         MdpThisChapter,
         false},
        {"this chapter in notebook mode", MdpModeNotebook,
         MdpScriptAnswer("Secret", MdpThisChapter), true, MdpThisNotebook, true},
        {"a duration without the panel", MdpModePasswordOnly, MdpScriptAnswer("Secret", MdpThisRun),
         true, MdpThisChapter, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        script->Clear();
        // StartUp followed by AtLeast makes every case start at this chapter.
        scope.StartUp();
        scope.AtLeast(MdpThisChapter);
        script->Queue(c.Answer);
        EXPECT_EQ(AskMdp(&owner, Message, c.Mode, code, scope), c.Given);
        EXPECT_EQ(scope.Value(), c.After);
        EXPECT_EQ(script->Problems().isEmpty(), !c.Problem);
        const TShownDialog shown = script->Last();
        EXPECT_EQ(shown.Kind, QStringLiteral("TFrm_CtrlMdp"));
        EXPECT_EQ(shown.Title, QStringLiteral("Mot de passe..."));
        EXPECT_EQ(shown.Text, Message);
        EXPECT_EQ(shown.Result, c.Given ? mrOk : mrCancel);
    }
    // Without a password an unanswered question confirms the empty entry.
    TMdpCode none;
    script->Clear();
    EXPECT_TRUE(AskMdp(&owner, Message, MdpModeFull, none, scope));
    // No answer was queued, and with no password the empty entry is accepted.
    EXPECT_TRUE(script->Last().Unanswered);
    const QWidgetList windows = QApplication::topLevelWidgets();
    EXPECT_TRUE(std::none_of(windows.begin(), windows.end(), [](QWidget* w) {
        return qobject_cast<TFrm_CtrlMdp*>(w) != nullptr;
    })); // the scripted dialog was freed
}
