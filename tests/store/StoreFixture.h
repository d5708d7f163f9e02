#pragma once
// A base in a temporary program folder, with helpers to lay out notebooks from order lines.
#include "OrderFile.h"
#include "StoreOperation.h"
#include "TestHome.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

// Readable failures.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '[' << l.join(QStringLiteral(" | ")).toStdString() << ']';
}

class StoreFixture : public ::testing::Test {
protected:
    TestHome home;

    // Bases/<name>/ with one note file per line ("chapter;note;.ext"; the file holds the
    // line itself) and, with WriteOrder, the order file: the header and these lines.
    TNotebookRef makeNotebook(const QString& name, const QStringList& lines,
                              bool writeOrder = true);
    // Writes a file below the notebook folder ("Chap/Note.rtf").
    QString put(const TNotebookRef& nb, const QString& relative,
                const QByteArray& content = QByteArray());
    // The order file's lines after the header.
    static QStringList noteLines(const TNotebookRef& nb);
    static bool exists(const TNotebookRef& nb, const QString& relative);
    static void setDate(const QString& path, const QDateTime& when);
    // Files of the user's trash (their names).
    QStringList trashed() const;
};
