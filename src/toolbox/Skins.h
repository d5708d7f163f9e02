#pragma once
// Skin files: Qt style sheets with the ".skn" extension in the skins folder. Reading one
// checks that it is a well-formed sheet, so that a damaged file leaves the look as it is
// instead of half-applying.
#include <QString>
#include <QStringList>

enum class TSkinError {
    None,
    Missing,    // no such file
    Unreadable, // the file cannot be read
    Invalid,    // not a style sheet (unbalanced blocks, a malformed declaration, no rule)
};

// The skin files of Dir ("*.skn", any case), full paths sorted by name without regard to
// case; an empty list for a missing folder.
QStringList ListSkins(const QString& dir);

// Reads Path into Sheet; Sheet is left unchanged unless the result is None.
TSkinError ReadSkin(const QString& path, QString& sheet);

// True when Sheet is a sequence of "selectors { name: value; ... }" rules (comments
// allowed), with at least one rule.
bool SkinSheetParses(const QString& sheet);

// The French message telling that the skin Path cannot be used for Error (not None), and
// that the built-in look stays.
QString SkinErrorMessage(const QString& path, TSkinError error);

// The default skin of a skins folder: "Aqua.skn".
QString DefaultSkinFile(const QString& skinsDir);

// The skin stored in the settings ("SkinFile" of "Application"), else the default one;
// Stored tells whether the settings named it.
QString StoredSkinFile(const QString& skinsDir, bool* stored = nullptr);
// Stores Path as the skin in use; false when the settings could not be written.
[[nodiscard]] bool StoreSkinFile(const QString& path);
