// The backup and restore dialogs shown for real or answered by the script: the file-conflict
// dialog, the backup name dialog, the restore list and the disk pick.
#include "Archiving.h"
#include "BackupList.h"
#include "Backup_Frm.h"
#include "Desarch_Frm.h"
#include "DialogResponder.h"
#include "DialogTypes.h"
#include "OpenHzp_Frm.h"
#include "Restore_Frm.h"
#include "Settings.h"
#include "TestHome.h"
#include "WhatDo_Frm.h"
#include "ZipArchive.h"
#include "dxDBGridLu.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {
class BackupDialogsTest : public ::testing::Test {
protected:
    TestHome home;
    QString backups;

    void SetUp() override {
        backups = home.path(QStringLiteral("Backups/"));
        QDir().mkpath(backups);
        QDir().mkpath(home.path(QStringLiteral("Bases/Travail/Chap")));
        home.writeFile(QStringLiteral("Bases/Travail/Chap/Note.rtf"), "{\\rtf1 note}");
    }
    static void typeInto(QWidget* field, const QString& text) {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // A backup of Bases/<name>/ under Backups/<file>, dated When.
    QString archive(const QString& file, const QString& comment, const QDateTime& when) {
        const QString path = backups + file;
        EXPECT_TRUE(WriteArchive(path, home.path("Bases/Travail"),
                                 {home.path("Bases/Travail/Chap/Note.rtf")}, comment)
                        .Ok());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadWrite));
        EXPECT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
        return path;
    }
    // Runs Act on the modal dialog once it is shown.
    static void onModal(std::function<void(QWidget*)> act) {
        QTimer::singleShot(0, [act] {
            QWidget* modal = nullptr;
            (void)QTest::qWaitFor(
                [&] { return (modal = QApplication::activeModalWidget()) != nullptr; }, 3000);
            act(modal);
        });
    }
};
} // namespace

TEST_F(BackupDialogsTest, ConflictDialogOffersTheSingleFileFormAndReturnsItsCodes) {
    const QString path = backups + "Travail_0001.hzp";
    TFrm_WhatDo full(nullptr, path, false, QString());
    TFrm_WhatDo single(nullptr, path, true, QStringLiteral("Sauvegarde"));
    EXPECT_EQ(full.windowTitle(), "  Confirmation...");
    EXPECT_EQ(single.windowTitle(), "Sauvegarde");
    EXPECT_EQ(full.Lab_Mess->text(),
              "Le fichier \" Travail_0001.hzp \" \nexiste déjà dans le dossier de "
              "destination...\n" +
                  QDir::toNativeSeparators(backups));
    EXPECT_FALSE(single.Nbt_Sauter->isVisibleTo(&single));
    EXPECT_FALSE(single.Chp_Tous->isVisibleTo(&single));
    EXPECT_TRUE(full.Nbt_Sauter->isVisibleTo(&full));
    EXPECT_EQ(full.height() - single.height(), 32);
    EXPECT_TRUE(full.windowFlags() & Qt::WindowStaysOnTopHint);

    // Shown for real: the previous choice 12 puts the focus on "Remplacer"; ticking "all"
    // adds 10 to the button's code; Escape abandons.
    int choice = 12;
    QString focused; // the dialog is gone once it returns: keep the name only
    onModal([&](QWidget* dialog) {
        (void)QTest::qWaitFor(
            [&] {
                return dialog->focusWidget() != nullptr &&
                       dialog->focusWidget()->objectName() == "Nbt_Replace";
            },
            2000);
        if (QWidget* w = dialog->focusWidget()) focused = w->objectName();
        dialog->findChild<QCheckBox*>("Chp_Tous")->setChecked(true);
        dialog->findChild<QPushButton*>("Nbt_Sauter")->click();
    });
    EXPECT_TRUE(AskFileConflict(nullptr, path, choice, false));
    EXPECT_EQ(focused, QStringLiteral("Nbt_Replace"));
    EXPECT_EQ(choice, 11);

    onModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    EXPECT_FALSE(AskFileConflict(nullptr, path, choice, true));
    EXPECT_EQ(choice, 0);
}

