// An exclusive lock on the folder a kit is written into, so that runs side
// by side into one folder take turns: the folder then always holds the three
// pages of one run.
#pragma once

#include <filesystem>

namespace tq {

// Holds an advisory lock (flock) on the folder from construction to
// destruction, waiting for another holder to let go. Where the folder cannot
// be opened or locked, nothing is held and the pages are written all the
// same: the lock orders runs, it does not decide whether a page is written.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = false;
};

}  // namespace tq
