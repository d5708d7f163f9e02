#include "NoteSearch.h"

#include "PathUtils.h"
#include "Rtf.h"
#include "Search_Texts.h"
#include "StoreLayout.h"
#include "TextUtils.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
// Matches files ahead of the caller, on worker threads and on the caller's own thread
// while it waits for a result, so that the caller takes the results in order (the
// callbacks still come from its thread, one file after the other) without sleeping on
// every file.
class TMatchAhead {
public:
    TMatchAhead(const QStringList& files, const TTextMatcher& matcher, int threads)
        : files_(files), matcher_(matcher), results_(files.size()) {
        try {
            for (int t = 0; t < threads; ++t)
                workers_.emplace_back([this] {
                    TNoteReader reader;
                    while (!stop_ && MatchNext(reader)) {
                    }
                });
        } catch (const std::system_error& e) {
            // The caller does the work that no thread could start for.
            qWarning("Plumo: search threads not started: %s", e.what());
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
        while (results_[i].load(std::memory_order_acquire) == kPending) {
            // Only a worker still busy with file I leaves nothing to do but wait.
            if (!MatchNext(reader_)) results_[i].wait(kPending, std::memory_order_acquire);
        }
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

    // Matches the next file nobody has taken; false when none is left.
    bool MatchNext(TNoteReader& reader) {
        const qsizetype i = next_++;
        if (i >= files_.size()) return false;
        const bool found = NoteContentMatches(reader.Read(files_[i]), matcher_);
        results_[i].store(found ? kYes : kNo, std::memory_order_release);
        results_[i].notify_all();
        return true;
    }
};

// Threads worth starting beside the caller's for Count files: a few files are not worth one.
int WorkerCount(qsizetype count) {
    constexpr qsizetype kFilesPerThread = 64;
    constexpr int kMaxThreads = 4;
    const int others = std::min(QThread::idealThreadCount(), kMaxThreads) - 1;
    return int(std::clamp<qsizetype>(count / kFilesPerThread, 0, std::max(others, 0)));
}

} // namespace

QByteArrayView TNoteReader::Read(const QString& path) {
    // Plain system calls: no file object and no size query per note, reading until the end
    // into the buffer kept from the last note. Not blocking, so that a pipe named like a
    // note reads as empty instead of holding the search.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return {};
    if (buffer_.size() < kFirstSize) buffer_.resize(kFirstSize);
    qsizetype got = 0;
    for (;;) {
        if (got == buffer_.size()) {
            // Only a regular file may grow the buffer: a device would never end.
            struct stat st {};
            if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
                got = 0;
                break;
            }
            buffer_.resize(buffer_.size() * 2);
        }
        const ssize_t n = ::read(fd, buffer_.data() + got, size_t(buffer_.size() - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) got = 0;
        if (n <= 0) break;
        got += n;
    }
    ::close(fd);
    return QByteArrayView(buffer_.constData(), got);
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
    if (!IsSafeStoreName(chapter) || LeavesFolder(dir + chapter, dir)) return {};
    return dir + chapter + u'/';
}

namespace {
// Names in the order the lists show them: without regard to case.
void SortNames(QStringList& names) {
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
}

// The walk of NoteFilesUnder. The kind of each entry comes with the folder listing, so that
// thousands of notes cost no call to the file system each.
void CollectNotes(const QString& dir, const QString& root, QStringList& notes) {
    QStringList files, subDirs;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString name = info.fileName();
        if (name.startsWith(u'.') || name.endsWith(u'.')) continue;
        // Notes have the lower-case extension. A link is not entered as a folder, and a link
        // to a file outside the searched folder is not read.
        if (info.isSymLink()) {
            if (name.endsWith(RtfExt) && !info.isDir() && !LeavesFolder(dir + name, root))
                files.append(name);
        } else if (info.isDir()) {
            subDirs.append(name);
        } else if (name.endsWith(RtfExt)) {
            files.append(name);
        }
    }
    SortNames(files);
    SortNames(subDirs);
    for (const QString& name : std::as_const(files))
        notes.append(dir + name);
    for (const QString& name : std::as_const(subDirs))
        CollectNotes(dir + name + u'/', root, notes);
}
} // namespace

QStringList NoteFilesUnder(const QString& folder) {
    QStringList notes;
    if (!QFileInfo(folder).isDir()) return notes;
    const QString root = folder.endsWith(u'/') ? folder : folder + u'/';
    CollectNotes(root, root, notes);
    return notes;
}

bool NoteContentMatches(QByteArrayView rtf, const TTextMatcher& matcher) {
    // An expression never holds a line feed: paragraph by paragraph finds what the whole
    // text would, and stops at the first.
    return RtfPlainTextFind(
        rtf, [&matcher](QStringView paragraph) { return matcher.Matches(paragraph); });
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
