#include "app/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace tq {

FolderLock::FolderLock(const std::filesystem::path& folder)
{
    const char* const name = folder.empty() ? "." : folder.c_str();
    do fd_ = ::open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) return;
    int locked = -1;
    do locked = ::flock(fd_, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    held_ = locked == 0;
}

FolderLock::~FolderLock()
{
    if (fd_ >= 0) ::close(fd_);  // closing the folder lets go of its lock
}

}  // namespace tq
