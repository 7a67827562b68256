/*
 * Finds a regular file below a content subfolder by its relative path, and reads files whole.
 */
#include "engine/resources/ContentFiles.h"

#include <filesystem>
#include <fstream>

#include <fmt/core.h>

#include "engine/device/Device.h"

std::optional<std::string> ContentFiles::Locate(std::string_view subfolder, std::string_view path) {
    if (path.find('\0') != std::string_view::npos) return std::nullopt;
    for (const auto& piece : std::filesystem::path(path)) {
        // Compares whole pieces, so "a..b" passes and "a/../b" doesn't.
        if (piece == "..") return std::nullopt;
    }
    // Joined as text, since the path operator would drop the folder in front of an absolute path.
    std::string file = fmt::format("{}/{}/{}", Device::Current().Facts.ContentFolder, subfolder, path);
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) return std::nullopt;
    return file;
}

std::string ContentFiles::Read(const std::string& file) {
    std::string bytes(std::filesystem::file_size(file), '\0');
    // Binary mode keeps the bytes read equal to the file's size; translated line ends could make
    // the read fall short and throw.
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        throw std::runtime_error("the file cannot be read");
    }
    return bytes;
}
