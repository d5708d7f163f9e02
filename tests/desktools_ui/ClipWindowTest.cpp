// The clipboard-history window and its two library dialogs, driven as the user drives them:
// copies recorded from the clipboard, the list and the text shown, the copies back, saving,
// loading and deleting saved histories.
#include "ClipHistoryLibrary.h"
#include "Clip_Frm.h"
#include "DesktoolsUi_Texts.h"
#include "DialogResponder.h"
#include "GesPPhis_Frm.h"
#include "NameEdit.h"
#include "ProgramFolders.h"
#include "SavePP_Frm.h"
#include "TestHome.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}

class ClipWindowTest : public ::testing::Test {
protected:
    TestHome home;
    TScriptedDialogs dialogs;
    std::unique_ptr<TFrm_Clip> clip;

    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(DatasDir()));
        QGuiApplication::clipboard()->clear();
        clip = std::make_unique<TFrm_Clip>();
        clip->show();
        waitEntries(1); // the clipboard's current (empty) text
    }
    // A copy by another program: recorded once its notification has gone through.
    void copy(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        ASSERT_TRUE(QTest::qWaitFor([&] { return clip->History.Text(0) == text; }, 2000))
            << text.toStdString();
    }
    void waitEntries(int count) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return clip->History.Count() == count; }, 2000));
    }
    QStringList listed() const {
        QStringList out;
        for (int i = 0; i < clip->Chp_Items->count(); ++i)
            out << clip->Chp_Items->itemText(i);
        return out;
    }
};
} // namespace

TEST_F(ClipWindowTest, CopiesAreListedNewestFirstAndShownWhole) {
    copy(QStringLiteral("A"));
    copy(QStringLiteral("B"));
    copy(QStringLiteral("A"));
    EXPECT_EQ(listed(), (QStringList{"A", "B", ""}));
    EXPECT_EQ(clip->Lab_Nbr->text(),
              QStringLiteral("Liste des entrées du presse-papier : 3 entrée(s)"));
    EXPECT_EQ(clip->Chp_Memo->toPlainText(), QStringLiteral("A"));

    // A long text with line breaks: whole in the memo, 75 characters and "..." in the list.
    const QString line = QString(60, u'x') + QStringLiteral("\r\n") + QString(4938, u'y');
    copy(line);
    ASSERT_EQ(line.size(), 5000);
    const QString expected = QString(60, u'x') + QStringLiteral("  ") + QString(13, u'y');
    EXPECT_EQ(clip->Chp_Items->itemText(0), expected + QStringLiteral("..."));
    EXPECT_EQ(clip->Chp_Memo->toPlainText().size(), 4999); // the memo shows CR LF as one break
    EXPECT_TRUE(clip->Nbt_ToClip->isEnabled());

    // Choosing an older entry shows it; the empty one (a picture) has nothing to copy.
    clip->Chp_Items->setCurrentIndex(3);
    emit clip->Chp_Items->activated(3);
    EXPECT_TRUE(clip->Chp_Memo->toPlainText().isEmpty());
    EXPECT_FALSE(clip->Nbt_ToClip->isEnabled());

    // F1: the guide (the long part of the background's hint); Escape hides the window.
    QString help;
    clip->ShowHelp = [&help](const QString& text, const QPoint&) { help = text; };
    QTest::keyClick(clip.get(), Qt::Key_F1);
    EXPECT_TRUE(help.contains(QStringLiteral("Tout texte copié"))) << help.toStdString();
    QTest::keyClick(clip.get(), Qt::Key_Escape);
    EXPECT_FALSE(clip->isVisible());
}

TEST_F(ClipWindowTest, CopyBackToTheClipboardMovesTheEntryWithoutANewOne) {
    copy(QStringLiteral("un"));
    copy(QStringLiteral("deux"));
    clip->Chp_Items->setCurrentIndex(1);
    emit clip->Chp_Items->activated(1);
    clip->Nbt_ToClip->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("un"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return listed().value(0) == QStringLiteral("un"); }, 2000));
    QTest::qWait(50); // any late notification of the copy has come by now
    EXPECT_EQ(listed(), (QStringList{"un", "deux", ""}));
}

TEST_F(ClipWindowTest, ReinitialiseKeepsOnlyTheClipboardText) {
    copy(QStringLiteral("un"));
    copy(QStringLiteral("deux"));
    dialogs->QueueEscape();
    clip->Nbt_Reinit->click();
    EXPECT_EQ(dialogs->Last().Text, Text(DesktoolsUiTexts::ClipReinitAsk));
    EXPECT_EQ(clip->History.Count(), 3);
    dialogs->QueueClick(QStringLiteral("Oui"));
    clip->Nbt_Reinit->click();
    EXPECT_EQ(listed(), QStringList{QStringLiteral("deux")});
    EXPECT_TRUE(dialogs->Problems().isEmpty()) << dialogs->Problems().join(u'\n').toStdString();
}

