#pragma once
// The program's one rule for text files: read UTF-8 when the bytes are valid UTF-8
// (a BOM is skipped), otherwise Windows-1252; write Windows-1252 when every character
// fits, otherwise UTF-8. Files written by older Windows installations keep working and
// any name a user can type survives. Whole files read with ReadTextFile may also be UTF-16
// or UTF-32 led by a byte-order mark (TextFileDecode.h).
#include "AtomicFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

// Windows-1252 <-> Unicode. Bytes without a character in the code page map to the
// control character of the same value, as Windows does.
QString DecodeWindows1252(QByteArrayView bytes);
char16_t Windows1252ToUnicode(unsigned char byte);
// The Windows-1252 byte of a character, or -1 when the code page has none.
int UnicodeToWindows1252(char32_t ch);
bool FitsWindows1252(QStringView text);
// Characters outside the code page become Fallback.
QByteArray EncodeWindows1252(QStringView text, char fallback = '?');

QString DecodeTextBytes(QByteArrayView bytes);
QByteArray EncodeTextBytes(QStringView text);

// Whole-file helpers. Reading a missing or unreadable file fails; writing replaces the file
// whole or not at all (AtomicFile.h), so a failed write leaves the old file intact.
bool ReadTextFile(const QString& path, QString& text);
[[nodiscard]] bool WriteTextFile(const QString& path, const QString& text);

// Line helpers: lines split at CR LF, LF or a lone CR; a final line break gives no extra
// empty line. Writing ends every line with LineEnd.
QStringList SplitLines(const QString& text);
bool ReadTextLines(const QString& path, QStringList& lines);
[[nodiscard]] bool WriteTextLines(const QString& path, const QStringList& lines,
                                  QStringView lineEnd = u"\r\n");
// The bytes WriteTextLines writes.
QByteArray TextLinesBytes(const QStringList& lines, QStringView lineEnd = u"\r\n");
