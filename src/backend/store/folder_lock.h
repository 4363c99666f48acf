#pragma once

#include <filesystem>

namespace Backend {

/// Keeps a second copy of the game out of a data folder. The system lifts the lock however the
/// process ends, though not at the very moment it is killed.
class FolderLock {
public:
    /// Makes the folder. Throws if it is in use, after a moment's wait for a copy that is dying.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor;
};

}  // namespace Backend
