// tideline-soak MINUTES [SEED] plays the game at random for that much game time. See docs/testing.md.

#include <algorithm>
#include <fstream>
#include <iostream>

#include "drive/DrivenGame.h"
#include "engine/device/TemporaryFolder.h"
#include "harness/ChildProcess.h"
#include "harness/Tool.h"
#include "soak/Voyage.h"

namespace {

// Splits the requested game time into voyages and sails them one after another, each in a child
// process, until the shared tally has enough frames. The children add to that tally, and their
// commands go to a script file that the parent prints if one fails. A failed voyage throws, which
// ends the soak before its report.
constexpr int64_t Minute = 60 * DrivenGame::FramesPerSecond;
constexpr int64_t LongestVoyage = 8 * 60 * Minute;
/// Even a short soak has one for each configuration.
constexpr int MinVoyages = 4;

/// In a process of its own, so that its script can be printed even after a crash.
void Sail(const Voyage& voyage, Tally& tally) {
    // Belongs to the parent, so the script file outlasts a child that crashes.
    const TemporaryFolder folder;
    const std::string scriptFile = folder.Path() + "/script";
    const std::optional<std::string> failure = ChildProcess([&] {
                                                   std::ofstream script(scriptFile);
                                                   voyage.Sail(script, tally);
                                               }).Wait();
    if (!failure) return;

    std::cout << "# tideline-drive " << voyage.DriverOptions() << '\n'
              << std::ifstream(scriptFile).rdbuf() << "state" << std::endl;
    throw std::runtime_error(
        fmt::format("The voyage with seed {} failed: {}. Its script is on standard output.", voyage.Seed, *failure));
}

void Report(const Tally& tally) {
    // Whole minutes, rounded down: 119 seconds of play count as 1.
    fmt::print("{} minutes of game time, {} of them in running games; {} laps of the harbours\n", tally.Frames / Minute,
               tally.FramesPlayed / Minute, tally.Laps);
    fmt::print("{} games, {} crashes, {} continues, {} ads\n", tally.Games, tally.Crashes, tally.Continues, tally.Ads);
    fmt::print("{} items delivered and {} plundered; best score {}\n", tally.CargoDelivered, tally.CargoPlundered,
               tally.BestScore);
    fmt::print("a harbour was empty for {} s at the most; the heap grew by {} bytes at the most\n",
               tally.LongestEmptyHarbour / DrivenGame::FramesPerSecond, tally.LargestHeapGrowth);
}

void Soak(int minutes, int seed) {
    const int64_t frames = minutes * Minute;
    const SharedValue<Tally> tally;
    // For 60 minutes each voyage is given 15; for 2400 it would be 600, which the limit cuts to
    // 480. A voyage finishes its last lap, so the total may overshoot. The next seed brings the
    // next configuration.
    for (Voyage voyage{seed, std::min(frames / MinVoyages, LongestVoyage)}; tally->Frames < frames; ++voyage.Seed) {
        Sail(voyage, *tally);
    }
    Report(*tally);
    // Comes after the report, so the figures are printed even when this check fails.
    Require(tally->CargoDelivered > 0 && tally->Crashes > 0, "The game was hardly played, so this proves nothing.");
}

}  // namespace

int main(int argc, char* argv[]) { return RunTool(argc, argv, "MINUTES", Soak); }
