// plumo-pack ARCHIVE FOLDER COMMENT: writes every file below FOLDER into ARCHIVE the way
// the program writes a notebook backup. The build packs the user manual with it.
#include "ArchiveWalk.h"
#include "Backup_Texts.h"
#include "ZipArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: plumo-pack ARCHIVE FOLDER COMMENT\n");
        return 2;
    }
    const QString archive = args[1];
    const QString folder = args[2];
    if (!QFileInfo(folder).isDir()) {
        std::fprintf(stderr, "plumo-pack: %s\n",
                     qPrintable(QString::fromUtf16(BackupTexts::FolderNotFound) + folder));
        return 1;
    }
    QDir().mkpath(QFileInfo(archive).absolutePath());
    const TZipResult r = WriteArchive(archive, folder, FilesToArchive(folder), args[3]);
    if (!r.Ok()) {
        std::fprintf(stderr, "plumo-pack: %s\n", qPrintable(r.Error));
        return 1;
    }
    return 0;
}
