#include "Shortcuts.h"
#include "TestHome.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Shortcuts, DesktopAndStartupEntriesAreWrittenAndTrashed) {
    TestHome home;
    const QString user = home.root() + u"/home/"_s;
    const QString target = home.writeFile(u"Mon Plumo/Plu$mo%"_s, "");
    home.writeFile(u"Mon Plumo/Plu$mo%.png"_s, "");
    const QString desktop = DesktopShortcutPath(u"Plumo"_s);
    const QString startup = StartupShortcutPath(u"Plumo"_s);
    EXPECT_EQ(desktop, user + u"Desktop/Plumo.desktop"_s);
    EXPECT_EQ(startup, user + u".config/autostart/Plumo.desktop"_s);

    ASSERT_TRUE(CreateDesktopShortcut(u"Plumo"_s, target, u"Gestion de bloc-notes"_s));
    ASSERT_TRUE(CreateStartupShortcut(u"Plumo"_s, target, u"Gestion de bloc-notes"_s));
    const QString dir = home.programDir() + u"Mon Plumo"_s;
    EXPECT_EQ(TestHome::readFile(desktop),
              (u"[Desktop Entry]\nType=Application\nVersion=1.0\nName=Plumo\n"
               "Comment=Gestion de bloc-notes\nExec=\""_s +
               dir + u"/Plu\\\\$mo%%\"\nPath="_s + dir + u"\nTerminal=false\nIcon="_s + dir +
               u"/Plu$mo%.png\n"_s)
                  .toUtf8());
    EXPECT_TRUE(QFile::permissions(desktop) & QFileDevice::ExeOwner);
    EXPECT_TRUE(TestHome::readFile(startup).contains("X-GNOME-Autostart-enabled=true\n"));

    // Writing again replaces the entry.
    ASSERT_TRUE(CreateDesktopShortcut(u"Plumo"_s, target, u"Autre"_s));
    EXPECT_TRUE(TestHome::readFile(desktop).contains("Comment=Autre\n"));

    EXPECT_TRUE(DeleteDesktopShortcut(u"Plumo"_s));
    EXPECT_TRUE(DeleteStartupShortcut(u"Plumo"_s));
    EXPECT_FALSE(QFileInfo::exists(desktop));
    EXPECT_FALSE(QFileInfo::exists(startup));
    EXPECT_TRUE(QFileInfo::exists(user + u".local/share/Trash/files/Plumo.desktop"_s));
    EXPECT_FALSE(DeleteDesktopShortcut(u"Plumo"_s)); // nothing left to delete

    // No folder chosen, or one the platform does not have: nothing written.
    EXPECT_FALSE(CreateDesktopShortcut(u"Plumo"_s, target, QString(), false, false));
    EXPECT_FALSE(CreateDesktopShortcut(u"Plumo"_s, target, QString(), false, true));
    EXPECT_FALSE(QFileInfo::exists(desktop));
}
