#pragma once
// The settings file: an INI file named after the executable (ProgramName() + ".Ini" in the
// program folder). Every call opens the file, reads or writes one key and closes it, so the
// file on disk is always current. Sections and keys match without regard to case; the file
// keeps every other section, key, comment and their order; writes replace the file
// atomically and use the program's text-file encoding rule (Windows-1252 files from older
// installations read correctly). Booleans are stored "1"/"0", integers in decimal.
#include <QString>

// Keys of the section `Application` that several parts of the program read and write.
namespace AppKeys {
inline const QString Application = QStringLiteral("Application");
inline const QString Base = QStringLiteral("Base");       // notebook open when the program ended
inline const QString DefBase = QStringLiteral("DefBase"); // default notebook
inline const QString DefNote = QStringLiteral("DefNote"); // "chapter\note.ext" to show at start
} // namespace AppKeys

QString IniFileName();
// Chooses the settings file; a blank name goes back to the default.
void SetIniFileName(const QString& name);

// A missing key, section or file (or an unreadable file) gives the default.
QString IniReadString(const QString& section, const QString& key,
                      const QString& defaultValue = QString());
// Any non-zero integer reads true; a value that is no integer gives the default.
bool IniReadBool(const QString& section, const QString& key, bool defaultValue);
int IniReadInt(const QString& section, const QString& key, int defaultValue);

// False when the file cannot be written, or when the section, key or value holds a line
// break (the key also not "=", the section not "]"); the file is then left as it was.
[[nodiscard]] bool IniWriteString(const QString& section, const QString& key, const QString& value);
[[nodiscard]] bool IniWriteBool(const QString& section, const QString& key, bool value);
[[nodiscard]] bool IniWriteInt(const QString& section, const QString& key, int value);

// The same operations on another INI file.
QString IniFileReadString(const QString& fileName, const QString& section, const QString& key,
                          const QString& defaultValue = QString());
[[nodiscard]] bool IniFileWriteString(const QString& fileName, const QString& section,
                                      const QString& key, const QString& value);
