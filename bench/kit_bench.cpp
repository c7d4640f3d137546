// Whole kits: the three pages built in memory, and written to a folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "app/kit.h"

namespace {

std::optional<std::filesystem::path> bundledCatalogue()
{
    const auto path = tq::programDir().parent_path() / "share" / "tessarindol" / "stars.txt";
    return std::filesystem::is_regular_file(path) ? std::optional(path) : std::nullopt;
}

void BM_KitInMemory(benchmark::State& state)
{
    const auto catalogue = bundledCatalogue();
    std::int64_t bytes = 0;
    for (auto _ : state) {
        std::ifstream stars;
        if (catalogue) stars.open(*catalogue);
        const std::string back = tq::makeMaterBack(tq::kDefaultFooter);
        const std::string rete = tq::makeRete(catalogue ? &stars : nullptr, tq::kDefaultFooter);
        const std::string front = tq::makeMaterFront(tq::kDefaultLatitude / 180, tq::kDefaultFooter);
        bytes += static_cast<std::int64_t>(back.size() + rete.size() + front.size());
        benchmark::DoNotOptimize(front.data());
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_KitInMemory)->Unit(benchmark::kMillisecond);

void BM_KitToFolder(benchmark::State& state)
{
    const auto dir =
        std::filesystem::temp_directory_path() / ("tessarindol-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    tq::KitSettings settings;
    settings.outputDir = dir;
    settings.catalogue = bundledCatalogue();
    std::int64_t bytes = 0;
    for (auto _ : state) {
        const tq::KitReport report = tq::generateKit(settings);
        if (!report.allWritten()) state.SkipWithError("a page could not be written");
        for (const auto& page : report.pages) bytes += static_cast<std::int64_t>(std::filesystem::file_size(page.path));
    }
    state.SetBytesProcessed(bytes);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_KitToFolder)->Unit(benchmark::kMillisecond);

}  // namespace
