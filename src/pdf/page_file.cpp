#include "pdf/page_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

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

}  // namespace

std::error_code writeFileAtomically(const std::filesystem::path& path, std::string_view bytes)
{
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::string stem(1, '.');
    stem += path.filename().string();
    stem += ".tmp";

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
    if (::close(fd) != 0 && !error) error = lastError();
    if (!error && std::rename(temporary.c_str(), path.c_str()) != 0) error = lastError();
    if (error) ::unlink(temporary.c_str());
    return error;
}

}  // namespace tq
