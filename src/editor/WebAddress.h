#pragma once
// Web addresses found in the text of a note, which the editor shows as links:
// "http://", "https://", "ftp://", "file://", "mailto:", "news:" ... and bare "www." names.
// Closing punctuation that ends a sentence is not part of the address, nor is a closing
// bracket without its opening one inside the address.
#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

struct TWebAddress {
    qsizetype Start = 0;
    qsizetype Length = 0;
    QString Target; // what opening it asks for ("www." names get "http://")
    bool operator==(const TWebAddress&) const = default;
};

QList<TWebAddress> FindWebAddresses(QStringView text);
// The address that holds the character at Index of Text.
std::optional<TWebAddress> WebAddressAt(QStringView text, qsizetype index);
