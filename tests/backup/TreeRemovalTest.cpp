#include "TreeRemoval.h"
#include "BackupFixture.h"
#include "StagingCleanup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
class TreeRemovalTest : public BackupFixture {};

// Links inside the removed folder go, what they point to stays: removed at once, or as a
// staging folder by the background remover.
TEST_F(TreeRemovalTest, LinksAreRemovedNeverFollowed) {
    put("ailleurs/garde.txt", "intact");
    put("ailleurs/sous/garde.txt", "intact");
    const auto outside = tree(home.path("ailleurs"));
    for (const QString folder : {"cible", "Bases/.plumo-restauration-x1"}) {
        SCOPED_TRACE(folder.toStdString());
        const QString root = home.path(folder) + u'/';
        put(folder + "/a/b/c.txt", "c");
        put(folder + "/.cache", "cache");
        ASSERT_TRUE(QDir().mkpath(root + "vide/sous"));
        ASSERT_TRUE(QFile::link(home.path("ailleurs"), root + "a/lien-dossier"));
        ASSERT_TRUE(QFile::link(home.path("ailleurs/garde.txt"), root + "lien-fichier"));
        ASSERT_TRUE(QFile::link(home.path("nulle-part"), root + "a/b/pendant"));
        if (folder == "cible") {
            EXPECT_TRUE(RemoveTree(root));
        } else {
            RemoveFolderInBackground(root);
            ASSERT_TRUE(WaitForBackgroundRemovals(30000));
        }
        EXPECT_FALSE(QFileInfo::exists(root));
        EXPECT_EQ(tree(home.path("ailleurs")), outside);
    }
    // A link given as the folder is not followed, with or without a trailing slash.
    ASSERT_TRUE(QFile::link(home.path("ailleurs"), home.path("lien")));
    EXPECT_FALSE(RemoveTree(home.path("lien/")));
    EXPECT_FALSE(RemoveTree(home.path("lien")));
    EXPECT_TRUE(QFileInfo(home.path("lien")).isSymLink());
    EXPECT_EQ(tree(home.path("ailleurs")), outside);
}
} // namespace
