// The rete page built in memory: the rings alone, and with the bundled
// star catalogue read from memory.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/kit.h"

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
        std::istringstream stars(catalogue);
        const std::string rete = tq::makePage(tq::kRetePage, {.catalogue = &stars, .catalogueReport = &report});
        bytes += static_cast<std::int64_t>(rete.size());
        benchmark::DoNotOptimize(rete.data());
    }
    state.SetBytesProcessed(bytes);
    state.counters["stars"] = report.recordsRead;
}
BENCHMARK(BM_ReteWithBundledCatalogue)->Unit(benchmark::kMicrosecond);

}  // namespace
