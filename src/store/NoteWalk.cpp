#include "NoteWalk.h"

#include "FileUtils.h"
#include "StoreLayout.h"

bool IsNoteFileName(const QString& name) {
    return name.endsWith(RtfExt, Qt::CaseInsensitive) || name.endsWith(CryExt, Qt::CaseInsensitive);
}

TNoteFiles WalkNoteFiles(const QString& notebookDir, qsizetype expected) {
    TNoteFiles files;
    files.Plain.reserve(expected);
    WalkFiles(notebookDir, [&](const QString& relative, bool isLink) {
        if (!IsNoteFileName(relative)) return;
        if (isLink)
            files.Links.append(relative);
        else
            files.Plain.insert(relative);
        if (relative.endsWith(CryExt, Qt::CaseInsensitive)) files.Cry.append(relative);
    });
    return files;
}
