#pragma once
// Bringing the content of one document into another (a text file read into the hidden
// editor, then put into the shown note):
//
//     QTextCursor end(Chp_Rtf->document());
//     end.movePosition(QTextCursor::End);
//     InsertDocument(end, *Chp_Work->document());   // "Ajouter"
class QTextCursor;
class QTextDocument;

// The whole of Source replaces the cursor's selection (or goes in at its place) with its
// formatting and its pictures, as one undoable change; the cursor ends after it.
void InsertDocument(QTextCursor& cursor, const QTextDocument& source);

// The whole content of Target becomes that of Source, as one undoable change.
void ReplaceDocument(QTextDocument& target, const QTextDocument& source);
