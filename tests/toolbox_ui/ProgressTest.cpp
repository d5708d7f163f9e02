/*
 * Tests the progress windows: ShowGauge opens a gauge, GaugeProgress moves it and reports whether
 * to continue, and CloseGauge ends it. ShowWorkMessage and CloseWorkMessage open and close a plain
 * message with no progress. While any of these is shown, the owner takes no input but looks
 * unchanged. The shared abort flag in ToolboxVars is cleared when a gauge opens and when it
 * closes. An abandon request, from Escape held down, the Abandonner button or an explicit ask,
 * becomes a Oui/Non question answered through TScriptedDialogs.
 */
#include "Progress.h"
#include "DialogResponder.h"
#include "InputWatch.h"
#include "MessageForm_Frm.h"
#include "ToolboxVars.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A caller window with a button, as the forms that run long work.
class ProgressWindow : public ::testing::Test {
protected:
    QWidget owner;
    QPushButton* ownerButton = nullptr;

    // The shared toolbox variables are reset so that an abort flag left by an earlier test cannot
    // change this one.
    void SetUp() override {
        ToolboxVars().Reset();
        owner.setGeometry(100, 100, 500, 300);
        ownerButton = new QPushButton(QStringLiteral("Travail"), &owner);
        owner.show();
        // Waiting for exposure makes the simulated clicks on the owner's button reach a real,
        // shown window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    }
};

} // namespace

TEST_F(ProgressWindow, NothingWithoutOwner) {
    EXPECT_EQ(ShowGauge(nullptr, QStringLiteral("x"), true), nullptr);
    EXPECT_EQ(ShowWorkMessage(nullptr, QStringLiteral("x")), nullptr);
}

