#pragma once
// The text of a whole file. Notepad and other Windows tools save "Unicode" text as UTF-16
// (or UTF-32) led by a byte-order mark; such a file is read in the encoding its mark names,
// the mark left out. Any other file follows the program's 8-bit rule (DecodeTextBytes:
// UTF-8 when valid, a UTF-8 mark skipped, else Windows-1252).
//
// Only whole files are read this way: the program never writes a file that starts with
// such a mark, whereas a short text of its own (a clipboard entry) might begin with the
// Windows-1252 bytes of "ÿþ".
#include <QByteArrayView>
#include <QString>

QString DecodeTextFileBytes(QByteArrayView bytes);
