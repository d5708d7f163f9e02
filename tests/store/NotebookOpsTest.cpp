#include "NotebookOps.h"
#include "CryCodec.h"
#include "NotebookList.h"
#include "Settings.h"
#include "StoreFixture.h"
#include "StoreLayout.h"

#include <QDir>
#include <gtest/gtest.h>

using NotebookOpsTest = StoreFixture;

namespace {
QString setting(const char* key) {
    return IniReadString(QStringLiteral("Application"), QString::fromLatin1(key));
}
void setSetting(const char* key, const QString& value) {
    EXPECT_TRUE(IniWriteString(QStringLiteral("Application"), QString::fromLatin1(key), value));
}
} // namespace

TEST_F(NotebookOpsTest, CreatesPlainAndProtectedNotebooks) {
    TStoreResult r = CreateNotebook({QStringLiteral("Perso"), QString(), QString(), false, {}});
    ASSERT_TRUE(r.Ok) << r.Error.toStdString();
    const TNotebookRef perso = TNotebookRef::Named(QStringLiteral("Perso"));
    EXPECT_EQ(noteLines(perso), QStringList{"Chapitre 1;Note 1;.rtf"});
    EXPECT_EQ(TestHome::readFile(perso.Dir + "Chapitre 1/Note 1.rtf"), QByteArray()); // 0 bytes
    EXPECT_EQ(r.Focus, (TNoteKey{"Chapitre 1", "Note 1", ".rtf"}));

    r = CreateNotebook({"Secret", "Idées", "Première", true, "{\\rtf1 secret}"});
    ASSERT_TRUE(r.Ok);
    const TNotebookRef secret = TNotebookRef::Named("Secret");
    EXPECT_TRUE(secret.Protected());
    EXPECT_EQ(noteLines(secret), QStringList{"Idées;Première;.cry"});
    EXPECT_EQ(TestHome::readFile(secret.Dir + "Idées/Première.cry"), CryEncode("{\\rtf1 secret}"));

    TLuMemTable list = MakeNotebookTable();
    const TNotebookListLoad load = LoadNotebookList(list, "secret");
    EXPECT_EQ(load.Count, 2);
    const int row = list.RowOfRecid(load.FocusRecid);
    EXPECT_EQ(list.Values(row), (QStringList{secret.Dir, "Secret", "1", "Protégé"}));
    EXPECT_EQ(list.Value(FindNotebookRow(list, "perso"), LbProtLibField), QString());
    LoadNotebookList(list, QString(), "PERSO"); // the "move note" dialog leaves one out
    EXPECT_EQ(list.RecordCount(), 1);

    // An existing folder, even differing by case, is never overwritten.
    EXPECT_FALSE(CreateNotebook({"perso", "", "", false, {}}).Ok);
    EXPECT_FALSE(CreateNotebook({"../Dehors", "", "", false, {}}).Ok);
    EXPECT_FALSE(QDir(home.path("Dehors")).exists());
}

TEST_F(NotebookOpsTest, RenameMovesTheFolderAndTheSettingsThatNameIt) {
    makeNotebook("Perso", {"C;n;.rtf"});
    makeNotebook("Travail", {});
    setSetting("Base", "Perso");
    setSetting("DefNote", "C\\n.rtf");
    setSetting("DefBase", "perso");
    TNotebookResult r = RenameNotebook("Perso", "Loisirs", true);
    ASSERT_TRUE(r.Ok);
    EXPECT_EQ(r.Dir, NotebookFolder("Loisirs"));
    EXPECT_TRUE(exists(TNotebookRef::Named("Loisirs"), "C/n.rtf"));
    EXPECT_EQ(setting("Base"), QStringLiteral("Loisirs")); // open notebook: follows
    EXPECT_EQ(setting("DefNote"), QStringLiteral("C\\n.rtf"));
    EXPECT_TRUE(r.DefaultCleared);
    EXPECT_EQ(setting("DefBase"), QString());

    setSetting("Base", "Loisirs"); // not open: a Base naming it is forgotten
    r = RenameNotebook("Loisirs", "Jeux", false);
    EXPECT_TRUE(r.Ok);
    EXPECT_EQ(setting("Base"), QString());
    EXPECT_EQ(setting("DefNote"), QString());

    EXPECT_FALSE(RenameNotebook("Jeux", "travail", false).Ok); // exists but for case
    makeNotebook("User Manual", {});
    EXPECT_FALSE(RenameNotebook("User Manual", "Aide", false).Ok);
    // Reserved names: a notebook called so would pass for a whole-base backup.
    EXPECT_FALSE(RenameNotebook("Jeux", "base complête", false).Ok);
    EXPECT_FALSE(RenameNotebook("Jeux", "Ar.chivage", false).Ok);
    EXPECT_TRUE(QDir(NotebookFolder("Jeux")).exists());
}

