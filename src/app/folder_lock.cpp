/*
 * Opens the folder read-only as a directory descriptor, then takes an exclusive flock on it by
 * repeated non-blocking tries, checking the stop callback and the patience after each refusal. The
 * descriptor stays open for the object's lifetime, so the lock lasts until destruction, and
 * syncFolder reuses it to fsync the folder.
 */
#include "app/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace tq {
namespace {

constexpr std::chrono::milliseconds kFirstRetry{5};  // milliseconds between the first tries
constexpr std::chrono::milliseconds kLastRetry{50};  // milliseconds between tries at most

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds patience,
                       const std::function<void()>& onWait, const std::function<bool()>& stopRequested)
{
    const char* const name = folder.empty() ? "." : folder.c_str();
    // Retried when a signal interrupts the open; O_CLOEXEC keeps the descriptor, and with it the
    // lock, out of programs this process executes.
    do fd_ = ::open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) {
        error_ = {errno, std::generic_category()};
        return;
    }
    // Tried without blocking, again and again, so that the wait has an end.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    std::chrono::milliseconds retry = kFirstRetry;
    bool told = false;
    for (;;) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            held_ = true;
            return;
        }
        // A signal interrupting flock is not a refusal: try again at once, without sleeping.
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) {
            error_ = {errno, std::generic_category()};
            return;
        }
        if (stopRequested && stopRequested()) {
            error_ = std::make_error_code(std::errc::operation_canceled);
            return;
        }
        const Clock::duration waited = Clock::now() - start;
        if (waited >= patience) {
            error_ = std::make_error_code(std::errc::operation_would_block);
            return;
        }
        // With a patience of 200 ms, shorter than kLockNotice's 1000 ms, onWait runs after the
        // first refusal; otherwise only once a full second has passed.
        if (!told && (waited >= kLockNotice || patience < kLockNotice)) {
            told = true;
            if (onWait) onWait();
        }
        // Never sleeps past the patience: with 3 ms left and retry at 20 ms, it sleeps 3 ms, and
        // the next refusal ends with operation_would_block.
        std::this_thread::sleep_for(std::min<Clock::duration>(retry, patience - waited));
        // Successive sleeps are 5, 10, 20, 40, then 50 ms each.
        retry = std::min(retry * 2, kLastRetry);
    }
}

FolderLock::~FolderLock()
{
    if (fd_ >= 0) ::close(fd_);  // closing the folder lets go of its lock
}

std::error_code FolderLock::syncFolder() const
{
    if (fd_ < 0) return std::make_error_code(std::errc::bad_file_descriptor);
    if (::fsync(fd_) != 0) return {errno, std::generic_category()};
    return {};
}

}  // namespace tq
