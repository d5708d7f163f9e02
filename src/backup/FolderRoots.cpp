#include "FolderRoots.h"

#include <QStorageInfo>
#include <QStringList>
#include <algorithm>

namespace {
// Where the system keeps its own mounts; removable disks under /run/media are the user's.
const QStringList SystemPlaces = {QStringLiteral("/proc"),     QStringLiteral("/sys"),
                                  QStringLiteral("/dev"),      QStringLiteral("/run"),
                                  QStringLiteral("/boot"),     QStringLiteral("/snap"),
                                  QStringLiteral("/var/snap"), QStringLiteral("/var/lib")};
const QList<QByteArray> NetworkTypes = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs"};

bool Under(const QString& path, const QString& folder) {
    return path == folder || path.startsWith(folder + u'/');
}
} // namespace

bool IsUserVolume(const QString& mountPoint, const QByteArray& device, const QByteArray& fsType) {
    if (mountPoint.isEmpty() || mountPoint == QStringLiteral("/")) return false;
    if (!Under(mountPoint, QStringLiteral("/run/media")) &&
        std::any_of(SystemPlaces.begin(), SystemPlaces.end(),
                    [&](const QString& place) { return Under(mountPoint, place); }))
        return false;
    if (NetworkTypes.contains(fsType)) return true;
    // Windows names its drives by volume.
    if (device.startsWith("\\\\?\\Volume")) return true;
    // A disk partition; loop devices carry images and packages, squashfs the same.
    return device.startsWith("/dev/") && !device.startsWith("/dev/loop") && fsType != "squashfs";
}

QList<TVolume> UserVolumes() {
    QList<TVolume> volumes;
    for (const QStorageInfo& info : QStorageInfo::mountedVolumes()) {
        if (!info.isValid() || !info.isReady() ||
            !IsUserVolume(info.rootPath(), info.device(), info.fileSystemType()))
            continue;
        const QString name = info.name();
        volumes.append({name.isEmpty() || name == info.rootPath()
                            ? info.rootPath()
                            : name + QStringLiteral(" ( ") + info.rootPath() + QStringLiteral(" )"),
                        info.rootPath()});
    }
    std::sort(volumes.begin(), volumes.end(),
              [](const TVolume& a, const TVolume& b) { return a.Path < b.Path; });
    return volumes;
}
