// The rete page built in memory: the rings alone, and with the bundled
// star catalogue read from memory; the revised rete with a large catalogue
// whose stars all stand at one spot, against one of as many stars spread
// over the sky (the names' layout must cost about the same for both).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "app/kit.h"
#include "plates/rete/cutout_rete.h"
#include "plates/rete/star_map.h"

namespace {

std::string bundledCatalogueText()
{
    const auto path = tq::programDir().parent_path() / "share" / "tessarindol" / "stars.txt";
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void BM_ReteWithoutStars(benchmark::State& state)
{
    std::int64_t bytes = 0;
    for (auto _ : state) {
        const std::string rete = tq::makePage(tq::kRetePage, {});
        bytes += static_cast<std::int64_t>(rete.size());
        benchmark::DoNotOptimize(rete.data());
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_ReteWithoutStars)->Unit(benchmark::kMicrosecond);

void BM_ReteWithBundledCatalogue(benchmark::State& state)
{
    const std::string catalogue = bundledCatalogueText();
    if (catalogue.empty()) {
        state.SkipWithError("no bundled catalogue beside the program");
        return;
    }
    std::int64_t bytes = 0;
    tq::CatalogueReport report;
    for (auto _ : state) {
        const std::string rete = tq::makePage(tq::kRetePage, {.catalogue = catalogue, .catalogueReport = &report});
        bytes += static_cast<std::int64_t>(rete.size());
        benchmark::DoNotOptimize(rete.data());
    }
    state.SetBytesProcessed(bytes);
    state.counters["stars"] = report.recordsRead;
}
BENCHMARK(BM_ReteWithBundledCatalogue)->Unit(benchmark::kMicrosecond);

// The cut-out rete of the revised layout with the bundled catalogue: the
// rings, spokes and pointers laid out and joined into one piece (arg 1), or
// the piece alone as a cutter takes it (arg 0).
void BM_CutoutRete(benchmark::State& state)
{
    const std::string catalogue = bundledCatalogueText();
    if (catalogue.empty()) {
        state.SkipWithError("no bundled catalogue beside the program");
        return;
    }
    const tq::KitOptions options{.layout = tq::Layout::revised, .rete = tq::ReteStyle::cutout};
    for (auto _ : state) {
        const tq::PageInput input{.options = options, .catalogue = catalogue};
        if (state.range(0) == 1) {
            const std::string rete = tq::makePage(tq::kRetePage, input);
            benchmark::DoNotOptimize(rete.data());
        } else {
            const tq::Piece piece = tq::reteCutoutPiece(input);
            benchmark::DoNotOptimize(piece.outer.points.data());
        }
    }
}
BENCHMARK(BM_CutoutRete)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// `count` named stars of magnitude 2, all at one spot (crowded) or spread
// evenly over the rete's sky by a fixed sequence (a golden-angle spiral in
// right ascension, declinations from -20 to +85 degrees).
std::string syntheticCatalogue(std::int64_t count, bool crowded)
{
    std::string text;
    char record[96];
    for (std::int64_t k = 0; k < count; ++k) {
        double ra = 100, dec = 30;
        if (!crowded) {
            ra = static_cast<double>((k * 137508) % 360000) / 1000;
            dec = -20 + 105 * static_cast<double>(k) / static_cast<double>(count);
        }
        std::snprintf(record, sizeof record, "1 %.4f %.4f 2.00 0 1 HIP %lld, Star%lld\n", ra, dec,
                      static_cast<long long>(k), static_cast<long long>(k));
        text += record;
    }
    return text;
}

// The revised rete with state.range(0) stars: crowded (range(1) == 1) or spread.
void BM_RevisedReteLargeCatalogue(benchmark::State& state)
{
    const bool crowded = state.range(1) == 1;
    const std::string catalogue = syntheticCatalogue(state.range(0), crowded);
    const tq::KitOptions options{.layout = tq::Layout::revised};
    tq::CatalogueReport report;
    for (auto _ : state) {
        const std::string rete =
            tq::makePage(tq::kRetePage, {.options = options, .catalogue = catalogue, .catalogueReport = &report});
        benchmark::DoNotOptimize(rete.data());
    }
    state.counters["stars"] = report.recordsRead;
    state.counters["unplaced"] = static_cast<double>(report.unplacedNames.size());
    state.SetLabel(crowded ? "crowded at one spot" : "spread");
}
BENCHMARK(BM_RevisedReteLargeCatalogue)->ArgsProduct({{5'000, 20'000, 80'000}, {0, 1}})->Unit(benchmark::kMillisecond);

// The reading alone: a catalogue of state.range(0) spread stars (about 50
// bytes a record) read record by record, as the rete reads it, without
// drawing.
void BM_ReadCatalogue(benchmark::State& state)
{
    const std::string catalogue = syntheticCatalogue(state.range(0), false);
    std::int64_t bytes = 0;
    int read = 0;
    for (auto _ : state) {
        const tq::CatalogueReport report =
            tq::readStarMap(catalogue, 1.0, [](const tq::StarRecord& record, int, std::optional<tq::Vec3>) {
                benchmark::DoNotOptimize(record.dec);
                return std::optional<tq::Vec3>(tq::Vec3{});
            });
        read = report.recordsRead;
        bytes += static_cast<std::int64_t>(catalogue.size());
    }
    state.SetBytesProcessed(bytes);
    state.counters["stars"] = read;
}
BENCHMARK(BM_ReadCatalogue)->Arg(300'000)->Unit(benchmark::kMillisecond);

}  // namespace
