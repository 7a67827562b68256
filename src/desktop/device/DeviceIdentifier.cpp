#include "desktop/device/DeviceIdentifier.h"

#include <filesystem>
#include <random>
#include <sstream>

#include <fmt/core.h>

#include "foundation/files/WholeFile.h"

namespace {

constexpr size_t DigitCount = 32;

bool IsIdentifier(const std::string& text) {
    return text.size() == DigitCount && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string RandomIdentifier() {
    std::random_device random;
    std::string identifier;
    while (identifier.size() < DigitCount) identifier += fmt::format("{:08x}", random());
    return identifier;
}

}  // namespace

std::string LoadDeviceIdentifier(const std::string& dataFolder) {
    const std::string path = dataFolder + "/device-id";
    std::string identifier;
    try {
        std::istringstream(WholeFile::Read(path)) >> identifier;
    } catch (const std::exception&) {
    }
    if (IsIdentifier(identifier)) return identifier;

    identifier = RandomIdentifier();
    std::error_code ignored;
    std::filesystem::create_directories(dataFolder, ignored);
    try {
        // Written whole or not at all, since a half-written one would be a different device at the next start.
        WholeFile::Replace(path, identifier + '\n');
    } catch (const std::exception&) {
    }
    return identifier;
}
