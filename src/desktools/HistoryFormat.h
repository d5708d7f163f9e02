#pragma once
// The binary form of a clipboard history (".his" files): a 32-bit little-endian count,
// then the texts from the oldest to the newest, each as a 32-bit little-endian byte length
// followed by its bytes (Windows-1252 when every character fits, otherwise UTF-8).
#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

// Texts given newest first, as the history holds them.
QByteArray EncodeHistory(const QStringList& newestFirst);
// False when the bytes do not hold the count's records completely; what is allocated never
// exceeds what the bytes hold. Extra bytes after the last record are ignored.
bool DecodeHistory(QByteArrayView bytes, QStringList& oldestFirst);
