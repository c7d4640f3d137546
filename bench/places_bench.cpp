// The gazetteer: reading the installed file, and the searches a user makes
// (a town by name, a shared name with its list, suggestions as letters are
// typed); and a time zone's file read and checked, then asked for a year's
// states.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/kit.h"
#include "app/place_setting.h"
#include "places/places.h"
#include "zones/zones.h"

namespace {

std::filesystem::path installedGazetteer()
{
    return tq::programDir().parent_path() / "share" / "tessarindol" / tq::kGazetteerFile;
}

void BM_GazetteerRead(benchmark::State& state)
{
    const std::filesystem::path path = installedGazetteer();
    for (auto _ : state) {
        tq::GazetteerReading reading = tq::readGazetteerFile(path);
        if (!reading.problem.empty()) state.SkipWithError(reading.problem.c_str());
        benchmark::DoNotOptimize(reading);
    }
}
BENCHMARK(BM_GazetteerRead)->Unit(benchmark::kMillisecond);

void BM_PlaceFound(benchmark::State& state)
{
    const tq::GazetteerReading reading = tq::readGazetteerFile(installedGazetteer());
    const char* const names[] = {"Zürich", "Berlin", "Frankfurt", "Springfield"};
    const char* const typed = names[state.range(0)];
    state.SetLabel(typed);
    for (auto _ : state) benchmark::DoNotOptimize(tq::findPlace(reading.gazetteer, typed));
}
BENCHMARK(BM_PlaceFound)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_PlacesSuggested(benchmark::State& state)
{
    const tq::GazetteerReading reading = tq::readGazetteerFile(installedGazetteer());
    for (auto _ : state) benchmark::DoNotOptimize(tq::suggestPlaces(reading.gazetteer, "fra", 8));
}
BENCHMARK(BM_PlacesSuggested)->Unit(benchmark::kMillisecond);

void BM_ZoneRead(benchmark::State& state)
{
    for (auto _ : state) {
        tq::ZoneReading zone = tq::readZone("Europe/Berlin");
        if (!zone.rules) state.SkipWithError(zone.problem.c_str());
        benchmark::DoNotOptimize(zone);
    }
}
BENCHMARK(BM_ZoneRead)->Unit(benchmark::kMicrosecond);

// The zone's state at noon of each day of 2050, from the file's closing rule.
void BM_ZoneYearFromRule(benchmark::State& state)
{
    const tq::ZoneReading zone = tq::readZone("Europe/Berlin");
    using namespace std::chrono;
    const sys_seconds start = sys_days{year{2050} / 1 / 1} + hours{12};
    for (auto _ : state)
        for (int day = 0; day < 365; ++day) benchmark::DoNotOptimize(zone.rules(start + days{day}));
}
BENCHMARK(BM_ZoneYearFromRule)->Unit(benchmark::kMicrosecond);

}  // namespace
