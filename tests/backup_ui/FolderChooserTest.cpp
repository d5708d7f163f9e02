// The folder chooser, its history of recent folders and the new-folder dialog.
#include "DialogResponder.h"
#include "DirectoryDlg_Frm.h"
#include "FolderHistory.h"
#include "FolderRoots.h"
#include "HistoDirs_Frm.h"
#include "NewDir_Frm.h"
#include "ShellTreeLu.h"
#include "TestHome.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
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

TEST_F(FolderChooserTest, OpensOnItsTreeFromTheFirstFrame) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(QDir().mkpath(documents));
    TFrm_DirectoryDlg chooser(nullptr, QString(), QString());
    chooser.show();
    // Nothing has run since the show: this is what the first frame draws.
    EXPECT_TRUE(chooser.Dir_T->isVisible());
    EXPECT_EQ(chooser.focusWidget(), chooser.Dir_T);
    EXPECT_EQ(chooser.Selected(), documents + u'/');
    chooser.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&chooser));
    EXPECT_EQ(QApplication::focusWidget(), chooser.Dir_T);
}

// The top-level entries: the home folder, the documents folder, the volumes once found, and
// "/"; the documents folder is reached under its own entry; hidden folders and /proc, /sys,
// /dev are left out.
TEST_F(FolderChooserTest, TreeShowsHomeDocumentsVolumesAndRoot) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(QDir().mkpath(documents));
    TFrm_DirectoryDlg chooser(nullptr, QString(), QString());
    TFolderTreeModel* model = chooser.Dir_T->FolderModel();
    QSignalSpy volumes(model, &TFolderTreeModel::rootsLoaded);
    ASSERT_TRUE(volumes.wait(10000));
    const auto pathOf = [&](int row) { return model->FilePath(model->index(row, 0)); };
    const int rows = model->rowCount();
    ASSERT_GE(rows, 3);
    EXPECT_EQ(model->index(0, 0).data().toString(), "Dossier personnel");
    EXPECT_EQ(pathOf(0), QDir::homePath());
    EXPECT_EQ(model->index(1, 0).data().toString(), "Documents");
    EXPECT_EQ(pathOf(1), documents);
    EXPECT_EQ(pathOf(rows - 1), "/");
    for (int row = 2; row < rows - 1; ++row) {
        EXPECT_TRUE(QFileInfo(pathOf(row)).isDir()) << pathOf(row).toStdString();
        EXPECT_FALSE(pathOf(row).startsWith("/proc")) << pathOf(row).toStdString();
    }

    chooser.show();
    chooser.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&chooser));
    chooser.Ready();
    EXPECT_EQ(chooser.Selected(), documents + u'/');
    EXPECT_FALSE(chooser.Dir_T->currentIndex().parent().isValid());
    // Moving with the keys: the folder is tested after the tree's delay, and the keys still
    // reach the tree afterwards.
    chooser.Nbt_Ok->setEnabled(false); // enabled again by the test of the folder
    QTest::keyClick(chooser.Dir_T, Qt::Key_Up);
    EXPECT_EQ(chooser.Selected(), QDir::homePath() + u'/');
    QTRY_VERIFY(chooser.Nbt_Ok->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), chooser.Dir_T);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(chooser.Selected(), documents + u'/');

    const QModelIndex root = model->index(rows - 1, 0);
    model->fetchMore(root);
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->IsListed(root); }, 10000));
    QStringList top;
    for (int row = 0; row < model->rowCount(root); ++row)
        top << model->index(row, 0, root).data().toString();
    EXPECT_TRUE(top.contains("usr"));
    for (const char* system : {"proc", "sys", "dev"})
        EXPECT_FALSE(top.contains(QString::fromLatin1(system))) << system;

    QDir().mkpath(home.path(QStringLiteral("parent/.cachee")));
    QDir().mkpath(home.path(QStringLiteral("parent/visible")));
    const QModelIndex parent = model->IndexOf(home.path(QStringLiteral("parent")));
    model->fetchMore(parent);
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->IsListed(parent); }, 10000));
    ASSERT_EQ(model->rowCount(parent), 1);
    EXPECT_EQ(model->index(0, 0, parent).data().toString(), QStringLiteral("visible"));
}

// Which mounted file systems are offered as volumes.
TEST(FolderRoots, UserVolumesAreDisksAndShares) {
    struct Case {
        const char* mount;
        const char* device;
        const char* type;
        bool shown;
    } cases[] = {
        {"/media/moi/CLE", "/dev/sdb1", "vfat", true},
        {"/run/media/moi/Disque", "/dev/sdc1", "ext4", true},
        {"/home", "/dev/nvme0n1p3", "ext4", true},
        {"/mnt/partage", "serveur:/export", "nfs4", true},
        {"/mnt/win", "//serveur/docs", "cifs", true},
        {"D:/", "\\\\?\\Volume{8f3c}\\", "NTFS", true},
        {"/", "/dev/sda1", "ext4", false},
        {"/boot/efi", "/dev/sda2", "vfat", false},
        {"/snap/core/123", "/dev/loop3", "squashfs", false},
        {"/mnt/image", "/dev/loop0", "iso9660", false},
        {"/run/user/1000", "tmpfs", "tmpfs", false},
        {"/tmp", "tmpfs", "tmpfs", false},
        {"/proc", "proc", "proc", false},
        {"/sys/fs/cgroup", "cgroup2", "cgroup2", false},
        {"/dev/shm", "shm", "tmpfs", false},
        {"/var/lib/docker/overlay2/x/merged", "overlay", "overlay", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsUserVolume(QString::fromLatin1(c.mount), c.device, c.type), c.shown) << c.mount;
}

TEST_F(FolderChooserTest, NewFolderDialogRefusesTakenAndForbiddenNames) {
    QDir().mkpath(home.path(QStringLiteral("Parent/Existant")));
    TFrm_NewDir dialog(nullptr, home.path(QStringLiteral("Parent")));
    EXPECT_EQ(dialog.Lab_Parent->text().remove(QChar(0x200B)),
              home.path(QStringLiteral("Parent/")));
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
    EXPECT_EQ(dialogs->Last().Text, home.path(QStringLiteral("Parent/")));

    // A deep parent folder breaks over lines instead of widening the dialog.
    const QString deep = home.path(QStringLiteral("Parent/") +
                                   QStringLiteral("un_dossier_au_nom_assez_long/").repeated(12));
    TFrm_NewDir narrow(nullptr, deep);
    narrow.show();
    EXPECT_LT(narrow.width(), 700);
    EXPECT_GT(narrow.Lab_Parent->height(), 2 * narrow.Lab_Parent->fontMetrics().height());
}
} // namespace
