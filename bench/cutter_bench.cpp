// The pages as a cutter takes them: the classic kit's three pages built in
// memory as the laser SVG (plain, with texts as outlines, with a kerf) and
// as DXF, beside the printed SVG, so that the formats are timed in one run.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "app/kit.h"

namespace {

struct CutterCase {
    const char* name;
    tq::KitOptions options;
};
const std::array<CutterCase, 5> kCases{{
    {"printed SVG", {.format = tq::OutputFormat::svg}},
    {"laser SVG", {.format = tq::OutputFormat::svg, .purpose = tq::Purpose::laser}},
    {"laser SVG, text outlines",
     {.format = tq::OutputFormat::svg, .purpose = tq::Purpose::laser, .textOutlines = true}},
    {"laser SVG, kerf 0.2 mm", {.format = tq::OutputFormat::svg, .purpose = tq::Purpose::laser, .kerf = 0.2}},
    {"DXF", {.format = tq::OutputFormat::dxf}},
}};

void BM_CutterKitInMemory(benchmark::State& state)
{
    const CutterCase& c = kCases[static_cast<std::size_t>(state.range(0))];
    std::int64_t bytes = 0;
    for (auto _ : state) {
        std::string file;
        for (const tq::KitPage& page : tq::kitPages(tq::KitOptions{})) {
            file = tq::makePage(page, {.options = c.options, .latitudeOverPi = tq::kDefaultLatitude / 180},
                                std::move(file));
            bytes += static_cast<std::int64_t>(file.size());
        }
        benchmark::DoNotOptimize(file.data());
    }
    state.SetBytesProcessed(bytes);
    state.SetLabel(c.name);
}
BENCHMARK(BM_CutterKitInMemory)->DenseRange(0, static_cast<int>(kCases.size()) - 1)->Unit(benchmark::kMillisecond);

}  // namespace
