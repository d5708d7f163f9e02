#pragma once
// Typing that cannot go back to its note because another program changed the note file
// meanwhile is kept as a new note beside it, so that neither text is lost.
#include "StoreOperation.h"

#include <QByteArray>
#include <QDateTime>

// "<note> (conflit AAAA-MM-JJ HHhMM)"
QString ConflictNoteName(const QString& note, const QDateTime& when);

// Writes Content (the typing's rich text) as a new note of Original's chapter named by
// ConflictNoteName (a copy name when taken), in protected form when Original is ".cry" or
// the notebook is protected, and lists it just after Original's line (at the end when
// Original has none). The chapter folder is made again when it went away. Focus: the new
// note.
TStoreResult AddConflictNote(const TNotebookRef& notebook, const TNoteKey& original,
                             const QByteArray& content, const QDateTime& when);
