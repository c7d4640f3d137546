#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/atomic_file.h"
#include "support/pdf_support.h"

namespace tq {
namespace {

namespace fs = std::filesystem;

std::size_t entriesIn(const fs::path& dir)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {}));
}

TEST(PageFile, ReplacesThePreviousFileInOnePiece)
{
    test::TempDir dir;
    const fs::path path = dir.path() / "tq_rete.pdf";
    std::ofstream(path) << "previous kit";
    ASSERT_FALSE(writeFileAtomically(path, "new page"));
    EXPECT_EQ(test::readFile(path), "new page");
    EXPECT_EQ(entriesIn(dir.path()), 1u);  // no temporary file left behind
}

TEST(PageFile, ReportsWhyAPageCannotBeCreated)
{
    test::TempDir dir;
    fs::create_directory(dir.path() / "tq_mater.pdf");
    const std::error_code folderInTheWay = writeFileAtomically(dir.path() / "tq_mater.pdf", "page");
    EXPECT_TRUE(folderInTheWay);
    EXPECT_TRUE(fs::is_directory(dir.path() / "tq_mater.pdf"));
    EXPECT_EQ(entriesIn(dir.path()), 1u);

    const std::error_code noFolder = writeFileAtomically(dir.path() / "missing" / "tq_mater.pdf", "page");
    EXPECT_EQ(noFolder, std::errc::no_such_file_or_directory);
}

// A write that fails part-way (here: the file-size limit) must neither leave a
// truncated page nor destroy the page of the previous run.
TEST(PageFile, FailedWriteKeepsThePreviousPage)
{
    test::TempDir dir;
    const fs::path path = dir.path() / "tq_materb.pdf";
    std::ofstream(path) << "previous kit";

    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::error_code error = writeFileAtomically(path, std::string(100000, 'x'));
        ::_exit(error.value() == EFBIG ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write did not fail with EFBIG";
    EXPECT_EQ(test::readFile(path), "previous kit");
    EXPECT_EQ(entriesIn(dir.path()), 1u);
}

// A writer killed part-way leaves nothing: the page has no name until it is
// complete. The child is killed once it is seen holding the page open.
TEST(PageFile, AKilledWriterLeavesNothingBehind)
{
    bool caught = false;
    for (std::size_t size = std::size_t{64} << 20; !caught && size <= (std::size_t{256} << 20); size *= 2) {
        test::TempDir dir;
        const std::string bytes(size, 'x');
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            writeFileAtomically(dir.path() / "tq_rete.pdf", bytes);
            ::_exit(0);
        }
        // The child has the page open when one of its descriptors leads into the folder.
        const fs::path fds = "/proc/" + std::to_string(child) + "/fd";
        for (int poll = 0; poll < 100000 && !caught; ++poll) {
            std::error_code error;
            for (const fs::directory_entry& fd : fs::directory_iterator(fds, error)) {
                const fs::path target = fs::read_symlink(fd.path(), error);
                if (!error && target.string().starts_with(dir.path().string())) caught = true;
            }
            if (error) break;  // the child has ended
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (caught && WIFSIGNALED(status)) {
            EXPECT_EQ(entriesIn(dir.path()), 0u) << "a killed writer left a file behind";
        } else {
            caught = false;
        }
    }
    EXPECT_TRUE(caught) << "the writer was never caught writing";
}

}  // namespace
}  // namespace tq