TEST_F(ProgressWindow, EscapableGaugeShowsAbandonButtonAndBlocksTheOwnerUntilClosed) {
    // The flag is set beforehand to prove that ShowGauge clears it.
    ToolboxVars().AbortRequested = true;
    QPointer<TMessageForm> gauge = ShowGauge(&owner, QStringLiteral("Sauvegarde en cours"), true);
    ASSERT_TRUE(gauge);
    EXPECT_FALSE(ToolboxVars().AbortRequested); // cleared when shown
    EXPECT_TRUE(gauge->isVisible());
    EXPECT_EQ(gauge->Kind, QStringLiteral("DLGGAUGE"));
    EXPECT_EQ(gauge->windowTitle(), QStringLiteral("Touche \"Echap\" pour abandonner..."));
    // The gauge offers no title-bar close button; it is closed only through CloseGauge.
    EXPECT_FALSE(gauge->windowFlags() & Qt::WindowCloseButtonHint);
    // With Escape allowed, a notice that abandoning may be delayed is appended to the caller's
    // text.
    EXPECT_EQ(gauge->findChild<QLabel*>(QStringLiteral("Message"))->text(),
              QStringLiteral("Sauvegarde en cours\n\nL'abandon n'est pas toujours immédiat...\n"
                             "( le programme termine toujours la tâche en cours )\n"));
    QPushButton* abandon = gauge->findChild<QPushButton*>(QStringLiteral("Btn1"));
    ASSERT_TRUE(abandon);
    EXPECT_EQ(abandon->text(), QStringLiteral("Abandonner"));
    EXPECT_TRUE(gauge->ProgressBar->isVisible());
    // The test expects the progress bar to carry a Tag property of 99.
    EXPECT_EQ(gauge->ProgressBar->property("Tag").toInt(), 99);

    // The owner takes no click while its controls keep their enabled look.
    QSignalSpy clicks(ownerButton, &QPushButton::clicked);
    // The click is swallowed, yet the button stays enabled. Blocking is done by filtering input,
    // not by disabling.
    QTest::mouseClick(ownerButton, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(ownerButton->isEnabled());
    EXPECT_TRUE(InputBlocked(ownerButton));
    EXPECT_FALSE(InputBlocked(abandon)); // the progress window itself stays usable

    // Closing the user's way does nothing; only CloseGauge does.
    gauge->close();
    // close() is refused while the gauge is open.
    EXPECT_TRUE(gauge->isVisible());
    // Escape does not close it either.
    QTest::keyClick(gauge.data(), Qt::Key_Escape);
    // Escape pressed once is not a close request for the gauge.
    EXPECT_TRUE(gauge->isVisible());

    // The Abandonner button only raises the abort flag. The caller's next GaugeProgress call acts
    // on it.
    abandon->click();
    EXPECT_TRUE(ToolboxVars().AbortRequested);
    EXPECT_TRUE(gauge->isVisible()); // the button does not close the window

    // CloseGauge destroys the window, so the QPointer becomes null. It also clears the abort flag
    // and unblocks the owner.
    CloseGauge(&owner, gauge);
    EXPECT_FALSE(gauge);
    EXPECT_FALSE(ToolboxVars().AbortRequested);
    EXPECT_FALSE(InputBlocked(ownerButton));
    QTest::mouseClick(ownerButton, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(ProgressWindow, GaugeTitleIsTheCaptionOrTheProgramName) {
    TMessageForm* captioned =
        ShowGauge(&owner, QStringLiteral("a"), true, QStringLiteral("Restauration"));
    EXPECT_EQ(captioned->windowTitle(), QStringLiteral("Restauration"));
    CloseGauge(&owner, captioned);
    // A caption made only of spaces counts as no caption, so the title is the same as when none is
    // given.
    TMessageForm* plain = ShowGauge(&owner, QStringLiteral("a"), false, QStringLiteral("  "));
    EXPECT_EQ(plain->windowTitle(), QStringLiteral("Plumo"));
    CloseGauge(&owner, plain);
}

TEST_F(ProgressWindow, ProgressIsClampedToZeroToHundred) {
    TMessageForm* gauge = ShowGauge(&owner, QStringLiteral("Calcul"), true);
    // Values are clamped into 0..100: 150 shows as 100 and -5 as 0. Each call still returns true
    // because nothing asked to abandon.
    for (const auto& [percent, shown] : {std::pair{150, 100}, {-5, 0}, {42, 42}, {100, 100}}) {
        EXPECT_TRUE(GaugeProgress(&owner, gauge, percent));
        EXPECT_EQ(gauge->ProgressBar->value(), shown);
    }
    CloseGauge(&owner, gauge);
}

TEST_F(ProgressWindow, EscapeHeldAsksToAbandonWithNoAsDefault) {
    TScriptedDialogs script;
    QPointer<TMessageForm> gauge = ShowGauge(&owner, QStringLiteral("Copie"), true);
    ASSERT_TRUE(gauge);

    // The key is pressed but not released, so Escape stays held for the following GaugeProgress
    // calls.
    QTest::keyPress(gauge.data(), Qt::Key_Escape); // held down
    script->QueueClick(QStringLiteral("Non"));
    // Seeing Escape held, GaugeProgress asks the question. "Non" makes it return true and the
    // gauge stays up.
    EXPECT_TRUE(GaugeProgress(&owner, gauge, 10));
    const TShownDialog question = script->Last();
    EXPECT_EQ(question.Kind, QStringLiteral("DLGMESS"));
    EXPECT_EQ(question.DlgKind, dkConfirmation);
    EXPECT_EQ(question.Text, QStringLiteral("Abandonner le travail en cours ?"));
    EXPECT_EQ(question.Buttons, (QStringList{"Oui", "Non"}));
    // "Non" is the default answer, so a stray Enter does not abandon the work.
    EXPECT_EQ(question.DefaultResult, mrNo);
    EXPECT_TRUE(gauge->isVisible()); // shown again, the work goes on

    script->QueueClick(QStringLiteral("Oui"));
    // "Oui" makes GaugeProgress return false. The abandon is reported through that value while the
    // flag stays false.
    EXPECT_FALSE(GaugeProgress(&owner, gauge, 20));
    QTest::keyRelease(gauge.data(), Qt::Key_Escape);
    EXPECT_FALSE(ToolboxVars().AbortRequested);
    EXPECT_TRUE(script->Problems().isEmpty());
    CloseGauge(&owner, gauge);
}

TEST_F(ProgressWindow, AbandonButtonOrAskNowLeadToTheQuestion) {
    TScriptedDialogs script;
    TMessageForm* gauge = ShowGauge(&owner, QStringLiteral("Copie"), true);
    // With no key held, no button pressed and no ask flag, no question is shown.
    EXPECT_TRUE(GaugeProgress(&owner, gauge, 5)); // nothing asked
    const qsizetype before = script->Shown().size();
    // Showing the gauge is itself recorded by the script, so later counts start from that entry.
    EXPECT_EQ(script->Last().Kind, QStringLiteral("DLGGAUGE"));

    gauge->findChild<QPushButton*>(QStringLiteral("Btn1"))->click();
    // The button press leads the next call to show the question, and mrYes answers it, so the call
    // returns false.
    script->QueueResult(mrYes);
    EXPECT_FALSE(GaugeProgress(&owner, gauge, 6));
    EXPECT_EQ(script->Shown().size(), before + 1);

    script->QueueResult(mrNo);
    // The fourth argument asks the question now, with no key or button involved; mrNo keeps the
    // work going.
    EXPECT_TRUE(GaugeProgress(&owner, gauge, 7, true));
    EXPECT_EQ(script->Shown().size(), before + 2);
    CloseGauge(&owner, gauge);
}

TEST_F(ProgressWindow, GaugeWithoutEscapeIgnoresEscapeAndHasNoButton) {
    TScriptedDialogs script;
    TMessageForm* gauge = ShowGauge(&owner, QStringLiteral("Impression"), false);
    // Without Escape the gauge has its own kind, no buttons and no appended notice.
    EXPECT_EQ(gauge->Kind, QStringLiteral("DLGGAUGENOESC"));
    EXPECT_TRUE(gauge->findChildren<QPushButton*>().isEmpty());
    EXPECT_EQ(gauge->findChild<QLabel*>(QStringLiteral("Message"))->text(),
              QStringLiteral("Impression\n"));
    QTest::keyPress(gauge, Qt::Key_Escape);
    ToolboxVars().AbortRequested = true;
    // Neither Escape held nor a raised flag leads to a question here, even with an explicit ask,
    // so the call returns true.
    EXPECT_TRUE(GaugeProgress(&owner, gauge, 50, true));
    QTest::keyRelease(gauge, Qt::Key_Escape);
    EXPECT_EQ(script->Shown().size(), 1); // only the progress window itself
    CloseGauge(&owner, gauge);
}

TEST_F(ProgressWindow, AnythingButAProgressWindowIsRefused) {
    TMessageForm* work = ShowWorkMessage(&owner, QStringLiteral("Travail"));
    // GaugeProgress accepts only gauge windows: a work message and a null pointer both return
    // false.
    EXPECT_FALSE(GaugeProgress(&owner, work, 10));
    EXPECT_FALSE(GaugeProgress(&owner, nullptr, 10));
    TMessageForm* gauge = ShowGauge(&owner, QStringLiteral("x"), true);
    CloseGauge(&owner, gauge);
    // After CloseGauge the window is gone, and GaugeProgress reports false for the old pointer.
    EXPECT_FALSE(GaugeProgress(&owner, gauge, 10)); // destroyed
    CloseGauge(&owner, gauge);                      // a stale pointer is tolerated
    // Closing the same work message twice is accepted, and the owner ends up unblocked either way.
    CloseWorkMessage(&owner, work);
    CloseWorkMessage(&owner, work);
    EXPECT_FALSE(InputBlocked(ownerButton));
}

TEST_F(ProgressWindow, WorkMessageHasNoButtonAndItsOwnFontAndTitle) {
    QApplication::setApplicationDisplayName(QStringLiteral("Plumo"));
    // The final true argument makes the message text bold; the other arguments keep their
    // defaults.
    QPointer<TMessageForm> work = ShowWorkMessage(
        &owner, QStringLiteral("Archivage du bloc-notes en cours..."), QString(), 0, 0, true);
    ASSERT_TRUE(work);
    EXPECT_EQ(work->Kind, QStringLiteral("DLGWORKMESS"));
    EXPECT_EQ(work->windowTitle(), QStringLiteral("Plumo"));
    EXPECT_TRUE(work->findChildren<QPushButton*>().isEmpty());
    auto* label = work->findChild<QLabel*>(QStringLiteral("Message"));
    EXPECT_TRUE(label->font().bold());
    // A work message keeps its progress bar hidden and, like the gauge, blocks the owner.
    EXPECT_FALSE(work->ProgressBar->isVisible());
    EXPECT_TRUE(InputBlocked(ownerButton));
    // The test expects the window centred horizontally over the owner's frame, within 2 pixels.
    EXPECT_NEAR(work->geometry().center().x(), owner.frameGeometry().center().x(), 2);
    CloseWorkMessage(&owner, work);
    EXPECT_FALSE(work);
    EXPECT_FALSE(InputBlocked(ownerButton));

    TMessageForm* titled =
        ShowWorkMessage(&owner, QStringLiteral("x"), QStringLiteral("Déplacement"));
    EXPECT_EQ(titled->windowTitle(), QStringLiteral("Déplacement"));
    // Without the bold argument the message label uses a regular font.
    EXPECT_FALSE(titled->findChild<QLabel*>(QStringLiteral("Message"))->font().bold());
    CloseWorkMessage(&owner, titled);
}
