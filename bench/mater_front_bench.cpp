// The mater front page built in memory, at the equator, the default latitude
// and the pole: the plate is the only part of the kit that depends on the
// latitude, and its line count runs from about 4000 to 5700 with it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "app/kit.h"

namespace {

void BM_MaterFront(benchmark::State& state)
{
    const double latitude = static_cast<double>(state.range(0)) / 10;
    std::int64_t bytes = 0;
    for (auto _ : state) {
        const std::string page = tq::makePage(tq::kMaterFrontPage, {.latitudeOverPi = latitude / 180});
        bytes += static_cast<std::int64_t>(page.size());
        benchmark::DoNotOptimize(page.data());
    }
    state.SetBytesProcessed(bytes);
    state.SetLabel(std::to_string(latitude).substr(0, 4) + " deg");
}
// Latitude in tenths of a degree.
BENCHMARK(BM_MaterFront)->Arg(0)->Arg(511)->Arg(900)->Unit(benchmark::kMillisecond);

}  // namespace
