#pragma once
// The search in notes: which note files of a notebook or of one chapter contain an
// expression, matched against the text the user sees in each note (not the rich-text
// source). Protected notes (".cry") and any other file are never searched.
#include "TextMatcher.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <functional>

struct TSearchHit {
    QString Path;    // full path of the note file
    QString Chapter; // name of the folder that holds it
    QString Note;    // file name without extension
};

// "Chapitre : <folder> Note : <name>", the line of the found list.
QString FoundLine(const TSearchHit& hit);
TSearchHit MakeSearchHit(const QString& path);

// The folder a search walks: the notebook folder, or the chapter folder inside it when
// Chapter is given. Empty when Chapter is not a plain folder name.
QString SearchFolder(const QString& notebookDir, const QString& chapter = QString());

struct TSearchProgress {
    // Called before each file with the number of files done and the total; returning
    // false stops the search there.
    std::function<bool(int done, int total)> Continue;
    // Called for each note found, in the order of the final list.
    std::function<void(const TSearchHit&)> OnFound;
};

struct TSearchResult {
    QList<TSearchHit> Hits;
    int FilesSearched = 0;
    bool Stopped = false; // Continue returned false
};

// The note files under Folder (sub-folders included) in walk order: each folder's own
// notes by name, then its sub-folders.
QStringList NoteFilesUnder(const QString& folder);

// Reads whole note files into one buffer that grows to the largest file, so a search over
// thousands of notes does not allocate per file. A file that cannot be read is empty.
class TNoteReader {
public:
    // Valid until the next call.
    QByteArrayView Read(const QString& path);

private:
    static constexpr qsizetype kFirstSize = 64 * 1024;
    QByteArray buffer_;
};

// Whether the text shown for a note file's content contains the expression.
bool NoteContentMatches(QByteArrayView rtf, const TTextMatcher& matcher);

TSearchResult SearchNotes(const QString& folder, const TTextMatcher& matcher,
                          const TSearchProgress& progress = {});
