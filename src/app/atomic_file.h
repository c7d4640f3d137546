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

// Whether a folder entry is a temporary file of writeFileAtomically for the
// file `fileName` in that folder (".tq_rete.pdf.tmp4711-0" for "tq_rete.pdf").
bool isTemporaryOf(std::string_view entry, std::string_view fileName);

}  // namespace tq
