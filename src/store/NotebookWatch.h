#pragma once
// Watching the open notebook for changes made by other programs. The notebook folder, its
// chapter folders and the order file are watched (folders, not every note, so that a large
// notebook stays within the system's watch limits). Bursts are coalesced: the signal comes
// once the folder has been quiet for QuietMs, or at the latest MaxDelayMs after the first
// change of the burst, so a sync client writing a thousand files causes one reload.
#include "MemTable.h"
#include "NoteStamp.h"
#include "NoteWalk.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

class QFileSystemWatcher;

class TNotebookWatch : public QObject {
    Q_OBJECT
public:
    explicit TNotebookWatch(QObject* parent = nullptr);

    // Watches NotebookDir (ends with '/') and OrderFile; empty names stop the watch.
    void Watch(const QString& notebookDir, const QString& orderFile);
    const QString& NotebookDir() const { return dir_; }
    // The receiver could not take the change now (a command runs): Changed comes again.
    void Postpone();
    bool Pending() const { return timer_.isActive(); }

    int QuietMs = 250;
    int MaxDelayMs = 1500;

signals:
    void Changed();

private:
    QFileSystemWatcher* fs_;
    QString dir_;
    QString orderFile_;
    QTimer timer_;
    QElapsedTimer burst_;

    void rewatch();
    void touched();
    void fire();
};

// True when the notebook on disk no longer matches the table the window loaded: the order
// file differs from OrderStamp, or the note files present (chapter, name and extension,
// without regard to case) are not those of the table's records; the other form of a listed
// note beside it is not a change (the synchronisation that takes changes in keeps both). Walked,
// when given, receives the walk of the note files (for the synchronisation that follows).
bool NotebookChangedOnDisk(const TLuMemTable& table, const QString& notebookDir,
                           const QString& orderFile, const TFileStamp& orderStamp,
                           TNoteFiles* walked = nullptr);
