#include "NoteSearch.h"

#include "FileUtils.h"
#include "Rtf.h"
#include "Search_Texts.h"
#include "StoreLayout.h"
#include "TextUtils.h"

#include <QFile>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace {
// Matches files on worker threads ahead of the caller, who takes the results in order, so
// the callbacks still come from the caller's thread, one file after the other.
class TMatchAhead {
public:
    TMatchAhead(const QStringList& files, const TTextMatcher& matcher, int threads)
        : files_(files), matcher_(matcher), results_(files.size()) {
        try {
            for (int t = 0; t < threads; ++t)
                workers_.emplace_back([this] { Work(); });
        } catch (const std::system_error&) {
            // Whatever could not start is done by the caller in Matches.
        }
    }
    ~TMatchAhead() {
        stop_ = true;
        for (std::thread& t : workers_)
            t.join();
    }
    TMatchAhead(const TMatchAhead&) = delete;
    TMatchAhead& operator=(const TMatchAhead&) = delete;

    bool Matches(qsizetype i) {
        if (workers_.empty()) return NoteContentMatches(reader_.Read(files_[i]), matcher_);
        results_[i].wait(kPending, std::memory_order_acquire);
        return results_[i].load(std::memory_order_acquire) == kYes;
    }

private:
    static constexpr signed char kPending = 0, kNo = 1, kYes = 2;
    const QStringList& files_;
    const TTextMatcher& matcher_;
    std::vector<std::atomic<signed char>> results_;
    std::atomic<qsizetype> next_{0};
    std::atomic<bool> stop_{false};
    std::vector<std::thread> workers_;
    TNoteReader reader_;

    void Work() {
        TNoteReader reader;
        for (qsizetype i = next_++; !stop_ && i < files_.size(); i = next_++) {
            const bool found = NoteContentMatches(reader.Read(files_[i]), matcher_);
            results_[i].store(found ? kYes : kNo, std::memory_order_release);
            results_[i].notify_one();
        }
    }
};

// Threads worth starting for Count files: a few files are not worth a thread.
int WorkerCount(qsizetype count) {
    constexpr qsizetype kFilesPerThread = 64;
    constexpr int kMaxThreads = 4;
    const qsizetype useful = count / kFilesPerThread;
    const int ideal = std::min(QThread::idealThreadCount(), kMaxThreads);
    return ideal < 2 ? 0 : int(std::min<qsizetype>(ideal, useful));
}

} // namespace

QByteArrayView TNoteReader::Read(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return {};
    const qint64 size = f.size();
    if (size <= 0) return {};
    if (buffer_.size() < size) buffer_.resize(size);
    const qint64 got = f.read(buffer_.data(), size);
    return got > 0 ? QByteArrayView(buffer_.constData(), got) : QByteArrayView();
}

QString FoundLine(const TSearchHit& hit) {
    return FormatParams(QString::fromUtf16(SearchTexts::FoundLine),
                        QVariantList{hit.Chapter, hit.Note});
}

TSearchHit MakeSearchHit(const QString& path) {
    // Cut from the path itself: thousands of hits need no file-system calls.
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype parentSlash = slash > 0 ? path.lastIndexOf(u'/', slash - 1) : -1;
    const QString name = path.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    return {path, path.mid(parentSlash + 1, slash - parentSlash - 1),
            dot > 0 ? name.left(dot) : name};
}

QString SearchFolder(const QString& notebookDir, const QString& chapter) {
    QString dir = notebookDir;
    if (!dir.endsWith(u'/')) dir += u'/';
    if (chapter.isEmpty()) return dir;
    if (!IsSafeStoreName(chapter)) return {};
    return dir + chapter + u'/';
}

QStringList NoteFilesUnder(const QString& folder) {
    QStringList notes;
    for (const QString& path : ListFiles(folder, u'*' + RtfExt, true)) {
        // Notes have the lower-case extension (the listing ignores case).
        if (path.endsWith(RtfExt)) notes.append(path);
    }
    return notes;
}

bool NoteContentMatches(QByteArrayView rtf, const TTextMatcher& matcher) {
    return matcher.Matches(RtfToPlainText(rtf));
}

TSearchResult SearchNotes(const QString& folder, const TTextMatcher& matcher,
                          const TSearchProgress& progress) {
    TSearchResult result;
    if (!matcher.IsValid() || folder.isEmpty()) return result;
    const QStringList files = NoteFilesUnder(folder);
    const int total = int(files.size());
    TMatchAhead ahead(files, matcher, WorkerCount(files.size()));
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (progress.Continue && !progress.Continue(result.FilesSearched, total)) {
            result.Stopped = true;
            break;
        }
        ++result.FilesSearched;
        if (!ahead.Matches(i)) continue;
        result.Hits.append(MakeSearchHit(files[i]));
        if (progress.OnFound) progress.OnFound(result.Hits.last());
    }
    return result;
}
