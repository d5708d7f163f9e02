#pragma once
// The mounted volumes the folder chooser offers beside the home folder, the documents
// folder and "/": disks and network shares, not the system's own file systems.
#include <QByteArray>
#include <QList>
#include <QString>

struct TVolume {
    QString Caption; // the volume's name and its mount point, or the mount point alone
    QString Path;    // the mount point
};

// Whether a mounted file system is one a user keeps folders on: a disk partition or a
// network share, mounted elsewhere than "/" (which has its own entry), and not a kernel,
// memory, image or package file system.
bool IsUserVolume(const QString& mountPoint, const QByteArray& device, const QByteArray& fsType);

// The user volumes, by mount point. Asking each file system about itself may wait on a slow
// mount: call it away from the window's thread.
QList<TVolume> UserVolumes();
