#include "GesMdp_Frm.h"

#include "DialogResponder.h"
#include "DialogTypes.h"
#include "TestHome.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

// The dialog's own rules, on the real widgets: Ok only while both entries agree, and an
// empty entry confirmed with Enter never removes a defined password by itself.
TEST(GesMdp, OkNeedsAgreeingEntriesAndRemovalAsksWithNoAsDefault) {
    TestHome home;
    TScriptedDialogs dialogs;
    TFrm_GesMdp form(nullptr, true);
    EXPECT_TRUE(form.Chp_Mdp->text().isEmpty()) << "a hashed password is never shown";
    EXPECT_EQ(form.Chp_Mdp->echoMode(), QLineEdit::Password);

    QTest::keyClicks(form.Chp_Mdp, "Secret");
    EXPECT_FALSE(form.Nbt_Ok->isEnabled());
    EXPECT_FALSE(form.Lab_Differ->text().isEmpty());
    QTest::keyClicks(form.Chp_Mdp2, "secret");
    EXPECT_FALSE(form.Nbt_Ok->isEnabled()) << "letter case counts";
    QTest::keyClick(form.Chp_Mdp2, Qt::Key_Return);
    EXPECT_EQ(form.result(), QDialog::Rejected);
    form.Chp_Mdp2->setText(QStringLiteral("Secret"));
    EXPECT_TRUE(form.Nbt_Ok->isEnabled());
    EXPECT_TRUE(form.Lab_Differ->text().isEmpty());

    // Both empty, Enter: the removal question, answered by its default "Non".
    form.Chp_Mdp->clear();
    form.Chp_Mdp2->clear();
    QTest::keyClick(form.Chp_Mdp2, Qt::Key_Return);
    ASSERT_EQ(dialogs->Shown().size(), 1);
    EXPECT_EQ(dialogs->Shown()[0].DefaultResult, mrNo);
    EXPECT_EQ(form.result(), QDialog::Rejected) << "the dialog stays open";

    form.Chp_Mask->click();
    EXPECT_EQ(form.Chp_Mdp2->echoMode(), QLineEdit::Normal);
}
