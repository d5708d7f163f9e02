/*
 * Writes a note into the rescue folder under a name built from its folder, its name and the
 * current time. The note is written encoded or as RTF, as it is kept, and the function returns the
 * path. RescueCopies lists the folder's files.
 */
#include "NoteRescue.h"

#include "NoteFile.h"
#include "PathUtils.h"
#include "ProgramFolders.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

QString WriteRescueCopy(const QTextDocument& doc, const QString& noteFile, bool notebookProtected) {
    const QString dir = RescueDir();
    // An empty path tells the caller that the folder could not be created.
    if (!QDir().mkpath(dir)) return QString();
    // A copy is written encoded with .cry when either the notebook or the note itself is
    // protected.
    const bool cry = notebookProtected || IsProtectedNote(noteFile);
    const QString stem =
        LastDirName(noteFile) + QStringLiteral(" - ") + ExtractNameNoExt(noteFile) +
        QStringLiteral(" (") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HHmmss")) + u')';
    const QString ext = cry ? QStringLiteral(".cry") : QStringLiteral(".rtf");
    QString path = dir + stem + ext;
    // A second copy within the same second gets "-2", then "-3" and so on, before the extension.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir + stem + u'-' + QString::number(n) + ext;
    const bool written = cry ? ProtectedWriter(doc, path) : WriteRtfNote(doc, path);
    return written ? path : QString();
}

QStringList RescueCopies() {
    return QDir(RescueDir()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}
