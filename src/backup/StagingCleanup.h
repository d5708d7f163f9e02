#pragma once
// The staging folders an extraction leaves behind when the user stops it, or when a run
// ends half-way, go away on a worker thread: the user never waits for thousands of files
// to be removed, and the thread touches nothing but those folders.
#include <QString>
#include <memory>

class QLockFile;

// Staging folders are hidden (the store's listings and the backups skip dot names) and
// named with this prefix, so that a later run recognises them.
inline constexpr char16_t StagingPrefix[] = u".plumo-restauration-";

// Marks a staging folder as in use for as long as the object lives: another instance of
// the program that starts meanwhile leaves it alone.
class TStagingInUse {
public:
    explicit TStagingInUse(const QString& staging);
    ~TStagingInUse();
    TStagingInUse(const TStagingInUse&) = delete;
    TStagingInUse& operator=(const TStagingInUse&) = delete;
    // The folder is no longer in use (before it is removed: its lock file goes with it).
    void Release();

private:
    std::unique_ptr<QLockFile> lock_;
};

// Removes Folder on the worker thread and returns at once. A folder not named as a
// staging folder is first renamed to one beside it, so that it leaves the listings at once
// and a later run finishes the work if this one ends first.
void RemoveFolderInBackground(const QString& folder);

// Queues for removal the staging folders an earlier run left in the program folder, in
// Bases/ and in each notebook folder (not those a running instance uses); returns how many.
int RemoveStaleStagingFolders();

// Waits until every queued removal is done; false when Msecs pass first.
bool WaitForBackgroundRemovals(int msecs);

// Tests: while held, queued removals wait.
void HoldBackgroundRemovalsForTests(bool hold);
