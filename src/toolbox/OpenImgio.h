#pragma once
// What the image chooser is asked and where it opens: the request record, the predefined
// picture libraries, the folder to show first and the remembered textures subfolder.
// Folders are absolute, with '/' separators and a trailing '/'.
#include <QList>
#include <QString>
#include <QStringList>

// The caller fills StartDir (or StartFile, a picture to preselect) and reads ResultFile,
// the full path of the chosen picture.
struct TOpenImgio {
    QString StartDir;
    QString StartFile;
    QString ResultFile;
};

// The folders of the libraries, as the toolbox names them.
struct TImageFolders {
    QString Images, Textures, ClipArts, SearchResults, ScreenCaptures, Slides, Frames, Masks;
};

struct TImageLibrary {
    QString Caption;
    QString Folder; // empty for the first entry, "Images du programme"
};

// "Images du programme", then every library whose folder exists, in their fixed order.
QList<TImageLibrary> ImageLibraries(const TImageFolders& folders);
// The entry of the list that Folder lies in (the deepest); 0 when none.
int LibraryOf(const QList<TImageLibrary>& libraries, const QString& folder);
// The folder a library opens: the textures library its first subfolder when it has one.
QString LibraryFolder(const TImageLibrary& library, const QString& texturesDir);

// Where the chooser opens: StartFile's folder when it exists; else StartDir when it exists
// (for the textures library itself: the remembered subfolder, or its first subfolder, or
// itself); else the user's pictures folder; else the program folder.
QString ImageStartFolder(const TOpenImgio& io, const QString& texturesDir);
// After a picture was chosen inside the textures library: its folder becomes the remembered
// subfolder. False when the settings could not be written.
[[nodiscard]] bool RememberTextureFolder(const QString& resultFile, const QString& texturesDir);

// The pictures of Folder that the image reader knows by their extension, sorted by name
// without regard to case.
QStringList PictureFiles(const QString& folder);
// The name filters of those extensions ("*.png", "*.jpg", ...).
QStringList PictureNameFilters();
