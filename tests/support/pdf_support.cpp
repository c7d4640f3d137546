/*
 * Reads a finished page back for tests and hands page bytes to outside tools. contentStream cuts
 * out the stream, and parseBlocks splits it line by line into Blocks by the writer's fixed layout.
 * qpdfCheck and renderPage write the bytes to page.pdf in a fresh TempDir and run the tool through
 * runCommand. The folder is removed when the call returns.
 */
#include "support/pdf_support.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

namespace tq::test {

std::string_view contentStream(std::string_view file)
{
    const std::size_t begin = file.find("stream\n");
    const std::size_t end = file.rfind("endstream\n");
    // "stream\n" is 7 bytes. A file holding only "endstream\n" gives begin 3 and end 0, and 0 < 10
    // yields an empty view.
    if (begin == std::string_view::npos || end == std::string_view::npos || end < begin + 7) return {};
    return file.substr(begin + 7, end - begin - 7);
}

namespace {

std::string_view nextLine(std::string_view& rest)
{
    const std::size_t nl = rest.find('\n');
    std::string_view line = rest.substr(0, nl);
    // Without a line feed the whole rest is the line and rest becomes empty, so callers' loops
    // end.
    rest.remove_prefix(nl == std::string_view::npos ? rest.size() : nl + 1);
    return line;
}

std::string withoutSuffix(std::string_view s, std::string_view suffix)
{
    if (s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix) s.remove_suffix(suffix.size());
    return std::string(s);
}

}  // namespace

std::vector<Block> parseBlocks(std::string_view stream)
{
    std::vector<Block> blocks;
    std::string_view rest = stream;
    while (!rest.empty()) {
        const std::size_t before = rest.size();
        // before is the rest's size at the block's start; the error offset and block.bytes are
        // both measured from it.
        if (nextLine(rest) != "q") {
            ADD_FAILURE() << "block does not start with q at stream byte " << stream.size() - before;
            return blocks;
        }
        const std::string_view second = nextLine(rest);
        Block block{};
        if (second.ends_with(" cm")) {
            block.kind = Block::Kind::text;
            block.geometry = withoutSuffix(second, " cm");
            const std::string_view font = nextLine(rest);  // "/F1  5 Tf"
            // The four characters "/F1 " are skipped and two taken: "/F1  5 Tf" gives " 5", which
            // stoi reads as 5.
            block.size = std::stoi(std::string(font.substr(4, 2)));
            block.colour = withoutSuffix(nextLine(rest), " RG");
            std::string_view show = nextLine(rest);  // "BT 0 0 Td (...) Tj ET"
            show.remove_prefix(std::string_view("BT 0 0 Td (").size());
            show.remove_suffix(std::string_view(") Tj ET").size());
            block.text = std::string(show);
        } else {
            block.kind = Block::Kind::line;
            block.colour = withoutSuffix(second, " RG");
            // The width and dash line is read past and not kept.
            nextLine(rest);  // width and dash
            block.geometry = std::string(nextLine(rest));
        }
        if (nextLine(rest) != "Q") {
            ADD_FAILURE() << "block does not end with Q at stream byte " << stream.size() - rest.size();
            return blocks;
        }
        // The block's length includes its line feeds: "q", three lines and "Q" of 2, 20, 8, 10 and
        // 2 bytes give 42.
        block.bytes = before - rest.size();
        blocks.push_back(std::move(block));
    }
    return blocks;
}

ToolResult runCommand(const std::string& command)
{
    ToolResult result;
    // Appending 2>&1 sends stderr into the same pipe as stdout.
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> chunk{};
    std::size_t n = 0;
    while ((n = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0) result.output.append(chunk.data(), n);
    const int status = ::pclose(pipe);
    // A failed popen returns early with status -1 and empty output. A child that did not exit
    // normally also gives -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

namespace {

std::filesystem::path writeTemp(const TempDir& dir, std::string_view bytes)
{
    const std::filesystem::path path = dir.path() / "page.pdf";
    // The temporary stream closes at the end of this statement, so the bytes are on disk before a
    // tool reads them.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

}  // namespace

ToolResult qpdfCheck(std::string_view pdf)
{
    TempDir dir;
    return runCommand(std::string(QPDF_EXECUTABLE) + " --check '" + writeTemp(dir, pdf).string() + "'");
}

ToolResult renderPage(std::string_view pdf)
{
    TempDir dir;
    const std::filesystem::path page = writeTemp(dir, pdf);
    // pdftoppm writes its PNG under the prefix "render" in the same folder, so it is removed with
    // that folder.
    return runCommand(std::string(PDFTOPPM_EXECUTABLE) + " -r 20 -png '" + page.string() + "' '" +
                      (dir.path() / "render").string() + "'");
}

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::optional<std::string> readFileIfAny(const std::optional<std::filesystem::path>& path)
{
    if (!path) return std::nullopt;
    return readFile(*path);
}

std::uint64_t fingerprint(std::string_view bytes)
{
    std::uint64_t hash = 14695981039346656037ull;
    // Each byte is XORed in and then multiplied, with the product wrapping modulo 2^64.
    for (const unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

TempDir::TempDir()
{
    std::random_device seed;
    std::mt19937_64 random(seed());
    do {
        // create_directory returns false when the name already exists, so a colliding random name
        // is drawn again.
        path_ = std::filesystem::temp_directory_path() / ("tessarindol-test-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(path_));
}

TempDir::~TempDir()
{
    std::error_code ignored;
    // Owner permissions are restored first, so remove_all can descend into folders a test locked.
    // Errors are swallowed so the destructor does not throw.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace tq::test
