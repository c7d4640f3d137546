// Whole kits: the three pages built in memory, written to a folder, and the
// floor under the latter: the same bytes, already in memory, written into the
// same three files.
#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "app/atomic_file.h"
#include "app/kit.h"
#include "sheets/placed_sheets.h"
#include "scratch_folder.h"
#include "support/allocation_counter.h"

namespace {

std::optional<std::filesystem::path> bundledCatalogue()
{
    const auto path = tq::programDir().parent_path() / "share" / "tessarindol" / "stars.txt";
    return std::filesystem::is_regular_file(path) ? std::optional(path) : std::nullopt;
}

// The bytes of a catalogue, read whole as the driver reads them; none when
// there is no file.
std::optional<std::string> catalogueBytes(const std::optional<std::filesystem::path>& path)
{
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The installed catalogue of the revised kit, if it is there.
std::optional<std::filesystem::path> revisedCatalogue()
{
    const auto path = tq::programDir().parent_path() / "share" / "tessarindol" / "stars_revised.txt";
    return std::filesystem::is_regular_file(path) ? std::optional(path) : std::nullopt;
}

// The kit as the driver builds it: one buffer handed from page to page, in
// the format given by the benchmark's argument (0: PDF, 1: SVG), so that the
// two formats are measured side by side in one run.
void BM_KitInMemory(benchmark::State& state)
{
    const std::optional<std::string> stars = catalogueBytes(bundledCatalogue());
    const tq::KitOptions options{.format = state.range(0) == 0 ? tq::OutputFormat::pdf : tq::OutputFormat::svg};
    std::int64_t bytes = 0;
    const tq::AllocationCount before = tq::allocationsSoFar();
    for (auto _ : state) {
        std::string file;
        for (const tq::KitPage& page : tq::kitPages(tq::KitOptions{})) {
            file = tq::makePage(page,
                                {.options = options, .latitudeOverPi = tq::kDefaultLatitude / 180, .catalogue = stars},
                                std::move(file));
            bytes += static_cast<std::int64_t>(file.size());
        }
        benchmark::DoNotOptimize(file.data());
    }
    const tq::AllocationCount used = tq::allocationsSoFar() - before;
    state.SetBytesProcessed(bytes);
    state.counters["allocs/kit"] =
        benchmark::Counter(static_cast<double>(used.calls), benchmark::Counter::kAvgIterations);
    state.counters["alloc_bytes/kit"] =
        benchmark::Counter(static_cast<double>(used.bytes), benchmark::Counter::kAvgIterations);
    state.SetLabel(std::string(tq::formatName(options.format)) +
                   (stars ? ", bundled stars" : ", no catalogue found: no stars"));
}
BENCHMARK(BM_KitInMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The revised kit in PDF: its four pages (the guide included) on A4 (0) or
// US Letter (1), with the revised bundled stars, whose names are laid out
// one by one clear of everything drawn before them.
void BM_RevisedKitInMemory(benchmark::State& state)
{
    const tq::KitOptions options{.paper = state.range(0) == 0 ? tq::Paper::a4 : tq::Paper::letter,
                                 .layout = tq::Layout::revised};
    const std::optional<std::string> stars = catalogueBytes(revisedCatalogue());
    const bool withStars = stars.has_value();
    for (auto _ : state) {
        std::string file;
        for (const tq::KitPage& page : tq::kitPages(options)) {
            file = tq::makePage(page,
                                {.options = options, .latitudeOverPi = tq::kDefaultLatitude / 180, .catalogue = stars},
                                std::move(file));
        }
        benchmark::DoNotOptimize(file.data());
    }
    state.SetLabel(std::string(tq::paperName(options.paper)) + (withStars ? ", revised stars" : ", no stars"));
}
BENCHMARK(BM_RevisedKitInMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The revised kit as a 300 mm instrument on 600 x 400 mm sheets (three sheets
// and the guide), in PDF: each sheet measures and places the parts again
// before it draws its own.
void BM_PlacedKitInMemory(benchmark::State& state)
{
    const tq::KitOptions options{.paper = tq::Paper::custom,
                                 .layout = tq::Layout::revised,
                                 .customSheet = tq::paperFromText("600x400")->customSheet,
                                 .diameter = 300.0};
    const std::optional<std::string> stars = catalogueBytes(revisedCatalogue());
    const bool withStars = stars.has_value();
    for (auto _ : state) {
        std::string file;
        for (const tq::KitPage& page : tq::kitPages(options)) {
            file = tq::makePage(page,
                                {.options = options, .latitudeOverPi = tq::kDefaultLatitude / 180, .catalogue = stars},
                                std::move(file));
        }
        benchmark::DoNotOptimize(file.data());
    }
    state.SetLabel(withStars ? "revised stars" : "no stars");
}
BENCHMARK(BM_PlacedKitInMemory)->Unit(benchmark::kMillisecond);

// Measuring the parts of a kit and placing them on sheets, alone.
void BM_PlanSheets(benchmark::State& state)
{
    const tq::KitOptions options{.paper = tq::Paper::custom,
                                 .layout = tq::Layout::revised,
                                 .customSheet = tq::paperFromText("600x400")->customSheet,
                                 .diameter = 300.0};
    for (auto _ : state) benchmark::DoNotOptimize(tq::planSheets(options).sheets);
}
BENCHMARK(BM_PlanSheets)->Unit(benchmark::kMillisecond);

void BM_KitToFolder(benchmark::State& state)
{
    const tq::bench::ScratchFolder folder;
    tq::KitSettings settings;
    settings.outputDir = folder.path();
    settings.catalogue = bundledCatalogue();
    tq::KitReport report;
    for (auto _ : state) {
        report = tq::generateKit(settings);
        if (!report.allWritten()) state.SkipWithError("a page could not be written");
    }
    std::int64_t kitBytes = 0;
    for (const auto& page : report.pages) kitBytes += static_cast<std::int64_t>(std::filesystem::file_size(page.path));
    state.SetBytesProcessed(kitBytes * state.iterations());
}
BENCHMARK(BM_KitToFolder)->Unit(benchmark::kMillisecond);

// The classic kit (bundled stars) as one PDF document, in memory: the three
// pages drawn as for BM_KitInMemory/0, then copied into one document.
void BM_KitDocumentInMemory(benchmark::State& state)
{
    const std::optional<std::string> stars = catalogueBytes(bundledCatalogue());
    std::int64_t bytes = 0;
    for (auto _ : state) {
        const std::string document =
            tq::makeKitDocument({.latitudeOverPi = tq::kDefaultLatitude / 180, .catalogue = stars});
        bytes += static_cast<std::int64_t>(document.size());
        benchmark::DoNotOptimize(document.data());
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_KitDocumentInMemory)->Unit(benchmark::kMillisecond);

// The same, written as tq_kit.pdf by the driver (--one-file), as BM_KitToFolder writes the pages.
void BM_KitToFolderAsOneFile(benchmark::State& state)
{
    const tq::bench::ScratchFolder folder;
    tq::KitSettings settings;
    settings.outputDir = folder.path();
    settings.catalogue = bundledCatalogue();
    settings.options.oneFile = true;
    for (auto _ : state)
        if (!tq::generateKit(settings).allWritten()) state.SkipWithError("the kit could not be written");
}
BENCHMARK(BM_KitToFolderAsOneFile)->Unit(benchmark::kMillisecond);

// The kit's bytes, made once, written into the same three files of a fresh
// folder on every iteration by `write(path, bytes)`, which returns whether it
// succeeded.
template <class Write>
void writeKitBytes(benchmark::State& state, Write&& write)
{
    const tq::bench::ScratchFolder folder;
    const std::optional<std::string> stars = catalogueBytes(bundledCatalogue());
    const std::array<std::string, 3> pages{
        tq::makePage(tq::kMaterBackPage, {}), tq::makePage(tq::kRetePage, {.catalogue = stars}),
        tq::makePage(tq::kMaterFrontPage, {.latitudeOverPi = tq::kDefaultLatitude / 180})};
    std::array<std::filesystem::path, 3> paths;
    for (std::size_t i = 0; i < paths.size(); ++i)
        paths[i] = folder.path() / tq::pageFileName(tq::kitPages(tq::KitOptions{})[i], tq::OutputFormat::pdf);
    std::int64_t bytes = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (!write(paths[i], pages[i])) state.SkipWithError("a file could not be written");
            bytes += static_cast<std::int64_t>(pages[i].size());
        }
    }
    state.SetBytesProcessed(bytes);
}

// The floor for BM_KitToFolder: the same bytes written straight into the
// same three files (open with truncation, write, close).
void BM_WriteKitBytesFloor(benchmark::State& state)
{
    writeKitBytes(state, [](const std::filesystem::path& path, const std::string& page) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0) return false;
        const bool written = ::write(fd, page.data(), page.size()) == static_cast<ssize_t>(page.size());
        return ::close(fd) == 0 && written;
    });
}
BENCHMARK(BM_WriteKitBytesFloor)->Unit(benchmark::kMillisecond);

// The writing part of BM_KitToFolder: the same bytes put in place as the kit
// puts them, each into a temporary file renamed over the page.
void BM_WriteKitBytesAtomically(benchmark::State& state)
{
    writeKitBytes(state, [](const std::filesystem::path& path, const std::string& page) {
        return !tq::writeFileAtomically(path, page);
    });
}
BENCHMARK(BM_WriteKitBytesAtomically)->Unit(benchmark::kMillisecond);

}  // namespace
