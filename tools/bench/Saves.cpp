#include <iterator>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "app/save/RecordManager.h"
#include "engine/records/RecordJson.h"

namespace {

/// The form of the records' file.
struct RecordDatabase {
    void Fields(auto& field) { field("LevelRecords", LevelRecords); }

    std::vector<LevelRecord> LevelRecords;
};

/// A file far larger than any real save, which must still be read in time and memory that grow with it, no faster.
void RecordsRead(benchmark::State& state) {
    RecordDatabase database;
    for (int i = 0; i < state.range(0); ++i) {
        database.LevelRecords.push_back(
            {.levelId = i % 5 + 1, .playerId = i + 1, .lifetimePlayCount = 3, .lifetimeCargo = 40, .maxCargo = 20});
    }
    const std::string json = RecordJson::Write(database);
    for ([[maybe_unused]] auto read : state) benchmark::DoNotOptimize(RecordJson::Read<RecordDatabase>(json));
    state.SetComplexityN(state.range(0));
    state.counters["records"] =
        benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
    state.SetLabel("(target: time in proportion to the records)");
}

/// A file of one flat object, {"k0":0,"k1":0,...}, of the given size in bytes. Its keys are none of the record's, so
/// reading it is all parsing; it stands for any save whose objects hold many keys.
void RecordsReadFlatObject(benchmark::State& state) {
    const auto size = static_cast<size_t>(state.range(0));
    std::string json = "{";
    for (int key = 0; json.size() + fmt::formatted_size("\"k{}\":0,", key) < size; ++key) {
        fmt::format_to(std::back_inserter(json), "\"k{}\":0,", key);
    }
    json.back() = '}';
    for ([[maybe_unused]] auto read : state) benchmark::DoNotOptimize(RecordJson::Read<RecordDatabase>(json));
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
    state.SetLabel("(target: time in proportion to the size)");
}

}  // namespace

BENCHMARK(RecordsRead)
    ->RangeMultiplier(8)
    ->Range(1 << 9, 1 << 18)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(RecordsReadFlatObject)
    ->RangeMultiplier(2)
    ->Range(128 << 10, 1 << 20)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
