#include "foundation/files/WithinFolder.h"

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

/// Each step of the way is taken from the folder that the last one opened, never again from its path, which a link
/// could take over in the meantime.
class OpenFolder {
public:
    explicit OpenFolder(int descriptor) : _Descriptor(descriptor) {}
    ~OpenFolder() {
        if (_Descriptor >= 0) close(_Descriptor);
    }
    OpenFolder(OpenFolder&& other) noexcept : _Descriptor(std::exchange(other._Descriptor, -1)) {}
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    OpenFolder& operator=(OpenFolder&&) = delete;

    int Descriptor() const { return _Descriptor; }

private:
    int _Descriptor;
};

std::optional<std::string> ReasonOf(int error) {
    return error == ENOENT ? std::nullopt : std::optional<std::string>(std::strerror(error));
}

bool IsLink(const OpenFolder& folder, const fs::path& name) {
    struct stat status {};
    return fstatat(folder.Descriptor(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode);
}

/// A link that takes the file's place after the check is removed itself, and what it leads to is not touched.
std::optional<std::string> RemoveRegularFile(const OpenFolder& folder, const fs::path& name) {
    struct stat status {};
    if (fstatat(folder.Descriptor(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return ReasonOf(errno);
    if (S_ISLNK(status.st_mode)) return "it is a link";
    if (!S_ISREG(status.st_mode)) return "it is not a regular file";
    if (unlinkat(folder.Descriptor(), name.c_str(), 0) != 0) return ReasonOf(errno);
    return std::nullopt;
}

/// Removing a folder never removes a link in its place.
void RemoveEmptyFolders(const std::vector<OpenFolder>& folders, const std::vector<fs::path>& names) {
    for (size_t depth = folders.size() - 1; depth > 0; --depth) {
        if (unlinkat(folders[depth - 1].Descriptor(), names[depth - 1].c_str(), AT_REMOVEDIR) != 0) return;
    }
}

}  // namespace

namespace WithinFolder {

std::optional<std::string> RemoveFile(const std::string& folder, const fs::path& way) {
    const std::vector<fs::path> names(way.begin(), way.end());
    if (names.empty()) return "it names no file";
    std::vector<OpenFolder> folders;
    folders.emplace_back(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folders.back().Descriptor() < 0) return ReasonOf(errno);

    for (size_t depth = 0; depth + 1 < names.size(); ++depth) {
        OpenFolder next(
            openat(folders.back().Descriptor(), names[depth].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (next.Descriptor() < 0) {
            const int error = errno;
            if (error == ENOENT) RemoveEmptyFolders(folders, names);
            // The system tells a link from a file no better than "not a folder".
            return IsLink(folders.back(), names[depth]) ? "a link lies on its way" : ReasonOf(error);
        }
        folders.push_back(std::move(next));
    }
    const std::optional<std::string> reason = RemoveRegularFile(folders.back(), names.back());
    if (!reason) RemoveEmptyFolders(folders, names);
    return reason;
}

}  // namespace WithinFolder
