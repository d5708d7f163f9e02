/*
 * Checks the .desktop entries written for the desktop and for autostart: their paths under the
 * user home, their full text with Exec escaped, and the icon, which is a theme icon for an
 * installed program or a .png beside the program. It also checks that an entry is marked
 * executable, that writing again replaces it, that deleting moves it to the trash and that a
 * missing folder is refused. When desktop-file-validate is installed, it also checks the entries.
 */
#include "Shortcuts.h"
#include "TestHome.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// desktop-file-validate finds nothing to say about the entry.
void ExpectValidDesktopEntry(const QString& file) {
    if (QStandardPaths::findExecutable(u"desktop-file-validate"_s).isEmpty())
        GTEST_SKIP() << "desktop-file-validate is not installed";
    QProcess validate;
    validate.start(u"desktop-file-validate"_s, {file});
    // The validator gets at most 30 seconds to finish.
    ASSERT_TRUE(validate.waitForFinished(30000));
    EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().toStdString();
    // An exit code of 0 is not enough: any message on standard output also fails.
    EXPECT_EQ(validate.readAllStandardOutput(), QByteArray());
}
} // namespace

TEST(Shortcuts, IconOfAnInstalledProgramIsItsThemeIcon) {
    TestHome home;
    // The program sits in usr/bin with a hicolor theme icon, so Icon= must be the full path of the
    // .svg.
    const QString target = home.writeFile(u"usr/bin/Plumo"_s, "");
    const QString svg =
        home.writeFile(u"usr/share/icons/hicolor/scalable/apps/plumo.svg"_s, "<svg/>");
    ASSERT_TRUE(CreateStartupShortcut(u"Plumo"_s, target, u"Gestion de bloc-notes"_s));
    EXPECT_TRUE(TestHome::readFile(StartupShortcutPath(u"Plumo"_s))
                    .contains((u"\nIcon="_s + svg + u'\n').toUtf8()));
    ExpectValidDesktopEntry(StartupShortcutPath(u"Plumo"_s));
}

TEST(Shortcuts, DesktopAndStartupEntriesAreWrittenAndTrashed) {
    TestHome home;
    const QString user = home.root() + u"/home/"_s;
    // '$' and '%' in the name make the Exec line need escaping.
    const QString target = home.writeFile(u"Mon Plumo/Plu$mo%"_s, "");
    // A .png with the program's name beside it becomes the icon.
    home.writeFile(u"Mon Plumo/Plu$mo%.png"_s, "");
    const QString desktop = DesktopShortcutPath(u"Plumo"_s);
    const QString startup = StartupShortcutPath(u"Plumo"_s);
    EXPECT_EQ(desktop, user + u"Desktop/Plumo.desktop"_s);
    EXPECT_EQ(startup, user + u".config/autostart/Plumo.desktop"_s);

    ASSERT_TRUE(CreateDesktopShortcut(u"Plumo"_s, target, u"Gestion de bloc-notes"_s));
    ASSERT_TRUE(CreateStartupShortcut(u"Plumo"_s, target, u"Gestion de bloc-notes"_s));
    const QString dir = home.programDir() + u"Mon Plumo"_s;
    // Exec sets PLUMO_HOME to the program folder without its trailing '/' and quotes the program
    // path. In the file, '$' is written as \\$ and '%' as %%, while Path and Icon keep the raw
    // name.
    EXPECT_EQ(TestHome::readFile(desktop),
              (u"[Desktop Entry]\nType=Application\nVersion=1.0\nName=Plumo\n"
               "Comment=Gestion de bloc-notes\nExec=env \"PLUMO_HOME="_s +
               home.programDir().chopped(1) + u"\" \""_s + dir + u"/Plu\\\\$mo%%\"\nPath="_s + dir +
               u"\nTerminal=false\nIcon="_s + dir + u"/Plu$mo%.png\n"_s)
                  .toUtf8());
    // The entry must be executable by its owner.
    EXPECT_TRUE(QFile::permissions(desktop) & QFileDevice::ExeOwner);
    ExpectValidDesktopEntry(desktop);
    EXPECT_TRUE(TestHome::readFile(startup).contains("X-GNOME-Autostart-enabled=true\n"));

    // Writing again replaces the entry.
    ASSERT_TRUE(CreateDesktopShortcut(u"Plumo"_s, target, u"Autre"_s));
    EXPECT_TRUE(TestHome::readFile(desktop).contains("Comment=Autre\n"));

    EXPECT_TRUE(DeleteDesktopShortcut(u"Plumo"_s));
    EXPECT_TRUE(DeleteStartupShortcut(u"Plumo"_s));
    EXPECT_FALSE(QFileInfo::exists(desktop));
    EXPECT_FALSE(QFileInfo::exists(startup));
    // Deleted entries end up in the user's trash under their own name.
    EXPECT_TRUE(QFileInfo::exists(user + u".local/share/Trash/files/Plumo.desktop"_s));
    // Deleting again finds nothing and returns false.
    EXPECT_FALSE(DeleteDesktopShortcut(u"Plumo"_s)); // nothing left to delete

    // No folder chosen, or one the platform does not have: nothing written.
    EXPECT_FALSE(CreateDesktopShortcut(u"Plumo"_s, target, QString(), false, false));
    EXPECT_FALSE(CreateDesktopShortcut(u"Plumo"_s, target, QString(), false, true));
    EXPECT_FALSE(QFileInfo::exists(desktop));
}
