#include "ClipHistoryLibrary.h"

#include "FileUtils.h"
#include "ProgramFolders.h"
#include "TextUtils.h"

namespace {
const QString kExtension = QStringLiteral(".his");
}

QString HistoryFileName(const QString& name) {
    return DatasDir() + name + kExtension;
}

QStringList HistoryNames() {
    return ListFilesAs(TListMode::NameNoExt, DatasDir(), u'*' + kExtension);
}

QString CleanHistoryName(const QString& typed) {
    return TrimLu(StripChars(typed, ForbiddenNameChars() + u'.'));
}

bool HistoryNameAvailable(const QString& name) {
    const QString trimmed = TrimLu(name);
    // Compared without regard to case, so the library also works on such file systems.
    return !trimmed.isEmpty() && !HistoryNames().contains(trimmed, Qt::CaseInsensitive);
}
