// Putting a finished page on disk without ever leaving half a page behind.
#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace tq {

// Writes `bytes` to a new temporary file in the folder of `path`, commits it
// to the disk (fsync) and renames it over `path` once every write, the sync
// and the close have succeeded. On failure the
// temporary file is removed, `path` is left as it was, and the system's reason
// is returned. Where the system can (Linux, O_TMPFILE), the temporary file
// has no name until it is complete, so that a process killed while writing
// leaves nothing behind; elsewhere it is ".NAME.tmpPID-N" beside the page.
// A process killed between naming the temporary file and renaming it leaves
// it behind under its temporary name.
std::error_code writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// A page on its way to the disk: written, under no name where the system
// can make unnamed files (else under ".NAME.tmpPID-N"), its bytes already
// going to the disk, and waiting to replace its file. Pages staged one after
// the other and committed together cost one wait for the disk rather than one
// for each. Destroyed uncommitted, it is removed.
class StagedFile {
public:
    // Writes `bytes` for `path`; a failure is kept as error().
    static StagedFile write(const std::filesystem::path& path, std::string_view bytes);

    StagedFile(StagedFile&& other) noexcept;
    StagedFile& operator=(StagedFile&&) = delete;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    ~StagedFile();

    // Commits the bytes to the disk (fsync); on failure the file is removed.
    // Files synced one after the other before any is renamed share the wait.
    std::error_code sync();
    // Syncs the file unless it was, then renames it over the page's, which
    // is left as it was on failure; the reason is returned.
    std::error_code commit();
    std::error_code error() const { return error_; }
    const std::filesystem::path& path() const { return path_; }

private:
    StagedFile() = default;
    std::filesystem::path temporaryName(int attempt) const;
    void discard();

    std::filesystem::path path_;
    std::filesystem::path temporary_;  // the file's name while it has a temporary one
    int fd_ = -1;
    bool unnamed_ = false;
    bool synced_ = false;
    std::error_code error_;
};

// Whether a folder entry is a temporary file of writeFileAtomically for the
// file `fileName` in that folder (".tq_rete.pdf.tmp4711-0" for "tq_rete.pdf").
bool isTemporaryOf(std::string_view entry, std::string_view fileName);

}  // namespace tq
