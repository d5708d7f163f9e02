// The folder chooser, its history of recent folders and the new-folder dialog.
#include "DialogResponder.h"
#include "DirectoryDlg_Frm.h"
#include "FolderHistory.h"
#include "HistoDirs_Frm.h"
#include "NewDir_Frm.h"
#include "ShellTreeLu.h"
#include "TestHome.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
class FolderChooserTest : public ::testing::Test {
protected:
    TestHome home;
    TScriptedDialogs dialogs;

    QString folder(int n) const { return home.path(QStringLiteral("Dossiers/D%1/").arg(n)); }
    QString historyFile() const { return home.path(QStringLiteral("Datas/GLOBAL.Txt")); }
    QStringList historyLines() const {
        return QString::fromUtf8(TestHome::readFile(historyFile()))
            .split(u'\n', Qt::SkipEmptyParts)
            .replaceInStrings(QStringLiteral("\r"), QString());
    }
    // Chooses Folder in the chooser with the history "GLOBAL", as the script answers it.
    bool choose(const QString& dir) {
        dialogs->QueueText(dir);
        QString chosen;
        const bool ok = ChooseFolder(nullptr, chosen, QString(), QStringLiteral("GLOBAL"));
        EXPECT_EQ(chosen, ok ? dir : QString());
        return ok;
    }
};

TEST_F(FolderChooserTest, HistoryShowsExistingFoldersAndKeepsFiftyLines) {
    // 60 lines written by an older version; the third folder no longer exists.
    QStringList lines;
    for (int n = 1; n <= 60; ++n) {
        if (n != 3) QDir().mkpath(folder(n));
        lines << folder(n);
    }
    home.writeFile(QStringLiteral("Datas/GLOBAL.Txt"), lines.join(QStringLiteral("\r\n")).toUtf8());

    dialogs->QueueEscape();
    QString recent;
    EXPECT_FALSE(ChooseRecentFolder(nullptr, QStringLiteral("GLOBAL"), recent));
    const QStringList shown = dialogs->Last().Text.split(u'\n');
    ASSERT_EQ(shown.size(), 49);
    EXPECT_EQ(shown[1], folder(2));
    EXPECT_EQ(shown[2], folder(4));
    EXPECT_EQ(shown.last(), folder(50));
    TFrm_HistoDirs list(nullptr, LoadFolderHistory(QStringLiteral("GLOBAL")));
    EXPECT_EQ(list.Lbx_H->count(), 49);
    EXPECT_EQ(list.Selected(), folder(1));
    EXPECT_TRUE(list.Nbt_Ok->isEnabled());

    // Choosing a folder of the file's end puts it first and rewrites at most 50 lines.
    ASSERT_TRUE(choose(folder(55)));
    QStringList written = historyLines();
    EXPECT_EQ(written.size(), 50);
    EXPECT_EQ(written.first(), folder(55));
    EXPECT_EQ(written.count(folder(55)), 1);

    // Chosen again, a folder already listed moves up without a second line.
    ASSERT_TRUE(choose(folder(10)));
    written = historyLines();
    EXPECT_EQ(written.size(), 50);
    EXPECT_EQ(written.mid(0, 2), QStringList({folder(10), folder(55)}));
    EXPECT_EQ(written.count(folder(10)), 1);

    // From the history dialog, the chooser moves its tree to the folder picked.
    TFrm_DirectoryDlg chooser(nullptr, QString(), QStringLiteral("GLOBAL"));
    EXPECT_TRUE(chooser.Nbt_Histo->isEnabled());
    chooser.Ready();
    dialogs->QueueText(folder(55));
    chooser.Nbt_HistoClick();
    EXPECT_EQ(chooser.Selected(), folder(55));
    EXPECT_TRUE(chooser.Nbt_Ok->isEnabled());
}

