// Reading the kit's pages back in tests, and handing them to PDF readers
// that we did not write.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/canvas.h"
#include "geometry/vec3.h"

namespace tq::test {

// The bytes between "stream\n" and "endstream\n" of a page file.
std::string_view contentStream(std::string_view file);

// One drawing command of a content stream.
struct Block {
    enum class Kind { line, text } kind;
    std::string geometry;  // line: "301.67 422.12 m 301.82 421.00 l S"; text: the "cm" line without " cm"
    std::string colour;    // "0.00 0.00 0.00"
    int size = 0;          // text only
    std::string text;      // text only, as written (escapes kept)
    std::size_t bytes = 0;
};

// Splits a content stream into its blocks; fails the current test on a block
// that is neither a line nor a text command.
std::vector<Block> parseBlocks(std::string_view stream);

struct ToolResult {
    int status = -1;
    std::string output;
};

// Runs a command through the shell and collects its exit status and output
// (stdout and stderr together).
ToolResult runCommand(const std::string& command);

// `qpdf --check` on the bytes of a page.
ToolResult qpdfCheck(std::string_view pdf);
// `pdftoppm` renders the page at a low resolution; the result is its status.
ToolResult renderPage(std::string_view pdf);

std::string readFile(const std::filesystem::path& path);
// The bytes of the file, if a file is named: a catalogue found or not.
std::optional<std::string> readFileIfAny(const std::optional<std::filesystem::path>& path);

// FNV-1a, 64 bits: a fingerprint of a page, for regression guards that must
// notice any change of a byte.
std::uint64_t fingerprint(std::string_view bytes);

// A fresh empty folder under the system's temporary folder, removed on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A canvas that records every call, for tests of single drawing operations.
class RecordingCanvas final : public Canvas {
public:
    struct Line {
        Vec3 colour;
        double width;
        Vec3 from, to;
    };
    struct Text {
        Vec3 colour;
        int size;
        Vec3 at;
        double angle;
        std::string text;
    };
    void line(Vec3 colour, double width, Vec3 from, Vec3 to) override { lines.push_back({colour, width, from, to}); }
    void text(Vec3 colour, int size, Vec3 at, double angle, std::string_view t) override
    {
        texts.push_back({colour, size, at, angle, std::string(t)});
    }
    std::vector<Line> lines;
    std::vector<Text> texts;
};

}  // namespace tq::test
