#pragma once
// Making freshly written files durable before they replace anything, so that a crash right
// after the rename never leaves an empty or half-written file under a live name.
#include <QString>
#include <QStringList>

// Flushes the Files (paths relative to Root) to the disk: one flush of Root's whole file
// system where the system offers it (much faster than one per file), otherwise file by file.
bool SyncWrittenFiles(const QString& root, const QStringList& files, QString& error);