TEST_F(NotebookOpsTest, RemoveArchivesOrDeletesAndChoosesTheNextNotebook) {
    makeNotebook("Alpha", {"C;n;.rtf"});
    makeNotebook("Beta", {"C;n;.rtf"});
    makeNotebook("Gamma", {"C;n;.rtf"});
    put(TNotebookRef::Named("Gamma"), "Bkp.Txt");
    makeNotebook("Delta", {"C;n;.rtf"});
    home.writeFile("Backups/b1.hzp", "Beta");
    home.writeFile("Backups/b2.hzp", "Alpha");
    home.writeFile("Backups/b3.hzp", "BETA");
    setSetting("DefBase", "Beta");

    QStringList archived;
    TRemoveNotebook req;
    req.Name = "Beta";
    req.Archive = true;
    req.CurrentNotebook = "Beta";
    req.Archiver = [&](const QString& dir, const QString& name) {
        archived << dir << name;
        return true;
    };
    req.CommentReader = [](const QString& path) {
        return QString::fromUtf8(TestHome::readFile(path));
    };
    TNotebookResult r = RemoveNotebook(req);
    ASSERT_TRUE(r.Ok) << r.Error.toStdString();
    EXPECT_EQ(archived, (QStringList{NotebookFolder("Beta"), "Beta"}));
    EXPECT_FALSE(QDir(NotebookFolder("Beta")).exists());
    EXPECT_TRUE(trashed().contains("Beta"));
    EXPECT_TRUE(trashed().contains("b1.hzp"));
    EXPECT_TRUE(trashed().contains("b3.hzp"));
    EXPECT_TRUE(QFile::exists(home.path("Backups/b2.hzp")));
    EXPECT_EQ(setting("DefBase"), QString());
    // In name order Delta followed Beta.
    EXPECT_EQ(r.NextNotebook, QStringLiteral("Delta"));

    struct Case {
        const char* name;
        const char* current;
        const char* next;
    } cases[] = {
        {"Delta", "Delta", "Alpha"}, // Gamma follows but is protected: first unprotected
        {"Alpha", "Gamma", "Gamma"}, // not the open one: the open one stays
        {"Gamma", "Gamma", ""},      // none left
    };
    for (const Case& c : cases) {
        TRemoveNotebook del;
        del.Name = c.name;
        del.CurrentNotebook = c.current;
        r = RemoveNotebook(del);
        EXPECT_TRUE(r.Ok) << c.name;
        EXPECT_EQ(r.NextNotebook, QString::fromUtf8(c.next)) << c.name;
    }

    makeNotebook("Seul", {});
    TRemoveNotebook noWriter;
    noWriter.Name = "Seul";
    noWriter.Archive = true;
    EXPECT_FALSE(RemoveNotebook(noWriter).Ok);
    EXPECT_TRUE(QDir(NotebookFolder("Seul")).exists());
}

TEST_F(NotebookOpsTest, AFailedArchiveRemovesNothing) {
    makeNotebook("Perso", {"C;n;.rtf"});
    home.writeFile("Backups/b1.hzp", "Perso");
    setSetting("DefBase", "Perso");
    TRemoveNotebook req;
    req.Name = "Perso";
    req.Archive = true;
    req.CurrentNotebook = "Perso";
    req.Archiver = [](const QString&, const QString&) { return false; };
    req.CommentReader = [](const QString& path) {
        return QString::fromUtf8(TestHome::readFile(path));
    };
    const TNotebookResult r = RemoveNotebook(req);
    EXPECT_FALSE(r.Ok);
    EXPECT_FALSE(r.Error.isEmpty());
    EXPECT_EQ(r.NextNotebook, QStringLiteral("Perso"));
    EXPECT_TRUE(QFile::exists(NotebookFolder("Perso") + "C/n.rtf"));
    EXPECT_TRUE(QFile::exists(home.path("Backups/b1.hzp")));
    EXPECT_EQ(setting("DefBase"), QStringLiteral("Perso"));
}

TEST_F(NotebookOpsTest, DefaultNotebookToggles) {
    makeNotebook("Perso", {});
    makeNotebook("Secret", {});
    put(TNotebookRef::Named("Secret"), "Bkp.Txt");
    EXPECT_EQ(ToggleDefaultNotebook("Perso"), QStringLiteral("Perso"));
    EXPECT_EQ(ToggleDefaultNotebook("Secret"), QStringLiteral("Perso")); // never protected
    EXPECT_EQ(ToggleDefaultNotebook("perso"), QString());
    EXPECT_EQ(setting("DefBase"), QString());
}