TEST_F(FolderChooserTest, ChooserTestsTheFolderAndCreatesSubfolders) {
    TFrm_DirectoryDlg chooser(nullptr, QStringLiteral(" Dossier des sauvegardes"),
                              QStringLiteral("AUCUN"));
    EXPECT_EQ(chooser.windowTitle(), QStringLiteral(" Dossier des sauvegardes"));
    EXPECT_FALSE(chooser.Nbt_Histo->isEnabled()); // no history file yet
    EXPECT_TRUE(chooser.Dir_T->isHidden());
    chooser.show();
    chooser.Ready();
    EXPECT_FALSE(chooser.Dir_T->isHidden());

    QDir().mkpath(home.path(QStringLiteral("Visible")));
    QDir().mkpath(home.path(QStringLiteral(".cache_cachee")));
    ASSERT_TRUE(chooser.Select(home.path(QStringLiteral("Visible"))));
    EXPECT_TRUE(chooser.Nbt_Ok->isEnabled());
    EXPECT_TRUE(chooser.Nbt_NewDir->isEnabled());

    dialogs->QueueText(QStringLiteral("Neuf"));
    chooser.Nbt_NewDirClick();
    EXPECT_EQ(dialogs->Last().Kind, QStringLiteral("TFrm_NewDir"));
    EXPECT_EQ(dialogs->Last().Text, home.path(QStringLiteral("Visible/")));
    EXPECT_TRUE(QFileInfo(home.path(QStringLiteral("Visible/Neuf"))).isDir());
    EXPECT_EQ(chooser.Selected(), home.path(QStringLiteral("Visible/Neuf/")));

    // A hidden folder cannot be chosen.
    chooser.Select(home.path(QStringLiteral(".cache_cachee")));
    EXPECT_FALSE(chooser.Nbt_Ok->isEnabled());
    EXPECT_FALSE(chooser.Nbt_NewDir->isEnabled());
    chooser.Nbt_OkClick();
    EXPECT_NE(chooser.result(), int(QDialog::Accepted));
}

TEST_F(FolderChooserTest, TreeLeavesOutSystemAndHiddenFolders) {
    TFrm_DirectoryDlg chooser(nullptr, QString(), QString());
    chooser.show();
    chooser.Ready();
    QFileSystemModel* model = chooser.Dir_T->FileModel();
    for (const char* system : {"/proc", "/sys", "/dev"}) {
        const QModelIndex index = model->index(QString::fromLatin1(system));
        ASSERT_TRUE(index.isValid()) << system;
        QTRY_VERIFY(chooser.Dir_T->isRowHidden(index.row(), index.parent()));
    }
    const QModelIndex usr = model->index(QStringLiteral("/usr"));
    EXPECT_FALSE(chooser.Dir_T->isRowHidden(usr.row(), usr.parent()));
    // A hidden folder is not among its parent's rows.
    QDir().mkpath(home.path(QStringLiteral("parent/.cachee")));
    QDir().mkpath(home.path(QStringLiteral("parent/visible")));
    const QModelIndex parent = model->index(home.path(QStringLiteral("parent")));
    model->fetchMore(parent);
    QTRY_COMPARE(model->rowCount(parent), 1);
    EXPECT_EQ(model->fileName(model->index(0, 0, parent)), QStringLiteral("visible"));
}

TEST_F(FolderChooserTest, NewFolderDialogRefusesTakenAndForbiddenNames) {
    QDir().mkpath(home.path(QStringLiteral("Parent/Existant")));
    TFrm_NewDir dialog(nullptr, home.path(QStringLiteral("Parent")));
    EXPECT_EQ(dialog.Lab_Parent->text(), home.path(QStringLiteral("Parent/")));
    dialog.show();
    QTest::keyClicks(dialog.Chp_Dir, QStringLiteral("Ex.ist:ant"));
    EXPECT_EQ(dialog.Chp_Dir->text(), QStringLiteral("Existant"));
    dialog.Nbt_OkClick();
    EXPECT_FALSE(dialog.Nbt_Ok->isEnabled());
    EXPECT_NE(dialog.result(), int(QDialog::Accepted));

    // A pasted name loses its forbidden characters on Ok.
    dialog.Chp_Dir->setText(QStringLiteral(" Nou*veau.  "));
    dialog.Nbt_OkClick();
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    EXPECT_EQ(dialog.NewFolder(), home.path(QStringLiteral("Parent/Nouveau/")));
    EXPECT_FALSE(QFileInfo::exists(dialog.NewFolder())); // the chooser creates it

    dialogs->QueueText(QStringLiteral("Existant"));
    QString folder;
    EXPECT_FALSE(AskNewFolder(nullptr, home.path(QStringLiteral("Parent")), folder));
}
} // namespace
