#pragma once
// A note that could not be written when the run ends is not dropped: a copy goes to the
// rescue folder (RescueDir), in the form the note is kept in (a protected note stays
// encoded), and the next start tells the user where it is.
#include <QString>
#include <QStringList>

class QTextDocument;

// Writes Doc as "<chapter> - <note> (<date time>)<ext>" in RescueDir; the path written, empty
// when even that failed.
QString WriteRescueCopy(const QTextDocument& doc, const QString& noteFile, bool notebookProtected);
// The files waiting in RescueDir, by name.
QStringList RescueCopies();
