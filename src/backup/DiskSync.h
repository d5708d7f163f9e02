#pragma once
// Making freshly written files durable before they replace anything, so that a crash right
// after the rename never leaves an empty or half-written file under a live name.
#include <QString>
#include <QStringList>
#include <functional>

// Flushes the Files (paths relative to Root) to the disk: one flush of Root's whole file
// system where the system offers it (much faster than one per file), otherwise file by file.
// WhileWaiting, when given, is called every few hundredths of a second meanwhile (the flush
// of a busy disk can take seconds, and the progress window must keep drawing).
bool SyncWrittenFiles(const QString& root, const QStringList& files, QString& error,
                      const std::function<void()>& whileWaiting = {});