TEST_F(ClipWindowTest, SaveThenLoadGivesTheSameListAndACorruptFileKeepsIt) {
    copy(QStringLiteral("un"));
    copy(QStringLiteral("deux"));
    EXPECT_FALSE(clip->Nbt_LoadHisto->isEnabled());
    dialogs->QueueText(QStringLiteral("Ma liste"));
    clip->Nbt_SaveHisto->click();
    ASSERT_TRUE(QFileInfo::exists(HistoryFileName(QStringLiteral("Ma liste"))));
    EXPECT_TRUE(clip->Nbt_LoadHisto->isEnabled());
    const QStringList saved = listed();

    // Other copies, then the saved list back (the clipboard's text "deux" stays on top).
    dialogs->QueueDefault(); // clears all but the clipboard's text
    clip->Nbt_Reinit->click();
    copy(QStringLiteral("trois"));
    dialogs->QueueText(QStringLiteral("Ma liste"));
    clip->Nbt_LoadHisto->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return clip->History.Text(0) == "trois"; }, 2000));
    clip->Chp_Items->hidePopup();
    EXPECT_EQ(listed(), QStringList{QStringLiteral("trois")} + saved);

    // A damaged file: the entries stay, a French message says why.
    home.writeFile(QStringLiteral("Datas/abime.his"), QByteArray("\x05\x00\x00\x00\x09", 5));
    const QStringList before = listed();
    dialogs->Clear();
    dialogs->QueueText(QStringLiteral("abime"));
    clip->Nbt_LoadHisto->click();
    QTest::qWait(20);
    EXPECT_EQ(listed(), before);
    ASSERT_EQ(dialogs->Shown().size(), 2);
    EXPECT_EQ(dialogs->Shown()[1].Kind, QStringLiteral("DLGMESS"));
    EXPECT_TRUE(dialogs->Shown()[1].Text.contains(QStringLiteral("endommagé")));
    EXPECT_TRUE(dialogs->Problems().isEmpty()) << dialogs->Problems().join(u'\n').toStdString();
}

TEST_F(ClipWindowTest, NameDialogRefusesExistingNamesAndForbiddenCharacters) {
    home.writeFile(QStringLiteral("Datas/Liste.his"), QByteArray(4, '\0'));
    dialogs->Stop();
    TFrm_SavePP dialog;
    EXPECT_EQ(dialog.windowTitle(), Text(DesktoolsUiTexts::SavePPTitle));
    const struct {
        const char* typed;
        bool ok;
    } cases[] = {{"", false},      {"   ", false},    {"Liste", false},
                 {"liste", false}, {"Liste 2", true}, {"a.b", true}};
    for (const auto& c : cases) {
        dialog.Chp_nom->setText(QString());
        dialog.Chp_nom->TypeText(QString::fromUtf8(c.typed));
        dialog.RefreshOk();
        EXPECT_EQ(dialog.Nbt_Ok->isEnabled(), c.ok) << c.typed;
    }
    // The timer keeps Ok up to date by itself.
    dialog.Chp_nom->setText(QStringLiteral("Liste"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.Nbt_Ok->isEnabled(); }, 2000));
    dialog.Chp_nom->setText(QString());
    dialog.Chp_nom->TypeText(QStringLiteral("Li.ste/"));
    EXPECT_EQ(dialog.Chp_nom->text(), QStringLiteral("Liste"));
    dialogs->Start();
}

TEST_F(ClipWindowTest, LibraryDeletesToTheTrashAndClosesWhenEmpty) {
    for (const char* name : {"un", "deux"})
        home.writeFile(QStringLiteral("Datas/%1.his").arg(QLatin1String(name)), QByteArray(4, 0));
    TFrm_GesPPhis dialog;
    ASSERT_EQ(dialog.Lbx_H->count(), 2);
    EXPECT_EQ(dialog.Lbx_H->currentRow(), 0);
    const QString first = dialog.Lbx_H->item(0)->text();
    const QString second = dialog.Lbx_H->item(1)->text();

    dialogs->QueueEscape();
    dialog.Nbt_DelClick();
    EXPECT_EQ(dialog.Lbx_H->count(), 2);
    EXPECT_EQ(dialogs->Last().Text,
              QStringLiteral("Confirmez la suppression de l'historique de presse-papier "
                             "sélectionné\n\" %1 \"")
                  .arg(first));

    dialogs->QueueClick(QStringLiteral("Oui"));
    dialog.Nbt_DelClick();
    EXPECT_FALSE(QFileInfo::exists(HistoryFileName(first)));
    EXPECT_TRUE(QFileInfo::exists(home.root() + QStringLiteral("/home/.local/share/Trash/files/") +
                                  first + QStringLiteral(".his")));
    ASSERT_EQ(dialog.Lbx_H->count(), 1);
    EXPECT_EQ(dialog.Lbx_H->currentItem()->text(), second);
    EXPECT_EQ(dialog.SelectedFile(), HistoryFileName(second));

    dialogs->QueueClick(QStringLiteral("Oui"));
    dialog.Nbt_DelClick();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.Nbt_Del->isEnabled());
    EXPECT_FALSE(dialog.Nbt_Load->isEnabled());
    EXPECT_TRUE(dialogs->Problems().isEmpty()) << dialogs->Problems().join(u'\n').toStdString();
}
