#include "app/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>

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

// The unnamed way: the page is written into a file without a name, which
// disappears with the process if it ends before the page is complete, and
// is given a name only once complete. linkat cannot replace a file, so the
// name is a temporary one, renamed over `path` at once.
std::error_code writeUnnamed(int fd, const std::filesystem::path& path, const std::string& stem, std::string_view bytes)
{
    std::error_code error = writeAll(fd, bytes);
    if (!error) error = syncFile(fd);
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    std::filesystem::path temporary;
    bool linked = false;
    for (int attempt = 0; !error && !linked && attempt < 100; ++attempt) {
        temporary = path.parent_path() / (stem + std::to_string(::getpid()) + "-" + std::to_string(attempt));
        linked = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0;
        if (!linked && errno != EEXIST) error = lastError();
    }
    if (!error && !linked) error = std::make_error_code(std::errc::file_exists);
    if (::close(fd) != 0 && !error) error = lastError();
    if (!error && std::rename(temporary.c_str(), path.c_str()) != 0) error = lastError();
    if (error && linked) ::unlink(temporary.c_str());
    return error;
}
#endif

}  // namespace

std::error_code writeFileAtomically(const std::filesystem::path& path, std::string_view bytes)
{
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::string stem(1, '.');
    stem += path.filename().string();
    stem += ".tmp";

#ifdef O_TMPFILE
    // The unnamed file is named through /proc, which must be there.
    if (::access("/proc/self/fd", X_OK) == 0) {
        const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd >= 0) return writeUnnamed(fd, folder / path.filename(), stem, bytes);
        if (!unnamedFilesUnsupported(errno)) return lastError();
    }
#endif

    // Created exclusively and with mode 0666, so the finished page gets the
    // permissions that the user's umask gives any new file.
    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = folder / (stem + std::to_string(::getpid()) + "-" + std::to_string(attempt));
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return lastError();
    }
    if (fd < 0) return lastError();

    std::error_code error = writeAll(fd, bytes);
    if (!error) error = syncFile(fd);
    if (::close(fd) != 0 && !error) error = lastError();
    if (!error && std::rename(temporary.c_str(), path.c_str()) != 0) error = lastError();
    if (error) ::unlink(temporary.c_str());
    return error;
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
