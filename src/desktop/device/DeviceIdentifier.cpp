#include "desktop/device/DeviceIdentifier.h"

#include <filesystem>
#include <random>
#include <sstream>
#include <system_error>

#include <fmt/core.h>

#include "engine/core/Console.h"
#include "foundation/files/SetAside.h"
#include "foundation/files/WholeFile.h"

namespace {

constexpr size_t DigitCount = 32;
/// The game writes 33 bytes; room for a hand edit's spaces and lines, and read at once.
constexpr std::uintmax_t MaxBytes = 4096;

bool IsIdentifier(const std::string& text) {
    return text.size() == DigitCount && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string RandomIdentifier() {
    std::random_device random;
    std::string identifier;
    while (identifier.size() < DigitCount) identifier += fmt::format("{:08x}", random());
    return identifier;
}

/// What lies there may be the user's, so it is moved aside rather than written over. False when it cannot be moved.
bool SetAsideMisfit(const std::string& path, const std::string& misfit) {
    std::error_code error;
    const std::string keptAs = SetAside::Move(path, error);
    if (error && error != std::errc::no_such_file_or_directory) {
        Console::Warning(
            fmt::format("{} cannot be the device's identifier ({}), and cannot be moved ({}): a new one "
                        "lasts for this run",
                        path, misfit, error.message()));
        return false;
    }
    if (!error) {
        Console::Warning(fmt::format("{} cannot be the device's identifier ({}), and is kept as {}: a new one is made",
                                     path, misfit, keptAs));
    }
    return true;
}

}  // namespace

std::string LoadDeviceIdentifier(const std::string& dataFolder) {
    const std::string path = dataFolder + "/device-id";
    // A link is followed, as to a save; one that leads nowhere is set aside.
    std::optional<std::string> misfit = WholeFile::FindMisfit(path, WholeFile::Links::Followed, MaxBytes);
    if (!misfit && WholeFile::IsAnythingAt(path)) {
        try {
            std::string identifier;
            std::istringstream(WholeFile::Read(path, MaxBytes)) >> identifier;
            if (IsIdentifier(identifier)) return identifier;
            misfit = "it holds no identifier";
        } catch (const std::system_error& error) {
            // The next start may well be able to read it, so it stays where it is.
            Console::Warning(fmt::format("{}: the device's identifier lasts for this run", error.what()));
            return RandomIdentifier();
        }
    }
    if (misfit && !SetAsideMisfit(path, *misfit)) return RandomIdentifier();

    const std::string identifier = RandomIdentifier();
    std::error_code ignored;
    std::filesystem::create_directories(dataFolder, ignored);
    try {
        // Written whole or not at all, since a half-written one would be a different device at the next start.
        WholeFile::Replace(path, identifier + '\n');
    } catch (const std::exception&) {
    }
    return identifier;
}