TEST_F(BackupDialogsTest, BackupNameIsProposedAndTypingRefusesDotsAndForbiddenCharacters) {
    home.writeFile("Backups/Travail_0007.hzp", "x");
    TFrm_Backup dialog(nullptr, QStringLiteral("Travail"), backups);
    EXPECT_EQ(dialog.windowTitle(), " Sauvegarder...");
    EXPECT_EQ(dialog.Lab_Sov->text(),
              "Sauvegarde le bloc-notes \"Travail\"\nPour pouvoir valider, vous devez saisir un "
              "nom de sauvegarde sans extension...");
    EXPECT_EQ(dialog.Chp_bkp->text(), "Travail_0008");
    TFrm_Backup base(nullptr, QStringLiteral("BASE"), backups);
    EXPECT_TRUE(
        base.Lab_Sov->text().startsWith("Sauvegarde la base ( tous les bloc-notes existants )\n"));
    EXPECT_EQ(base.Chp_bkp->text(), "BasePlumo_0001");

    dialog.show();
    dialog.Chp_bkp->clear();
    typeInto(dialog.Chp_bkp, QStringLiteral("Été.2024:fin;\"*"));
    EXPECT_EQ(dialog.Chp_bkp->text(), "Été2024fin");

    // A name of spaces only keeps Ok disabled and cannot be confirmed.
    dialog.Chp_bkp->setText(QStringLiteral("   "));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.Nbt_Ok->isEnabled(), 3000);
    dialog.Nbt_OkClick();
    EXPECT_TRUE(dialog.isVisible());

    // A paste may bring a dot: Ok drops it.
    dialog.Chp_bkp->clear();
    dialog.Chp_bkp->insert(QStringLiteral(" Ma.copie "));
    QTRY_VERIFY_WITH_TIMEOUT(dialog.Nbt_Ok->isEnabled(), 3000);
    dialog.Nbt_OkClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.ArchivePath(), backups + "Macopie.hzp");
}

TEST_F(BackupDialogsTest, AnExistingNameAsksWhatToDo) {
    home.writeFile("Backups/Travail_0001.hzp", "x");
    home.writeFile("Backups/Travail_0001 - Copie.hzp", "x");
    struct Case {
        const char* Answer;
        bool Accepted;
        QString Path;
    };
    const Case cases[] = {
        {"Abandonner", false, {}},
        {"Remplacer", true, backups + "Travail_0001.hzp"},
        {"Créer une copie de...", true, backups + "Travail_0001 - Copie (2).hzp"},
    };
    for (const Case& c : cases) {
        TScriptedDialogs dialogs;
        TFrm_Backup dialog(nullptr, QStringLiteral("Travail"), backups);
        dialog.Chp_bkp->setText(QStringLiteral("Travail_0001"));
        dialogs->QueueClick(QString::fromUtf8(c.Answer));
        dialog.Nbt_OkClick();
        ASSERT_EQ(dialogs->Shown().size(), 1);
        const TShownDialog shown = dialogs->Last();
        EXPECT_EQ(shown.Kind, "TFrm_WhatDo");
        EXPECT_EQ(shown.Buttons, QStringList({"Créer une copie de...", "Remplacer", "Abandonner"}));
        EXPECT_TRUE(dialogs->Problems().isEmpty());
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.Accepted) << c.Answer;
        if (c.Accepted) {
            EXPECT_EQ(dialog.ArchivePath(), c.Path) << c.Answer;
        }
    }
}

TEST_F(BackupDialogsTest, RestoreListShowsTheArchivesNewestFirst) {
    const QDateTime old(QDate(2024, 3, 5), QTime(10, 20, 30));
    archive("Travail_0001.hzp", "Travail", old);
    archive("BasePlumo_0001.hzp", "Base complête", old.addDays(2));
    archive("Vide.hzp", QString(), old.addDays(1));
    TFrm_Restore dialog(nullptr, BuildBackupList(ListBackupFiles()));
    EXPECT_EQ(dialog.windowTitle(), "Sélectionnez le fichier à restaurer...");
    EXPECT_EQ(dialog.RowsText(), "BasePlumo_0001\tBase complête\tjeudi  07 mars 2024  10:20:30\n"
                                 "Vide\tSauvegarde non valide\tmercredi  06 mars 2024  10:20:30\n"
                                 "Travail_0001\tTravail\tmardi  05 mars 2024  10:20:30");
    EXPECT_EQ(dialog.Dbg_R->GridModel()->FooterText(1), "3 Fichiers");
    dialog.show();

    // An invalid row can only be deleted, without a question.
    ASSERT_TRUE(dialog.FocusName("Vide"));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.Nbt_Ok->isEnabled() && dialog.Nbt_Del->isEnabled(), 3000);
    TScriptedDialogs dialogs;
    QTest::keyClick(dialog.Dbg_R, Qt::Key_Delete);
    EXPECT_TRUE(dialogs->Shown().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(backups + "Vide.hzp"));

    // A valid one asks first; No keeps it.
    ASSERT_TRUE(dialog.FocusName("Travail_0001"));
    dialogs->QueueResult(mrNo);
    dialog.Nbt_DelClick();
    EXPECT_EQ(dialogs->Last().Text, "Confirmez la suppression de la sauvegarde sélectionnée\n"
                                    "\"Travail_0001\"\n( Ce fichier de sauvegarde sera mis dans "
                                    "la poubelle de Windows )");
    EXPECT_TRUE(QFileInfo::exists(backups + "Travail_0001.hzp"));

    // The exact restore asks before the dialog closes.
    dialog.SetRestoreType(4);
    dialogs->QueueResult(mrNo);
    dialog.Nbt_OkClick();
    EXPECT_TRUE(dialogs->Last().Text.startsWith("Ce type de restauration met les fichiers "
                                                "actuels à la poubelle"));
    EXPECT_TRUE(dialog.isVisible());
    dialogs->QueueResult(mrYes);
    dialog.Nbt_OkClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.FocusedPath(), backups + "Travail_0001.hzp");
    EXPECT_EQ(dialog.RestoreType(), 4);
}

