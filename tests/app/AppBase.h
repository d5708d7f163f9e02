#pragma once
// A small base in a test's program folder: notebooks of rich-text notes written the way the
// program writes them, and the settings the main window reads at start-up.
#include "TestHome.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

struct TNoteSpec {
    QString Chapter;
    QString Page;
    QString Text;                         // the note's text
    QString Ext = QStringLiteral(".rtf"); // ".cry" (any case) is written protected
};

// The RTF of a one-paragraph note.
QByteArray NoteRtf(const QString& text);

// Bases/<name>/ with its notes and, unless told otherwise, its order file listing them in
// this order. Protected: the marker Bkp.Txt is written too. Returns the notebook folder.
QString MakeNotebook(const TestHome& home, const QString& name, const QList<TNoteSpec>& notes,
                     bool isProtected = false, bool writeOrder = true);
// The note file of a notebook ("Chapter/Page.ext").
QString NotePath(const TestHome& home, const QString& notebook, const TNoteSpec& note);
// The text a note file holds, decoded when protected.
QString NoteFileText(const QString& path);
// The order file's lines after the header.
QStringList OrderLines(const TestHome& home, const QString& notebook);

// The manual package built beside the program, copied into the program folder.
bool InstallManualPackage(const TestHome& home);
// Settings the window reads.
void SetStartSettings(const QString& base, const QString& defBase = QString(),
                      const QString& defNote = QString());
// Defines the program password.
void DefinePassword(const QString& password);
