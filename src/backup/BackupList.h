#pragma once
// The archives offered for restore: the list of the backup folder, as the restore list
// shows it, and the check of an archive picked anywhere on disk.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The ".hzp" files of the backup folder (that folder only); empty when it is not available.
QStringList ListBackupFiles();

// One line of the restore list.
struct TBackupRow {
    QString Pat;    // the archive
    QString Nom;    // its name without extension
    QString Tip;    // its comment, or "Sauvegarde non valide" when it has none
    QDateTime Date; // the file's date
    bool Valid = false;
};

// The rows for these archives, newest first. The backups of an archived notebook are never
// offered: when the notebook also lives in Bases/ its stale archive goes to the trash (it is
// no longer archived), otherwise the backup itself goes to the trash; either way the row
// is dropped. Archivage/ is created when missing.
QList<TBackupRow> BuildBackupList(const QStringList& archives);

// The folder of the last archive picked on disk (section "Restauration", key "ProprioPat");
// the backup folder until one was picked.
QString PickedBackupFolder();
[[nodiscard]] bool SetPickedBackupFolder(const QString& folder);

// The check of an archive picked on disk.
enum class TPickedBackup {
    Ok,
    Missing,  // no existing file
    NotHzp,   // another extension
    NoComment // not written by the program (no comment)
};
TPickedBackup CheckPickedBackup(const QString& path);
// The message for a refused pick (empty for Ok).
QString PickedBackupMessage(TPickedBackup check, const QString& path);
