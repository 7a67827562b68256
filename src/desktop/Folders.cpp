/*
 * Works out where the game's content and its saves lie, from the path of the running executable
 * and from the environment.
 */
#include "desktop/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>

std::string FindContentFolder() {
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe");
    // For /opt/bin/tideline this is /opt/share/tideline.
    const std::filesystem::path folder = executable.parent_path().parent_path() / "share/tideline";
    std::error_code error;
    // With an error code to fill, a folder that cannot be examined counts as missing instead of
    // throwing a filesystem error.
    if (!std::filesystem::is_directory(folder / "resources", error)) {
        throw std::runtime_error(fmt::format("the game's content is missing from {}", folder.string()));
    }
    return folder;
}

std::string DefaultDataFolder() {
    // The XDG rules have a relative path ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fmt::format("{}/tideline", data);
    if (const char* home = std::getenv("HOME"); home && *home) return fmt::format("{}/.local/share/tideline", home);
    throw std::runtime_error("HOME is not set, so name a folder for the saves with --data-dir");
}
