#pragma once
// Realistic bases for the benchmarks, made by bench/gen_base.py.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <sys/resource.h>

namespace PlumoBench {

// Writes `notes` generated notes under dir/Bases/ (one notebook, named by the
// generator unless `notebook` is given). False when the generator failed.
bool GenerateBase(const QString& dir, int notes, const QString& notebook = {});

// The base named by the environment variable when it is set, otherwise a base of
// `notes` notes generated into a temporary folder that `holder` keeps alive.
// Empty when generating failed.
QString BaseFromEnvOrGenerated(const char* envVar, int notes,
                               std::unique_ptr<QTemporaryDir>& holder);

// The .rtf files below dir, sorted so that every run reads the same notes.
QStringList SortedRtfFiles(const QString& dir);

// The whole file, empty when it cannot be read.
QByteArray ReadWholeFile(const QString& path);

// Word as the generated notes store it: every Latin-1 letter outside ASCII as its escape
// (the same byte in Windows-1252) ("maïs" -> "ma\\'efs"), for a grep that finds what the search
// finds.
QString RtfStoredWord(const QString& word);

// CPU seconds (user + system) used so far by `who`: RUSAGE_SELF for this
// process, RUSAGE_CHILDREN for the children it has waited for.
double CpuSeconds(int who);

} // namespace PlumoBench
