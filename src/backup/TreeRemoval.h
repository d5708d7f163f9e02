#pragma once
// Removing a folder and everything below it. Symbolic links are removed, never followed, and
// the walk goes from folder handle to folder handle, so that nothing renamed or replaced by a
// link meanwhile leads it outside the folder.
#include <QString>
#include <functional>

// Removes Folder whole; false when something stayed (or StopAsked, checked between two
// entries, returned true). A symbolic link given as Folder is not followed: nothing is removed.
bool RemoveTree(const QString& folder, const std::function<bool()>& stopAsked = {});
