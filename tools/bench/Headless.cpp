/*
 * Times the game inside the benchmark's own process, without a window: the program undrawn, the
 * bare simulation step, and frames drawn off screen. Crowds come from StagedGame and have to be
 * marshalled again after every Batch frames, so the crowded loops run in batches, with the
 * marshalling untimed. The drawn benchmarks share DrawSteadyFrames, which settles the game before
 * it times batches of a DrawnGame. Results leave through the state's counters; the labels name the
 * targets without checking them.
 */
#include <algorithm>

#include <benchmark/benchmark.h>

#include "bench/StagedGame.h"
#include "desktop/OffscreenDisplay.h"
#include "game/sim/GameSimMode.h"
#include "harness/AllocationCounter.h"

namespace {

using benchmark::Counter;

constexpr int Batch = StagedGame::FramesPerMarshalling;
constexpr float FrameTime = 1.0f / DrivenGame::FramesPerSecond;

void Untimed(benchmark::State& state, const auto& work) {
    state.PauseTiming();
    work();
    state.ResumeTiming();
}

/// A staged game whose frames are drawn off screen.
struct DrawnGame {
    /// Answers the draw calls of the costliest frame.
    int RunBatch() {
        int drawCalls = 0;
        for (int i = 0; i < Batch; ++i) {
            Stage.Game().RunFrames();
            drawCalls = std::max(drawCalls, Display.Draw());
        }
        return drawCalls;
    }

    /// Lets animations end and wakes grow, and draws whatever is drawn only once.
    void Settle() {
        // Four batches of 30 make 120 undrawn frames; the RunBatch that follows draws 30 more,
        // whose draw calls are ignored.
        constexpr int Batches = 4;
        for (int i = 0; i < Batches; ++i) {
            Stage.Game().RunFrames(Batch);
            Marshal();
        }
        RunBatch();
    }

    // StagedGame::Marshal requires a running game, so nothing is done at the main menu, which goes
    // through the same drawing loop.
    void Marshal() {
        if (Stage.Game().Screen() == "GameSim") Stage.Marshal();
    }

    StagedGame Stage;
    Typeface Type;
    OffscreenDisplay Display{Type};
};

void ProgramWithoutDrawing(benchmark::State& state) {
    StagedGame stage;
    stage.Play();
    DrivenGame& game = stage.Game();
    game.SetAutoplay(true);
    size_t boats = 0;
    for ([[maybe_unused]] auto frame : state) {
        game.RunFrames();
        boats += game.Sim().Boats().size();
        if (game.Sim().IsGameOver()) Untimed(state, [&] { stage.Play(); });
    }
    state.counters["boats"] = Counter(static_cast<double>(boats), Counter::kAvgIterations);
    // The rate multiplies this by the iterations and divides by the elapsed real time, which gives
    // game seconds per real second.
    state.counters["game_seconds"] = Counter(FrameTime, Counter::kIsIterationInvariantRate);
    state.SetLabel("(target: 2k/s or more, times real time)");
}

void StepWithEveryPoolFull(benchmark::State& state) {
    StagedGame stage;
    stage.FillEveryPool();
    GameSimMode& sim = stage.Game().Sim();
    // One pass counts as 30 iterations, so the reported time is that of a single step.
    while (state.KeepRunningBatch(Batch)) {
        Untimed(state, [&] { stage.Marshal(); });
        for (int i = 0; i < Batch; ++i) sim.Simulate(FrameTime);
    }
    state.counters["boats"] = static_cast<double>(sim.Boats().size());
    state.SetLabel("(target: 0.15 ms or less)");
}

void DrawSteadyFrames(benchmark::State& state, DrawnGame& game) {
    game.Settle();
    int64_t allocations = 0;
    int drawCalls = 0;
    while (state.KeepRunningBatch(Batch)) {
        Untimed(state, [&] { game.Marshal(); });
        // Created after the marshalling, so that whatever that allocates stays out of the count.
        const AllocationCounter counter;
        drawCalls = std::max(drawCalls, game.RunBatch());
        allocations += counter.Count();
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["draw_calls"] = drawCalls;
    state.counters["frames"] = Counter(1, Counter::kIsIterationInvariantRate);
}

void BusiestHarbourDrawn(benchmark::State& state) {
    DrawnGame game;
    game.Stage.FillToPacingLimit();
    DrawSteadyFrames(state, game);
    state.counters["boats"] = static_cast<double>(game.Stage.Game().Sim().Boats().size());
    state.SetLabel("(targets: CPU 40 ms or less, 0 allocations, 60 draw calls or fewer, 60 frames/s or more)");
}

void MainMenuDrawn(benchmark::State& state) {
    DrawnGame game;
    DrawSteadyFrames(state, game);
    state.SetLabel("(target: 0 allocations)");
}

}  // namespace

BENCHMARK(ProgramWithoutDrawing)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(StepWithEveryPoolFull)->Unit(benchmark::kMillisecond);
// Process CPU time takes in the process's other threads too, so a renderer's worker threads count
// towards the CPU target.
BENCHMARK(BusiestHarbourDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(MainMenuDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