// Enter in a list of archives gives Ok, as a double click does; on a focused button, that
// button.
TEST_F(BackupDialogsTest, EnterInTheArchiveListsGivesOk) {
    const QString path = archive("Travail_0001.hzp", "Travail", QDateTime::currentDateTime());
    TScriptedDialogs dialogs; // a question (deleting the archive) would be answered, not shown
    const auto enter = [&dialogs](QDialog& dialog, QWidget* list, QPushButton* ok,
                                  QPushButton* cancel, bool onCancel) {
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), 3000);
        QWidget* target = onCancel ? static_cast<QWidget*>(cancel) : list;
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), onCancel ? QDialog::Rejected : QDialog::Accepted)
            << dialog.objectName().toStdString() << (onCancel ? " on Abandonner" : " in the list");
        EXPECT_TRUE(dialogs->Shown().isEmpty());
    };
    for (const bool onCancel : {false, true}) {
        TFrm_Restore restore(nullptr, BuildBackupList(ListBackupFiles()));
        ASSERT_TRUE(restore.FocusName("Travail_0001"));
        enter(restore, restore.Dbg_R, restore.Nbt_Ok, restore.Button2, onCancel);
        TFrm_Desarch unarchive(nullptr, ArchiveRows({path}));
        ASSERT_TRUE(unarchive.FocusName("Travail_0001"));
        enter(unarchive, unarchive.Dbg_R, unarchive.Nbt_Ok, unarchive.Button2, onCancel);
    }
}

TEST_F(BackupDialogsTest, DeletingTheLastArchiveClosesTheList) {
    archive("Travail_0001.hzp", "Travail", QDateTime::currentDateTime());
    TFrm_Restore dialog(nullptr, BuildBackupList(ListBackupFiles()));
    dialog.show();
    TScriptedDialogs dialogs;
    dialogs->QueueResult(mrYes);
    dialog.Nbt_DelClick();
    EXPECT_FALSE(QFileInfo::exists(backups + "Travail_0001.hzp"));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(BackupDialogsTest, TheDiskPickRefusesWhatIsNoBackupWithoutClosing) {
    const QString zip = archive("Travail.zip", "Travail", QDateTime::currentDateTime());
    const QString bare = archive("Sans.hzp", QString(), QDateTime::currentDateTime());
    const QString good = archive("Travail_0001.hzp", "Travail", QDateTime::currentDateTime());

    TScriptedDialogs dialogs;
    TFrm_OpenHzp dialog(nullptr, backups);
    EXPECT_EQ(dialog.windowTitle(), "Sélectionner le fichier à restaurer...");
    dialog.show();
    dialog.selectFile(zip);
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialogs->Last().Text,
              "Restauration impossible...\nLe fichier \" Travail.zip \" n' pas une sauvegarde du "
              "programme\n\n( les sauvegardes du programme ont une extension \".hzp\" )");
    dialog.selectFile(bare);
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialogs->Last().Text.startsWith(
        "Le fichier sélectionné \" Sans.hzp \"\nn'est pas un fichier de sauvegarde valide !"));
    dialog.selectFile(good);
    dialog.accept();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    // Scripted, each file is tried in turn.
    dialogs->Clear();
    QString path;
    dialogs->QueueText(zip + u'\n' + good);
    EXPECT_TRUE(PickBackupFile(nullptr, backups, path));
    EXPECT_EQ(path, good);
    EXPECT_EQ(dialogs->Shown().size(), 2); // the pick and the refusal of the .zip
}
