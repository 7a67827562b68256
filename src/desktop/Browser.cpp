#include "desktop/Browser.h"

#include <cstdlib>
#include <filesystem>

#include <SDL_misc.h>
#include <unistd.h>

namespace {

/// The opener that SDL starts on Linux, by name.
constexpr std::string_view Opener = "xdg-open";

/// What the C library searches when PATH is not set.
constexpr std::string_view UnsetPath = "/bin:/usr/bin";

bool IsExecutableFile(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error) && access(file.c_str(), X_OK) == 0;
}

}  // namespace

bool IsOnPath(std::string_view program, std::string_view path) {
    if (program.empty() || program.find('/') != program.npos) return false;
    for (size_t start = 0;;) {
        const size_t end = std::min(path.find(':', start), path.size());
        const std::string_view folder = path.substr(start, end - start);
        if (IsExecutableFile(std::filesystem::path(folder.empty() ? "." : folder) / program)) return true;
        if (end == path.size()) return false;
        start = end + 1;
    }
}

bool OpenBrowser(const std::string& address) {
    // SDL starts the opener in a process of its own, and answers success even when there is none to start.
    const char* const path = std::getenv("PATH");
    if (!IsOnPath(Opener, path ? path : UnsetPath)) return false;
    return SDL_OpenURL(address.c_str()) == 0;
}
