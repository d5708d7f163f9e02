#pragma once
// The bytes a Windows editor saves for Text in one of the Unicode forms: the byte-order
// mark first.
#include <QByteArray>
#include <QString>
#include <QStringEncoder>

inline QByteArray BomBytes(QStringConverter::Encoding encoding, const QString& text) {
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}
