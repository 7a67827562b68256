/*
 * Measures how long the real game takes, as a separate process, from its launch to its main menu,
 * and how much memory it has used at its peak. Each iteration starts the game with an empty save
 * folder and watches its error output for the message that it is on screen.
 */
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include <benchmark/benchmark.h>

#include "harness/XServer.h"

namespace {

using Clock = std::chrono::steady_clock;

/// Long enough for the menu to come to rest.
constexpr std::chrono::seconds TimeAtMenu{1};

// The kernel gives the peak resident size in units of 1024 bytes: 100000 kB becomes 102.4 MB. The
// conversion skips the blanks before the number and stops at the unit.
double PeakMegabytes(const Process& process) {
    constexpr std::string_view Field = "VmHWM:";
    const std::string status = FileContents(fmt::format("/proc/{}/status", process.Id()));
    const size_t at = status.find(Field);
    Require(at != status.npos, "the game has ended: {}", process.Errors());
    return std::stod(status.substr(at + Field.size())) * 1024 / 1e6;
}

void LaunchToMainMenu(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    std::optional<XServer> server;
    // The server is declared outside the loop, so one started here serves all the launches.
    if (!display || !*display) display = server.emplace().Name().c_str();

    double peak = 0;
    for ([[maybe_unused]] auto launch : state) {
        const TemporaryFolder saves;
        const Clock::time_point start = Clock::now();
        const Process game({fmt::format("DISPLAY={}", display), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                            TIDELINE_GAME, "--verbose", "--data-dir", saves.Path(), "--size", "540x960"});
        const bool hasArrived =
            Eventually([&] { return game.Errors().find("The game is on screen") != std::string::npos; });
        // The time is taken before the rest at the menu, so neither that pause nor the game's
        // shutdown is part of the result.
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        Require(hasArrived, "the game does not reach its main menu: {}", game.Errors());

        std::this_thread::sleep_for(TimeAtMenu);
        peak = std::max(peak, PeakMegabytes(game));
    }
    state.counters["peak_MB"] = peak;
    state.SetLabel("(targets: 800 ms or less, 150 MB or less)");
}

}  // namespace

BENCHMARK(LaunchToMainMenu)->Unit(benchmark::kMillisecond)->UseManualTime();
