#include "soak/Voyage.h"

#include <algorithm>

#include <malloc.h>
#include <unistd.h>

#include "desktop/DataFolder.h"
#include "desktop/Options.h"
#include "engine/core/Time.h"
#include "engine/device/TemporaryFolder.h"
#include "harness/Tool.h"
#include "host/Host.h"
#include "soak/Lookout.h"
#include "soak/Monkey.h"

/// There only under a sanitizer, whose allocator the C library knows nothing of.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

namespace {

// The two lengths share no factor, so that successive seeds go through every pairing.
constexpr Options::ScreenSize Screens[] = {{540, 960}, {540, 1200}, {768, 1024}};
constexpr const char* Configurations[] = {"endless", "interstitials", "no-continue-screen", "as-shipped"};

constexpr int MinLaps = 3;
constexpr int64_t MaxFramesInHarbour = 12 * 60 * DrivenGame::FramesPerSecond;
/// Of real time. A stay takes a few at the most, so one that takes this many hangs.
constexpr unsigned MaxSecondsInHarbour = 300;
/// What lists and caches still grow by after the first lap, as rare things happen for the first time.
constexpr int64_t HeapAllowance = 256 * 1024;

Options::ScreenSize ScreenOf(int seed) { return Screens[seed % std::size(Screens)]; }

std::string ConfigurationOf(int seed) {
    return fmt::format(TIDELINE_SOURCE_FOLDER "/tools/soak/configs/{}.json",
                       Configurations[seed % std::size(Configurations)]);
}

/// The C library keeps a few freed blocks of each small size at hand, and counts them as in use. Full, that store
/// weighs the same every time.
void FillBlockCache() {
    for (size_t size = 8; size <= 1032; size += 16) {
        void* volatile blocks[8];
        for (auto& block : blocks) block = malloc(size);
        for (auto& block : blocks) free(block);
    }
}

int64_t HeapInUse() {
    if (__sanitizer_get_current_allocated_bytes) return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
    FillBlockCache();
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
}

/// Ends at the main menu of the last harbour, so that one lap's end is like another's.
void SailLap(Pilot& pilot, Monkey& monkey, int64_t framesInHarbour) {
    for (const int harbour : Harbours()) {
        alarm(MaxSecondsInHarbour);
        pilot.ChooseHarbour(harbour);
        pilot.ReachGame();
        monkey.Arrive();
        for (const int64_t end = Time::FrameCount() + framesInHarbour; Time::FrameCount() < end;) monkey.Act();
        monkey.LetGo();
    }
    pilot.ChooseHarbour(Harbours().back());
}

}  // namespace

std::string Voyage::DriverOptions() const {
    const auto [width, height] = ScreenOf(Seed);
    return fmt::format("--seed {} --size {}x{} --config {}", Seed, width, height, ConfigurationOf(Seed));
}

void Voyage::Sail(std::ostream& script, Tally& tally) const {
    const TemporaryFolder data;
    MemoryDevice hardware;
    DrivenGame::Furnish(hardware.Facts);
    Options{.DataFolder = data.Path(), .Size = ScreenOf(Seed)}.ApplyTo(hardware.Screen, hardware.Facts);

    Lookout lookout(tally);
    const std::optional<FolderLock> lock = HoldDataFolder(data.Path(), lookout);
    DrivenGame game(hardware, lookout, {.ConfigSource = ConfigurationOf(Seed)}, Seed);
    game.AfterFrame = [&] { lookout.Look(game); };
    Pilot pilot(game, &script);
    Monkey monkey(pilot, Seed);
    alarm(MaxSecondsInHarbour);
    monkey.DisturbBoot();
    pilot.ReachMainMenu();

    const int64_t framesInHarbour = std::min(MaxFramesInHarbour, Frames / MinLaps / std::ssize(Harbours()));
    std::optional<int64_t> heapAfterFirstLap;
    while (Time::FrameCount() < Frames) {
        SailLap(pilot, monkey, framesInHarbour);
        ++tally.Laps;
        if (!heapAfterFirstLap) heapAfterFirstLap = HeapInUse();
        const int64_t growth = HeapInUse() - *heapAfterFirstLap;
        tally.LargestHeapGrowth = std::max(tally.LargestHeapGrowth, growth);
        Require(growth <= HeapAllowance, "the heap has grown by {} bytes since the first lap", growth);
    }
    Require(game.Quit() == EXIT_SUCCESS, "the application ends with a failure");
}
