#pragma once
// The order file `Bks.txt` of a notebook: the header "Book;Page;Ext", then one line
// "chapter;note;.ext" per note, in note order; CR LF line ends; text encoded by the
// program's text-file rule. Lines are used as plain text by the operations that move
// notes around, and loaded as a table by LoadChapterTable().
#include <QString>
#include <QStringList>

inline const QString OrderHeader = QStringLiteral("Book;Page;Ext");

// Reads the order file into Lines; a missing or unreadable file gives false and no lines.
bool ReadOrderLines(const QString& orderFile, QStringList& lines);
// Reads the order file; when it is missing or holds nothing, the lines are just the header.
QStringList ReadOrderLinesOrHeader(const QString& orderFile);
// Writes the lines (atomically, CR LF). False when the write fails, and without writing when
// the existing file cannot be read (the lines cannot have come from it); the old file stays.
[[nodiscard]] bool WriteOrderLines(const QString& orderFile, const QStringList& lines);
// The same, without writing when the file already holds exactly what would be written.
[[nodiscard]] bool UpdateOrderLines(const QString& orderFile, const QStringList& lines);

// ".cry" for ".rtf" and the reverse (without regard to case); empty for anything else.
QString OtherNoteExt(const QString& ext);

// "chapter;note;.ext"
QString OrderLine(const QString& chapter, const QString& page, const QString& ext);

// The note file an order line names: the first ';' becomes a folder separator, the other
// ';' are removed, the notebook folder goes in front ("Chapitre 1;Note 1;.rtf" names
// "Chapitre 1/Note 1.rtf"). Empty when the line has no ';' or names anything but a file
// directly inside a chapter folder of the notebook (see IsSafeStoreName).
QString OrderLineToPath(const QString& notebookDir, const QString& line);
// True when the line begins with Chapter followed by ';' (exact comparison).
bool LineIsInChapter(const QString& line, const QString& chapter);
// The line with its chapter (the text before the first ';') replaced.
QString LineWithChapter(const QString& line, const QString& chapter);
// Index of Line in Lines after the header: the exact line first, else one equal without
// regard to case; -1 when none.
int FindOrderLine(const QStringList& lines, const QString& line);

// The order line of a note file: its folder's name (the chapter), its name without
// extension, its lower-case extension with the dot.
QString NoteFileOrderLine(const QString& filePath);
