/*
 * Turns the command line into an Options value, which is then applied to the device's settings.
 * Parse walks the arguments once and hands values to the small parsers above it; a value that
 * cannot be used ends in an exception with one line of text. ApplyTo writes only the settings that
 * were given, and leaves Answer, Config, Seed and Verbose for the caller to read.
 */
#include "desktop/Options.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include <fmt/core.h>

#include "engine/device/Device.h"

namespace {

constexpr int MinScreenSide = 120;
constexpr int MaxScreenSide = 4096;

std::string_view NameOf(Program program) { return program == Program::Game ? "tideline" : "tideline-drive"; }

// This list and the tests in Parse are separate, so a new option goes into both. The seed's line
// is left out for the game, where Parse refuses --seed as unknown.
std::string Usage(Program program) {
    const bool isGame = program == Program::Game;
    return fmt::format(
        "Usage: {} [OPTION]...\n"
        "{}\n\n"
        "  --data-dir DIR     keep saves in DIR (default: {})\n"
        "  --config FILE|URL  take the remote configuration from this JSON object\n"
        "  --offline          play as a device without internet\n"
        "  --size WxH         the screen in pixels (default: {})\n"
        "{}"
        "  --verbose          log information too, beside warnings and errors\n"
        "  --help             show this text\n"
        "  --version          show the version\n",
        NameOf(program),
        isGame ? "Steer boats to their docks with the mouse or a finger, and keep them apart."
               : "Plays Tideline without a display, by commands read from standard input.",
        isGame ? "~/.local/share/tideline" : "a temporary folder", isGame ? "9:16, fitted to the desktop" : "540x960",
        isGame ? "" : "  --seed N           one seed and one script always give one result\n");
}

// The whole text must be one number that fits an int. "12x" stops short of the end, "+5" and an
// empty text are not accepted by from_chars, and 3000000000 overflows, so each gives none; "-5" is
// taken.
std::optional<int> ParseWholeNumber(std::string_view text) {
    int value = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    return error == std::errc() && end == last ? std::optional(value) : std::nullopt;
}

Options::ScreenSize ParseSize(std::string_view text) {
    // An empty optional compares as less than any number, so a side that did not parse fails the
    // first test.
    const auto isSide = [](std::optional<int> side) { return side >= MinScreenSide && side <= MaxScreenSide; };
    const size_t cross = text.find('x');
    if (cross != text.npos) {
        const std::optional<int> width = ParseWholeNumber(text.substr(0, cross));
        // Everything after the first x is the height, so "540x960x2" fails on "960x2".
        const std::optional<int> height = ParseWholeNumber(text.substr(cross + 1));
        if (isSide(width) && isSide(height)) return {*width, *height};
    }
    throw std::runtime_error(fmt::format("--size takes WxH, each from {} to {}, such as 540x960, not '{}'",
                                         MinScreenSide, MaxScreenSide, text));
}

int ParseSeed(std::string_view text) {
    if (const std::optional<int> seed = ParseWholeNumber(text)) return *seed;
    throw std::runtime_error(fmt::format("--seed takes a 32-bit whole number, not '{}'", text));
}

}  // namespace

Options Options::Parse(Program program, std::span<const char* const> arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        const auto takeValue = [&] {
            // This moves the loop's own index, so the value is not read as an option next. It is
            // taken whatever it looks like: "--data-dir --offline" names a folder "--offline". An
            // empty value is refused like a missing one.
            if (++i == arguments.size() || !*arguments[i])
                throw std::runtime_error(fmt::format("{} needs a value", name));
            return std::string(arguments[i]);
        };

        // Returns at once, so what follows is not looked at, but a fault in an earlier argument
        // has already thrown.
        if (name == "--help") return {.Answer = Usage(program)};
        if (name == "--version") return {.Answer = fmt::format("{} {}\n", NameOf(program), TIDELINE_VERSION)};

        if (name == "--data-dir") {
            options.DataFolder = takeValue();
        } else if (name == "--config") {
            options.Config = takeValue();
        } else if (name == "--size") {
            options.Size = ParseSize(takeValue());
        } else if (name == "--seed" && program == Program::Driver) {
            options.Seed = ParseSeed(takeValue());
        } else if (name == "--offline") {
            options.Offline = true;
        } else if (name == "--verbose") {
            options.Verbose = true;
        } else {
            throw std::runtime_error(fmt::format("unknown option '{}'; --help lists the options", name));
        }
    }
    return options;
}

void Options::ApplyTo(DeviceScreen& screen, DeviceFacts& facts) const {
    if (Size) {
        screen.Width = Size->Width;
        screen.Height = Size->Height;
    }
    if (DataFolder) facts.PersistentDataFolder = *DataFolder;
    if (Offline) facts.Reachability = NetworkReachability::NotReachable;
}

void PrintAnswer(std::string_view answer) {
    // A full output takes the text into the buffer, and fails only at the flush.
    const bool isWritten = std::fwrite(answer.data(), 1, answer.size(), stdout) == answer.size();
    // The flush comes first in the test so that it runs even after a short write.
    if (!(std::fflush(stdout) == 0 && isWritten)) {
        throw std::system_error(errno, std::generic_category(), "the answer cannot be written to standard output");
    }
}
