// An exclusive lock on the folder a kit is written into, so that runs side
// by side into one folder take turns: the folder then always holds the pages
// of one run.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <system_error>

namespace tq {

// How long a run waits for another run to let go of its folder, and after how
// long it says that it is waiting.
inline constexpr std::chrono::milliseconds kLockPatience{30000};  // milliseconds
inline constexpr std::chrono::milliseconds kLockNotice{1000};     // milliseconds

// Holds an advisory lock (flock) on the folder from construction to
// destruction. While another holder has it, the lock is tried again until
// `patience` has passed; `onWait` is called once when the wait has lasted
// kLockNotice (or at once when the patience is shorter). A stop requested on
// `stop` ends the wait at the next try: nothing is held then, and error() is
// operation_canceled. A folder that cannot be opened for reading (write and
// search permission alone) cannot be locked: nothing is held then, and
// error() tells why. A folder the lock was not taken for must not be written.
class FolderLock {
public:
    FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds patience,
               const std::function<void()>& onWait = {}, const std::function<bool()>& stopRequested = {});
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return held_; }
    // Why the lock is not held: the reason the folder could not be opened, or
    // EWOULDBLOCK when another holder kept it for the whole patience, or
    // ECANCELED when the wait was stopped.
    std::error_code error() const { return error_; }
    // Commits the folder's entries (the names of the pages just renamed) to
    // the disk.
    std::error_code syncFolder() const;

private:
    int fd_ = -1;
    bool held_ = false;
    std::error_code error_;
};

}  // namespace tq
