// The gazetteer: reading the installed file, and the searches a user makes
// (a town by name, a shared name with its list, suggestions as letters are
// typed).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/kit.h"
#include "app/place_setting.h"
#include "places/places.h"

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

}  // namespace
