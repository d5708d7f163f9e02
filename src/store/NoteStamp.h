#pragma once
// What the window knows of a file it read: the shown note and the order file. Another
// program (plumo-cli, a sync client, another editor) may change either while the window
// holds it; before writing back, the window compares the file with what it read so that it
// never writes over a change it has not seen.
#include <QByteArray>
#include <QDateTime>
#include <QString>

struct TFileStamp {
    bool Exists = false;
    qint64 Size = -1;
    QDateTime Modified;
    QByteArray Hash; // of the content; for a note, of its clear rich text in either form
};

// The stamp of a file as it is now (Hash of its bytes); not Exists when it cannot be read.
TFileStamp ReadFileStamp(const QString& file);
// The stamp of a note file: Hash of its clear rich text (a .cry is decoded), so that the same
// note in its other form has the same hash.
TFileStamp ReadNoteStamp(const QString& file);
// File still holds what Stamp recorded: a different size is a change; with the same size
// (a rewrite within the clock's step keeps size and time) the hashes decide, so a file
// rewritten with the same bytes counts as unchanged. Note: hash as ReadNoteStamp does, and
// always compare the hashes, since the same note in its other form has another size.
bool FileUnchanged(const TFileStamp& stamp, const QString& file, bool note = false);

enum class TNoteOnDisk {
    Same,      // the file is the one read
    OtherForm, // gone, but its other form (.rtf <-> .cry) holds the same note: write there
    Changed,   // rewritten by someone else
    Missing    // gone, and no other form with the same content
};
struct TNoteCheck {
    TNoteOnDisk State = TNoteOnDisk::Missing;
    QString Path; // where the note is now (the other form's path for OtherForm)
};
// Where the note read from Path as Loaded stands now.
TNoteCheck CheckNoteOnDisk(const TFileStamp& loaded, const QString& path);

// The note read from Path as Loaded, now in another chapter folder of NotebookDir (a
// chapter renamed or moved by another program) under the same name, in either form: its
// path; empty when no folder holds it with the same content.
QString FindMovedNote(const QString& notebookDir, const QString& path, const TFileStamp& loaded);
