/*
 * Checks how the image chooser picks its start folder, which image libraries it lists and which
 * files it counts as pictures. The start folder depends on the request in a TOpenImgio (StartDir
 * or StartFile), on the textures library folder, and on a subfolder remembered in the settings
 * under ChoixTexture/SousDos. The fixture gives each test its own TestHome, so folders and
 * settings written in one test do not reach the next.
 */
#include "OpenImgio.h"

#include "ProgramFolders.h"
#include "Settings.h"
#include "TestHome.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {
class OpenImgio : public ::testing::Test {
protected:
    TestHome home;
    // Creates the folder with its parents and returns it with a trailing '/', the form the
    // functions under test return, so EXPECT_EQ can compare exact strings.
    QString dir(const QString& relative) {
        QDir().mkpath(home.path(relative));
        return home.path(relative) + u'/';
    }
};
} // namespace

TEST_F(OpenImgio, TheChooserOpensWhereTheRequestAndTheTexturesMemorySay) {
    const QString textures = dir(QStringLiteral("Images/Textures"));
    const QString other = dir(QStringLiteral("Photos"));
    TOpenImgio io;
    io.StartDir = other;
    // A StartDir outside the textures library is returned unchanged.
    EXPECT_EQ(ImageStartFolder(io, textures), other);
    // The textures library itself: its first subfolder, by name without regard to case.
    io.StartDir = textures;
    EXPECT_EQ(ImageStartFolder(io, textures), textures);
    const QString bois = dir(QStringLiteral("Images/Textures/bois"));
    const QString marbre = dir(QStringLiteral("Images/Textures/Marbre"));
    // In plain character codes 'M' (0x4D) comes before 'b' (0x62), so Marbre would win; bois is
    // picked only because the order ignores case.
    EXPECT_EQ(ImageStartFolder(io, textures), bois);
    // A picture chosen in a subfolder makes it the one opened next time; one chosen outside
    // the library changes nothing.
    ASSERT_TRUE(RememberTextureFolder(marbre + QStringLiteral("dalle.png"), textures));
    ASSERT_TRUE(RememberTextureFolder(other + QStringLiteral("chat.png"), textures));
    EXPECT_EQ(ImageStartFolder(io, textures), marbre);
    // The remembered folder is stored as a full path with its trailing '/'.
    EXPECT_EQ(IniReadString(QStringLiteral("ChoixTexture"), QStringLiteral("SousDos")), marbre);
    // A remembered folder that is gone falls back to the first one.
    ASSERT_TRUE(QDir(marbre).removeRecursively());
    EXPECT_EQ(ImageStartFolder(io, textures), bois);
    // A start file opens its folder; without any usable start, pictures or program folder.
    io.StartFile = other + QStringLiteral("absente.png");
    // The start file itself does not exist; its folder is enough.
    EXPECT_EQ(ImageStartFolder(io, textures), other);
    // Resetting drops the StartFile set above, so only the StartDir of a folder that was never
    // created is left.
    io = TOpenImgio();
    io.StartDir = home.path(QStringLiteral("Nulle part"));
    const QString pictures = SpecialFolder(TSpecialFolder::Pictures);
    const QString fallback = ImageStartFolder(io, textures);
    // The test accepts either fallback; comparing QDir objects rather than strings lets a trailing
    // '/' differ.
    EXPECT_TRUE(fallback == ProgramDir() || QDir(fallback) == QDir(pictures))
        << fallback.toStdString();
}

TEST_F(OpenImgio, LibrariesAreListedWhenTheirFolderExistsInTheirOrder) {
    TImageFolders f;
    f.Images = dir(QStringLiteral("Images"));
    f.Textures = dir(QStringLiteral("Images/Textures"));
    // This folder is never created, so its library must be left out of the list, which leaves four
    // captions.
    f.ClipArts = home.path(QStringLiteral("Images/ClipArts/")); // missing
    f.ScreenCaptures = dir(QStringLiteral("Images/ScreenCaptures"));
    f.Masks = dir(QStringLiteral("Images/Masks"));
    const QList<TImageLibrary> list = ImageLibraries(f);
    QStringList captions;
    for (const TImageLibrary& l : list)
        captions << l.Caption;
    EXPECT_EQ(captions.join(u'|'),
              QStringLiteral("Images du programme|Bibliothèque des textures|Captures "
                             "d'écran|Bibliothèque des masques"));
    // LibraryOf gives the position in the filtered list: Masks is 3, not 4, because ClipArts was
    // dropped.
    EXPECT_EQ(LibraryOf(list, f.Masks), 3);
    EXPECT_EQ(LibraryOf(list, dir(QStringLiteral("Images/Textures/bois"))), 1);
    // A folder inside no library also yields 0, the same value as the first library.
    EXPECT_EQ(LibraryOf(list, dir(QStringLiteral("Photos"))), 0);
    // Given the textures root, the result is its first subfolder, the bois folder created just
    // above.
    EXPECT_EQ(LibraryFolder(list[1], f.Textures), f.Textures + QStringLiteral("bois/"));
    // A folder that belongs to another library is ignored, and the masks library's own folder
    // comes back.
    EXPECT_EQ(LibraryFolder(list[3], f.Textures), f.Masks);
}

TEST_F(OpenImgio, PictureFilesAreThoseTheReaderKnowsInNameOrder) {
    // The uppercase extension JPG must still count; notes.txt and the name without an extension
    // must not.
    for (const char* name : {"img10.png", "img9.JPG", "Alpha.bmp", "notes.txt", "sans"})
        home.writeFile(QStringLiteral("P/") + QLatin1String(name), "x");
    // A folder whose name ends in .png must not be taken for a picture.
    dir(QStringLiteral("P/sous.png"));
    QStringList names;
    for (const QString& file : PictureFiles(home.path(QStringLiteral("P"))))
        names << QFileInfo(file).fileName();
    // Names are compared character by character, not by number, so img10 comes before img9.
    EXPECT_EQ(names.join(u' '), QStringLiteral("Alpha.bmp img10.png img9.JPG"));
}
