#include "OpenImgio.h"

#include "PathUtils.h"
#include "ProgramFolders.h"
#include "Settings.h"
#include "Toolbox_Texts.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace T = ToolboxTexts;

namespace {
const QString TextureSection = QStringLiteral("ChoixTexture");
const QString TextureKey = QStringLiteral("SousDos");

QString Folder(const QString& path) {
    QString f = QDir::cleanPath(QDir::fromNativeSeparators(path));
    return f.endsWith(u'/') ? f : f + u'/';
}

bool FolderExists(const QString& folder) {
    return !folder.trimmed().isEmpty() && QFileInfo(folder).isDir();
}

QString FirstSubfolder(const QString& folder) {
    const QStringList subs =
        QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    return subs.isEmpty() ? QString() : Folder(QDir(folder).filePath(subs.first()));
}
} // namespace

QList<TImageLibrary> ImageLibraries(const TImageFolders& f) {
    QList<TImageLibrary> list{{QString::fromUtf16(T::LibraryProgram), QString()}};
    const std::pair<const char16_t*, QString> libraries[] = {
        {T::LibraryTextures, f.Textures},    {T::LibraryClipArts, f.ClipArts},
        {T::LibrarySearch, f.SearchResults}, {T::LibraryCaptures, f.ScreenCaptures},
        {T::LibrarySlides, f.Slides},        {T::LibraryFrames, f.Frames},
        {T::LibraryMasks, f.Masks},
    };
    for (const auto& [caption, folder] : libraries)
        if (FolderExists(folder)) list.append({QString::fromUtf16(caption), Folder(folder)});
    return list;
}

int LibraryOf(const QList<TImageLibrary>& libraries, const QString& folder) {
    int best = 0;
    for (int i = 1; i < libraries.size(); ++i)
        if (IsInsideDir(libraries[i].Folder, Folder(folder)) &&
            (best == 0 || libraries[i].Folder.size() > libraries[best].Folder.size()))
            best = i;
    return best;
}

QString LibraryFolder(const TImageLibrary& library, const QString& texturesDir) {
    if (library.Folder.isEmpty() || Folder(library.Folder) != Folder(texturesDir))
        return library.Folder;
    const QString first = FirstSubfolder(library.Folder);
    return first.isEmpty() ? library.Folder : first;
}

QString ImageStartFolder(const TOpenImgio& io, const QString& texturesDir) {
    if (!io.StartFile.isEmpty()) {
        const QString dir = QFileInfo(io.StartFile).absolutePath();
        if (FolderExists(dir)) return Folder(dir);
    }
    if (FolderExists(io.StartDir)) {
        if (!texturesDir.isEmpty() && Folder(io.StartDir) == Folder(texturesDir)) {
            const QString kept = IniReadString(TextureSection, TextureKey);
            if (FolderExists(kept) && IsInsideDir(Folder(texturesDir), Folder(kept)))
                return Folder(kept);
            const QString first = FirstSubfolder(texturesDir);
            return first.isEmpty() ? Folder(texturesDir) : first;
        }
        return Folder(io.StartDir);
    }
    const QString pictures = SpecialFolder(TSpecialFolder::Pictures);
    return FolderExists(pictures) ? Folder(pictures) : ProgramDir();
}

bool RememberTextureFolder(const QString& resultFile, const QString& texturesDir) {
    if (resultFile.isEmpty() || texturesDir.isEmpty()) return true;
    const QString dir = Folder(QFileInfo(resultFile).absolutePath());
    if (!IsInsideDir(Folder(texturesDir), dir)) return true;
    return IniWriteString(TextureSection, TextureKey, dir);
}

QStringList PictureNameFilters() {
    QStringList filters;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        filters << QStringLiteral("*.") + QString::fromLatin1(format);
    return filters;
}

QStringList PictureFiles(const QString& folder) {
    QDir dir(folder);
    dir.setNameFilters(PictureNameFilters());
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    QStringList files;
    for (const QString& name : dir.entryList())
        files << dir.filePath(name);
    return files;
}
