#pragma once
// A small tmpfs mounted on a folder for one test, to fill a disk on purpose. Mounting needs
// root: Mounted() says whether it worked, and the test skips otherwise.
#include <QByteArray>
#include <QString>

class TTmpfs {
public:
    TTmpfs(const QString& dir, const QByteArray& size);
    ~TTmpfs();
    TTmpfs(const TTmpfs&) = delete;
    TTmpfs& operator=(const TTmpfs&) = delete;
    bool Mounted() const { return mounted_; }
    // Fills the file system with a file named Name until at most Left bytes stay free.
    bool FillLeaving(qint64 left, const QString& name = QStringLiteral("remplissage"));

private:
    QByteArray dir_;
    bool mounted_ = false;
};

// Skips the test, with a message, when Disk could not be mounted.
#define SKIP_UNLESS_MOUNTED(disk)                                                                  \
    if (!(disk).Mounted()) GTEST_SKIP() << "tmpfs cannot be mounted here (needs root)"
