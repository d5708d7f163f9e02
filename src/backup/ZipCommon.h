#pragma once
// What the archive reader, writer and extractor share: the owned libzip handle, the text
// decoding of stored names and comments, and the entry attributes.
#include "ZipArchive.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFileDevice>
#include <QString>
#include <chrono>
#include <functional>
#include <future>
#include <zip.h>

// Owns an open archive; discards it (no change written) unless released.
class TZipHandle {
public:
    TZipHandle() = default;
    explicit TZipHandle(zip_t* archive) : archive_(archive) {}
    ~TZipHandle() {
        if (archive_) zip_discard(archive_);
    }
    TZipHandle(const TZipHandle&) = delete;
    TZipHandle& operator=(const TZipHandle&) = delete;

    zip_t* get() const { return archive_; }
    explicit operator bool() const { return archive_ != nullptr; }
    zip_t* release() {
        zip_t* a = archive_;
        archive_ = nullptr;
        return a;
    }

private:
    zip_t* archive_ = nullptr;
};

// Opens an archive read-only; an empty handle with Error set when it cannot be read.
TZipHandle OpenZipForReading(const QString& path, QString& error);
// French text of a libzip error code.
QString ZipErrorText(int code);
QString ZipErrorText(zip_error_t* error);

// Stored names and comments follow the text-file encoding rule.
QString DecodeZipText(const char* bytes, qsizetype length);

// The extended-timestamp extra field, which keeps the time to the second (the DOS time of
// the entry header has a 2-second step and no time zone).
constexpr zip_uint16_t ExtendedTimestampId = 0x5455;

// What an entry's header says (times in UTC: converting every entry's time to local time
// reads the system's time zone each time); TimeStep is 1 second when the extended timestamp was
// found, else the 2 seconds of the DOS time.
struct TZipEntryInfo {
    TZipEntry Entry;
    int TimeStep = 2;
    bool HasUnixMode = false;
    quint32 UnixMode = 0;
};
bool ReadZipEntryInfo(zip_t* archive, zip_uint64_t index, TZipEntryInfo& info);

// libzip sets up a fresh compression state (about 270 KB; less to decompress) for every
// entry; glibc would give that memory back to the system after each entry and fault it in
// again for the next one, which more than doubles the time of a backup. Asks the allocator
// to keep it (once).
void KeepCompressionMemory();

// The permissions of a Unix mode.
QFileDevice::Permissions PermissionsFromMode(quint32 unixMode);

// The calls of a progress callback: on each new percentage, and at least every PulseMs while
// the percentage stays. Once a call asked to stop, none is made any more.
class TProgressPulse {
public:
    static constexpr qint64 PulseMs = 100;
    explicit TProgressPulse(TZipProgress progress) : progress_(std::move(progress)) {
        clock_.start();
    }
    // Calls back when Percent is new or the beat is due; false once a call asked to stop.
    bool Report(int percent);
    // The work goes on at the same percentage: calls back only when the beat is due.
    bool Beat() { return Report(last_ < 0 ? 0 : last_, true); }
    bool Interrupted() const { return interrupted_; }

private:
    bool Report(int percent, bool beatOnly);
    TZipProgress progress_;
    QElapsedTimer clock_;
    int last_ = -1;
    bool interrupted_ = false;
};

// The progress of the last steps, which are not interrupted: told 100 %, its answer ignored.
TZipProgress FinishingProgress(const TZipProgress& progress);

// Runs Work (which touches no object of the caller's thread) beside the caller, calling Beat
// every few hundredths of a second until it ends; returns its result. For the steps of an
// archive's work that are one long call: listing a base, flushing the disk, removing a tree.
template <typename Work>
auto RunBeside(Work work, const std::function<void()>& beat) -> decltype(work()) {
    auto done = std::async(std::launch::async, std::move(work));
    while (done.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
        if (beat) beat();
    return done.get();
}
