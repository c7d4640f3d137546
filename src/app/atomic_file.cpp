#include "app/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

namespace tq {
namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

// Writes everything, resuming after short writes and interrupted calls.
std::error_code writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

// Commits the file's bytes to the disk, so that once its name replaces the
// previous page's, a power loss leaves one of the two whole, never an empty
// file under the name.
std::error_code syncFile(int fd)
{
    int synced = -1;
    do synced = ::fsync(fd);
    while (synced != 0 && errno == EINTR);
    return synced == 0 ? std::error_code() : lastError();
}

#ifdef O_TMPFILE
// Whether the folder's file system cannot make unnamed files, so that the
// named scheme must be used instead.
bool unnamedFilesUnsupported(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }
#endif

// Starts writing the file's bytes to the disk without waiting, so that the
// sync before its rename finds them on their way (advice only).
void startWriteback(int fd)
{
#ifdef SYNC_FILE_RANGE_WRITE
    (void)::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#else
    (void)fd;
#endif
}

}  // namespace

StagedFile::StagedFile(StagedFile&& other) noexcept
    : path_(std::move(other.path_)),
      temporary_(std::move(other.temporary_)),
      fd_(std::exchange(other.fd_, -1)),
      unnamed_(other.unnamed_),
      synced_(other.synced_),
      error_(other.error_)
{
    other.temporary_.clear();
}

StagedFile::~StagedFile() { discard(); }

void StagedFile::discard()
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!unnamed_ && !temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

StagedFile StagedFile::write(const std::filesystem::path& path, std::string_view bytes)
{
    StagedFile staged;
    staged.path_ = path;
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");

#ifdef O_TMPFILE
    // The unnamed way: the page is written into a file without a name, which
    // disappears with the process if it ends before the page is complete.
    // It is named through /proc, which must be there.
    if (::access("/proc/self/fd", X_OK) == 0) {
        staged.fd_ = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (staged.fd_ < 0 && !unnamedFilesUnsupported(errno)) {
            staged.error_ = lastError();
            return staged;
        }
        staged.unnamed_ = staged.fd_ >= 0;
    }
#endif

    // Else created exclusively and with mode 0666, so the finished page gets
    // the permissions that the user's umask gives any new file.
    int reason = EEXIST;
    for (int attempt = 0; staged.fd_ < 0 && reason == EEXIST && attempt < 100; ++attempt) {
        staged.temporary_ = staged.temporaryName(attempt);
        staged.fd_ = ::open(staged.temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (staged.fd_ < 0) {
            reason = errno;
            staged.temporary_.clear();
        }
    }
    if (staged.fd_ < 0) {
        staged.error_ = {reason, std::generic_category()};
        return staged;
    }

    staged.error_ = writeAll(staged.fd_, bytes);
    if (staged.error_)
        staged.discard();
    else
        startWriteback(staged.fd_);
    return staged;
}

std::filesystem::path StagedFile::temporaryName(int attempt) const
{
    const std::filesystem::path folder = path_.has_parent_path() ? path_.parent_path() : std::filesystem::path(".");
    std::string name(1, '.');
    name += path_.filename().string();
    name += ".tmp";
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(attempt);
    return folder / name;
}

std::error_code StagedFile::sync()
{
    if (error_ || synced_) return error_;
    error_ = syncFile(fd_);
    synced_ = !error_;
    if (error_) discard();
    return error_;
}

std::error_code StagedFile::commit()
{
    if (sync()) return error_;
    std::error_code error;
    // linkat cannot replace a file, so an unnamed file gets a temporary
    // name, renamed over the page's at once.
    if (!error && unnamed_) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        bool linked = false;
        for (int attempt = 0; !error && !linked && attempt < 100; ++attempt) {
            temporary_ = temporaryName(attempt);
            linked = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary_.c_str(), AT_SYMLINK_FOLLOW) == 0;
            if (!linked && errno != EEXIST) error = lastError();
        }
        if (!error && !linked) error = std::make_error_code(std::errc::file_exists);
        if (linked) unnamed_ = false;  // from here on it has a name to remove on failure
        if (!linked) temporary_.clear();
    }
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0 && !error) error = lastError();
    if (!error && std::rename(temporary_.c_str(), path_.c_str()) != 0) error = lastError();
    if (!error) temporary_.clear();
    discard();
    error_ = error;
    return error;
}

std::error_code writeFileAtomically(const std::filesystem::path& path, std::string_view bytes)
{
    return StagedFile::write(path, bytes).commit();
}

bool isTemporaryOf(std::string_view entry, std::string_view fileName)
{
    // ".NAME.tmp" PID "-" N, both numbers decimal.
    constexpr std::string_view kMark = ".tmp";
    if (!entry.starts_with('.')) return false;
    entry.remove_prefix(1);
    if (!entry.starts_with(fileName)) return false;
    entry.remove_prefix(fileName.size());
    if (!entry.starts_with(kMark)) return false;
    entry.remove_prefix(kMark.size());
    const auto digits = [&entry] {
        std::size_t n = 0;
        while (n < entry.size() && entry[n] >= '0' && entry[n] <= '9') ++n;
        entry.remove_prefix(n);
        return n > 0;
    };
    if (!digits() || !entry.starts_with('-')) return false;
    entry.remove_prefix(1);
    return digits() && entry.empty();
}

}  // namespace tq
