#pragma once
// The note files (.rtf/.cry, extension in any case) below a notebook folder as one walk of
// its folders found them, so that the change test and the synchronisation that follows it
// share the walk.
#include <QSet>
#include <QString>
#include <QStringList>

struct TNoteFiles {
    QSet<QString> Plain; // relative to the notebook folder ('/' separators); not links
    QStringList Links;   // the same for symbolic links (which may name no file)
    QStringList Cry;     // the .cry files of both, extension in any case
};

bool IsNoteFileName(const QString& name);
// Walks the folders below NotebookDir as WalkFiles does; Expected, the number of plain files
// likely found, spares the set's growth.
TNoteFiles WalkNoteFiles(const QString& notebookDir, qsizetype expected = 0);
