#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

struct DeviceFacts;
struct DeviceScreen;

/// The game, `tideline`, or the development tool that plays it from a script, `tideline-drive`.
enum class Program { Game, Driver };

/// What the command line says about the device's circumstances.
struct Options {
    struct ScreenSize {
        int Width = 0, Height = 0;
    };

    /// `arguments` are those after the program's name. Throws one line that says what is wrong with them.
    static Options Parse(Program program, std::span<const char* const> arguments);

    /// Sets what the options say of the screen, the data folder and reachability, and leaves the rest.
    void ApplyTo(DeviceScreen& screen, DeviceFacts& facts) const;

    /// The answer to --help or --version, which the program prints instead of running.
    std::optional<std::string> Answer;
    std::optional<std::string> DataFolder;
    std::optional<std::string> Config;  ///< A file or a URL.
    std::optional<ScreenSize> Size;
    std::optional<int> Seed;  ///< The driver's alone.
    bool Offline = false;
    bool Verbose = false;
};

/// Prints the answer to --help or --version on standard output. Throws when it cannot all be written, as to a full
/// disk.
void PrintAnswer(std::string_view answer);
