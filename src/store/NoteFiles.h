#pragma once
// Placing note files: free names, moves that re-encode for a protected notebook, new note
// content, and the clean-up of chapter folders left empty.
#include <QByteArray>
#include <QString>

// A free path for the note Stem + Ext in ChapterDir. No file of the folder may carry that
// name with either note extension, so a copy never creates an .rtf/.cry pair of one note
// (the synchronisation would keep only one of them); names compared without regard to case.
// Copies are named like the toolbox names them: " - Copie", " - Copie (2)", ...
QString FreeNotePath(const QString& chapterDir, const QString& stem, const QString& ext);

// Moves a note file into DestChapterDir under a free name for Stem (its own name when
// Stem is empty). With ToCry an .rtf note is written there as .cry (encoded from its bytes)
// and the original deleted afterwards. Returns the new path; empty when nothing moved.
QString PlaceNoteFile(const QString& source, const QString& destChapterDir,
                      const QString& stem = QString(), bool toCry = false);

// Writes a new note file: Content is the note's rich text (empty gives a 0-byte file),
// encoded when the path ends with ".cry". Never replaces an existing file.
[[nodiscard]] bool WriteNewNote(const QString& path, const QByteArray& content);

// Deletes Dir for good when it holds no entry; true when it was removed.
bool RemoveDirIfEmpty(const QString& dir);
