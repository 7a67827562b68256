/*
 * Starts the desktop game and runs it until it quits. The parsed options either hold an answer to
 * print or go to Play, which builds the devices, then the engine on top of them, then the
 * application, and enters the frame loop. Play's locals are destroyed in reverse order, so the
 * engine goes before the devices it refers to. A standard exception from any of these steps ends
 * up in main, which prints it and returns a failing status.
 */
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

#include <fmt/core.h>

#include "app/Application.h"
#include "desktop/Browser.h"
#include "desktop/DataFolder.h"
#include "desktop/Folders.h"
#include "desktop/Options.h"
#include "desktop/device/CurlWebClient.h"
#include "desktop/device/DeviceIdentifier.h"
#include "desktop/device/Loudspeaker.h"
#include "desktop/device/StandardErrorLog.h"
#include "desktop/device/SystemClock.h"
#include "desktop/device/Typeface.h"
#include "desktop/window/FramePacer.h"
#include "desktop/window/GameWindow.h"
#include "engine/Engine.h"
#include "engine/core/Console.h"
#include "engine/device/Input.h"
#include "host/Host.h"

namespace {

/// The boot takes a frame for each of its steps. Once the loading screen is up, that many are neither drawn nor paced;
/// a boot that needs more is waiting for something.
constexpr int HurriedFrames = 60;

/// A game started from the desktop's menu has no terminal to show its standard error.
void ShowMessage(const std::string& text) {
    const auto isSet = [](const char* variable) { return std::getenv(variable) && *std::getenv(variable); };
    // Without a display there is nowhere to put a box, and main has already written the error to
    // standard error.
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Tideline", text.c_str(), nullptr);
}

HostOptions HostFor(const Options& options) {
    return {.ConfigSource = options.Config.value_or(""),
            .Locale = UserLocale(),
            .OpenBrowser = OpenBrowser,
            .AdMobHasOwnThread = true};
}

/// Returns the program's exit status.
int RunFrames(Engine& engine, GameWindow& window) {
    FramePacer pacer(FramePacer::Clock::now());
    bool isBooting = true;
    for (int64_t frame = 0; !window.IsQuitRequested() && !engine.RequestedExitStatus(); ++frame) {
        window.TakeEvents();
        engine.Frame(pacer.BeginFrame(FramePacer::Clock::now()));
        // Once isBooting is false the && keeps it false, so the hurry cannot come back later. The
        // exchange returns the old value, which makes wasBooting differ from isBooting in one
        // frame at most.
        const bool wasBooting = std::exchange(isBooting, isBooting && IsApplicationBooting());
        // Frame 0 goes on to show the window. While the boot lasts, frames 1 to 59 skip both
        // drawing and sleeping, and from frame 60 on they are drawn and paced as in play.
        if (isBooting && frame > 0 && frame < HurriedFrames) continue;

        // Opened only once the first frame has put up the loading screen.
        if (frame == 0) {
            window.Show();
        } else {
            window.Draw();
        }
        if (wasBooting && !isBooting) Console::Info("The game is on screen");
        std::this_thread::sleep_until(pacer.ScheduleNext(engine.GetDevice().Screen.TargetFrameRate));
    }
    engine.NotifyQuit();
    return engine.RequestedExitStatus().value_or(EXIT_SUCCESS);
}

int Play(const Options& options) {
    DeviceFacts facts{.ContentFolder = FindContentFolder(),
                      .PersistentDataFolder = options.DataFolder ? *options.DataFolder : DefaultDataFolder()};
    StandardErrorLog log(options.Verbose);
    // Taken before LoadDeviceIdentifier, which may write to the folder, and kept in a local so
    // that it lasts until Play returns.
    const std::optional<FolderLock> lock = HoldDataFolder(facts.PersistentDataFolder, log);
    Typeface typeface;
    GameWindow window(typeface);

    const PixelSize size = GameWindow::DefaultScreenSize();
    DeviceScreen screen{.Width = size.x, .Height = size.y};
    options.ApplyTo(screen, facts);
    facts.UniqueIdentifier = LoadDeviceIdentifier(facts.PersistentDataFolder);

    Input controls;
    SystemClock clock;
    CurlWebClient web;
    Loudspeaker loudspeaker(log);
    Device device{screen, facts, controls, clock, loudspeaker, web, typeface, log};

    Engine engine(device);
    window.BackgroundChanged.Add([&](bool isInBackground) {
        loudspeaker.SetMuted(isInBackground);
        engine.NotifyPause(isInBackground);
    });
    InstallHost(HostFor(options));
    StartApplication();
    return RunFrames(engine, window);
}

}  // namespace

int main(int argc, char* argv[]) {
    try {
        const Options options = Options::Parse(Program::Game, {argv + 1, argv + argc});
        if (!options.Answer) return Play(options);
        PrintAnswer(*options.Answer);
        return EXIT_SUCCESS;
    } catch (const FolderInUse& error) {
        std::fprintf(stderr, "tideline: %s\n", error.what());
        // This handler stands before the general one because a second start from the menu would
        // otherwise seem to do nothing.
        ShowMessage(fmt::format("Tideline is already running with {}.", error.Folder()));
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tideline: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
