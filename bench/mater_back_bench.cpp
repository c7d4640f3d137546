// The mater back: the whole page built in memory, and its heaviest sections
// drawn alone.
#include <benchmark/benchmark.h>

#include <string>

#include "app/kit.h"
#include "pdf/page.h"
#include "plates/mater_back/calendar_ring.h"
#include "plates/mater_back/zodiac_ring.h"
#include "plates/rule_strips.h"

namespace {

// Builds the whole mater back page with default input on each iteration; the page sizes are summed
// so the report shows throughput in bytes.
void BM_MaterBackInMemory(benchmark::State& state)
{
    std::int64_t bytes = 0;
    for (auto _ : state) {
        const std::string page = tq::makePage(tq::kMaterBackPage, {});
        bytes += static_cast<std::int64_t>(page.size());
        benchmark::DoNotOptimize(page.data());
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_MaterBackInMemory)->Unit(benchmark::kMicrosecond);

// Times one drawing routine alone: each iteration starts from a new empty PdfPage, so its
// construction is in the time, and the stream length is passed to DoNotOptimize so the drawing
// cannot be optimised away.
template <class Draw>
void drawOnPage(benchmark::State& state, Draw draw)
{
    for (auto _ : state) {
        tq::PdfPage page;
        draw(page);
        benchmark::DoNotOptimize(page.streamLength());
    }
}

void BM_CalendarRing(benchmark::State& state)
{
    // The ring is drawn with the classic month names.
    drawOnPage(state, [](tq::Canvas& page) { tq::drawCalendarRing(page, tq::kClassicTexts.months); });
}
BENCHMARK(BM_CalendarRing)->Unit(benchmark::kMicrosecond);

void BM_ZodiacRing(benchmark::State& state)
{
    // The ring is drawn with the classic sign abbreviations.
    drawOnPage(state, [](tq::Canvas& page) { tq::drawZodiacRing(page, tq::kClassicTexts.signAbbreviations); });
}
BENCHMARK(BM_ZodiacRing)->Unit(benchmark::kMicrosecond);

void BM_RuleStripsWithScale(benchmark::State& state)
{
    drawOnPage(state, [](tq::Canvas& page) { tq::drawRuleStrips(page, true); });
}
BENCHMARK(BM_RuleStripsWithScale)->Unit(benchmark::kMicrosecond);

}  // namespace
