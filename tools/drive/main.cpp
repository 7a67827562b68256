#include <csignal>
#include <cstdlib>
#include <iostream>

#include <unistd.h>

#include "desktop/DataFolder.h"
#include "desktop/Options.h"
#include "desktop/Signals.h"
#include "desktop/device/StandardErrorLog.h"
#include "drive/DriveScript.h"
#include "drive/DrivenGame.h"
#include "engine/device/TemporaryFolder.h"
#include "host/Host.h"

namespace {

volatile std::sig_atomic_t IsStopRequested = 0;

/// Ended from outside, the driver quits in the ordinary way, as the game does: the game saves on its way out, and the
/// temporary folder goes. Closing the input also ends a read of the next command that is under way, which starts again
/// and finds it closed, or is about to begin.
void RequestStop(int /*signal*/) {
    IsStopRequested = 1;
    close(STDIN_FILENO);
}

int Drive(const Options& options) {
    MemoryDevice hardware;
    std::optional<TemporaryFolder> temporary;
    if (!options.DataFolder) hardware.Facts.PersistentDataFolder = temporary.emplace().Path();
    DrivenGame::Furnish(hardware.Facts);
    options.ApplyTo(hardware.Screen, hardware.Facts);

    StandardErrorLog log(options.Verbose);
    const std::optional<FolderLock> lock = HoldDataFolder(hardware.Facts.PersistentDataFolder, log);
    const HostOptions host{.ConfigSource = options.Config.value_or("")};
    DrivenGame game(hardware, log, host, options.Seed.value_or(DrivenGame::DefaultSeed));
    RunDriveScript(game, std::cin, std::cout, [] { return IsStopRequested != 0; });
    return game.Quit();
}

}  // namespace

int main(int argc, char* argv[]) {
    // A reader that goes away fails the next `state`, which still removes the temporary folder.
    std::signal(SIGPIPE, SIG_IGN);
    CatchSignals({SIGTERM, SIGINT, SIGHUP}, RequestStop);
    try {
        const Options options = Options::Parse(Program::Driver, {argv + 1, argv + argc});
        if (!options.Answer) return Drive(options);
        PrintAnswer(*options.Answer);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "tideline-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
