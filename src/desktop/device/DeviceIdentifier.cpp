#include <filesystem>
#include <fstream>
#include <random>

#include <fmt/core.h>

#include "host/Host.h"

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
    std::ifstream(path) >> identifier;
    if (IsIdentifier(identifier)) return identifier;

    identifier = RandomIdentifier();
    std::error_code ignored;
    std::filesystem::create_directories(dataFolder, ignored);
    std::ofstream(path) << identifier << '\n';
    return identifier;
}
