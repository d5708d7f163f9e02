#pragma once
// A program folder in a temporary home, with helpers to lay out files, compare folder
// trees and build archives entry by entry (including hostile ones) straight with libzip.
#include "TestHome.h"
#include "Tmpfs.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '[' << l.join(QStringLiteral(" | ")).toStdString() << ']';
}

// Collects the warnings Qt reports for as long as it lives.
class TWarningCatcher {
public:
    TWarningCatcher();
    ~TWarningCatcher();
    TWarningCatcher(const TWarningCatcher&) = delete;
    TWarningCatcher& operator=(const TWarningCatcher&) = delete;
    QStringList Caught() const;

private:
    QtMessageHandler previous_;
};

// One entry of a hand-made archive. Name is stored as these exact bytes.
struct TRawEntry {
    QByteArray Name;
    QByteArray Content;
    bool SymLink = false; // stored with the Unix mode of a symbolic link
};

class BackupFixture : public ::testing::Test {
protected:
    TestHome home;

    // Writes a file below the program folder; returns its full path.
    QString put(const QString& relative, const QByteArray& content = QByteArray()) const;
    // A notebook Bases/<name>/ with its order file and one file per note "Chapter/Note.rtf"
    // (the note's content is its own path).
    QString makeNotebook(const QString& name, const QStringList& notes) const;
    // Every file below Dir: relative path -> content.
    static QMap<QString, QByteArray> tree(const QString& dir);
    static void setDate(const QString& path, const QDateTime& when);
    // Names in the user's trash.
    QStringList trashed() const;
    // Writes an archive with these entries and comment (comment bytes stored as given).
    static bool writeRawZip(const QString& path, const QList<TRawEntry>& entries,
                            const QByteArray& comment = QByteArray());
    // Rewrites the uncompressed size that every entry header of the archive declares.
    static bool setDeclaredSize(const QString& path, quint32 size);
};
