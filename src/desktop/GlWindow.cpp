#include "desktop/GlWindow.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>
#include <malloc.h>

// Present only under LeakSanitizer.
extern "C" [[gnu::weak]] void __lsan_disable();
extern "C" [[gnu::weak]] void __lsan_enable();

namespace {

/// Keeps LeakSanitizer from blaming the game for D-Bus and the graphics driver. They never free what they set up at
/// their start, and what the driver's globals hold later would seem lost once it is unloaded.
struct DriverStartup {
    DriverStartup() {
        if (__lsan_disable) __lsan_disable();
    }
    ~DriverStartup() {
        if (!__lsan_enable) return;
        for (const link_map* library = _r_debug.r_map; library; library = library->l_next) {
            dlopen(library->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        }
        __lsan_enable();
    }
};

bool IsSet(const char* variable) {
    const char* const value = std::getenv(variable);
    return value && *value;
}

/// Left to itself, SDL falls back on drivers that show nothing, and the game would run unseen.
const char* DisplayDrivers() {
    if (IsSet("SDL_VIDEODRIVER")) return std::getenv("SDL_VIDEODRIVER");
    if (IsSet("DISPLAY")) return IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    if (IsSet("WAYLAND_DISPLAY")) return "wayland";
    throw std::runtime_error("there is no display to play on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
}

/// Says which display the drivers were sent to, so that a player can tell a mistyped one from a server that is gone.
std::string CannotOpen(GlWindow::Place place) {
    if (place == GlWindow::Place::Offscreen) return "the display cannot be opened";
    std::vector<std::string> tried;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (IsSet(variable)) tried.push_back(fmt::format("{}={}", variable, std::getenv(variable)));
    }
    if (tried.empty()) return "the display cannot be opened, and neither DISPLAY nor WAYLAND_DISPLAY is set";
    return fmt::format("the display at {} cannot be opened", fmt::join(tried, " or "));
}

SdlSubsystem StartVideo(GlWindow::Place place) {
    const bool isOffscreen = place == GlWindow::Place::Offscreen;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isOffscreen ? "offscreen" : DisplayDrivers(), SDL_HINT_OVERRIDE);
    // SDL turns SIGINT and SIGTERM into its quit event, which nobody would read off screen.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
    const DriverStartup startup;
    return {SDL_INIT_VIDEO, CannotOpen(place)};
}

/// Mesa's software renderer takes and frees megabytes in every frame. Handing them back to the system each time would
/// double the cost of a triangle.
void KeepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

}  // namespace

GlWindow::GlWindow(Place place) : _Video(StartVideo(place)) {
    const DriverStartup startup;
    KeepFreedMemory();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    constexpr Uint32 Flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _Window.reset(SDL_CreateWindow("Tideline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 64, 64, Flags));
    if (_Window) _Context.reset(SDL_GL_CreateContext(_Window.get()));
    if (!_Context) ThrowSdlError("OpenGL ES 3.0 is not available");
}
