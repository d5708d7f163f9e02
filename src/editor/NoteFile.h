#pragma once
// Note files on disk and the QTextDocument the editor shows. A note is a rich-text file
// (.rtf) or a protected file (.cry: the same rich text in Base64); the extension is compared
// without regard to case, so "Note.CRY" is protected too.
//
//     ReadNoteFile(*Chp_Work->document(), file);                   // by extension
//     ProtectedWriter(*Chp_Work->document(), cryFile);
//     if (WriteNoteFile(*Chp_Rtf->document(), CurrentNoteFile, NotebookProtected))
//         Chp_Rtf->document()->setModified(false);                 // else the next save retries
//     WriteRtfNote(*Chp_Rtf->document(), chosenFile);              // export: always clear RTF
//
// The shown editor reads faster with TNoteEditor::ReadNote (NoteEditor.h), which uses these.
//
// Writes go through a temporary file renamed over the old one: a failed write (a file
// marked read-only, a read-only folder, a full disk) leaves the old file as it was and
// returns false. A protected note is encoded in memory, so its clear text never reaches the
// disk. Reading never fails on content: an empty file gives an empty note and a file that
// is not RTF is read as plain text.
#include <QString>

class QTextDocument;

// The extension, lower-cased, is ".cry".
bool IsProtectedNote(const QString& file);

// Replace the content of Doc with the note (left unmodified, no undo step). False when the
// file cannot be read: Doc is then left as it was and Error, when given, says why in French.
bool ReadNoteFile(QTextDocument& doc, const QString& file,
                  QString* error = nullptr);                   // the form its name says
bool ProtectedReader(QTextDocument& doc, const QString& file); // the .cry form
// A note whose bytes are in the other form than its name says (clear RTF under a .cry
// name, Base64 RTF under an .rtf name) is still read from what it holds.

// Write Doc as the note File; false on failure, the old file then unchanged.
[[nodiscard]] bool WriteRtfNote(const QTextDocument& doc, const QString& file);    // clear RTF
[[nodiscard]] bool ProtectedWriter(const QTextDocument& doc, const QString& file); // .cry form
// The form the note is kept in: protected for a .cry name or in a protected notebook.
[[nodiscard]] bool WriteNoteFile(const QTextDocument& doc, const QString& file,
                                 bool notebookProtected);

// The file exists and is marked read-only (its owner may not write it). Such a note is
// never replaced, whoever runs the program.
bool IsReadOnlyFile(const QString& file);
