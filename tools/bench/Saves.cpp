#include <string>
#include <vector>

#include <benchmark/benchmark.h>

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

}  // namespace

BENCHMARK(RecordsRead)
    ->RangeMultiplier(8)
    ->Range(1 << 9, 1 << 18)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
