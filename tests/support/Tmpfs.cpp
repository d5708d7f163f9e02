/*
 * Mounts a size-limited tmpfs on a folder and detaches it on destruction. FillLeaving writes a
 * file until free space drops to a chosen amount.
 */
#include "Tmpfs.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <sys/mount.h>

TTmpfs::TTmpfs(const QString& dir, const QByteArray& size) : dir_(QFile::encodeName(dir)) {
    QDir().mkpath(dir);
    // The size becomes a mount option such as "size=1M". A failed mount leaves mounted_ false.
    mounted_ = ::mount("tmpfs", dir_.constData(), "tmpfs", 0, ("size=" + size).constData()) == 0;
}

TTmpfs::~TTmpfs() {
    // MNT_DETACH lets the unmount succeed even while a file inside is still open.
    if (mounted_) ::umount2(dir_.constData(), MNT_DETACH);
}

bool TTmpfs::FillLeaving(qint64 left, const QString& name) {
    const QString dir = QFile::decodeName(dir_);
    QFile fill(dir + u'/' + name);
    if (!fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    const QByteArray block(4096, 'x');
    for (;;) {
        QStorageInfo info(dir);
        info.refresh();
        const qint64 free = info.bytesAvailable();
        if (free <= left) return true;
        // With 5000 bytes free and left 1000, the block is cut to 4000 bytes.
        const qint64 n = std::min<qint64>(block.size(), free - left);
        if (fill.write(block.constData(), n) != n) return true;
    }
}
