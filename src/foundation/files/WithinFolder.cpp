#include "foundation/files/WithinFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

/// A descriptor, closed with it. Each step of a way is taken from the folder that the last one opened, never again from
/// its path, which a link could take over in the meantime.
class Opened {
public:
    explicit Opened(int descriptor) : _Descriptor(descriptor) {}
    ~Opened() {
        if (_Descriptor >= 0) close(_Descriptor);
    }
    Opened(Opened&& other) noexcept : _Descriptor(std::exchange(other._Descriptor, -1)) {}
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;
    Opened& operator=(Opened&&) = delete;

    int Descriptor() const { return _Descriptor; }

private:
    int _Descriptor;
};

std::optional<std::string> ReasonOf(int error) {
    return error == ENOENT ? std::nullopt : std::optional<std::string>(std::strerror(error));
}

bool IsLink(const Opened& folder, const fs::path& name) {
    struct stat status {};
    return fstatat(folder.Descriptor(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode);
}

/// A link that takes the file's place after the check is removed itself, and what it leads to is not touched.
std::optional<std::string> RemoveRegularFile(const Opened& folder, const fs::path& name) {
    struct stat status {};
    if (fstatat(folder.Descriptor(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return ReasonOf(errno);
    if (S_ISLNK(status.st_mode)) return "it is a link";
    if (!S_ISREG(status.st_mode)) return "it is not a regular file";
    if (unlinkat(folder.Descriptor(), name.c_str(), 0) != 0) return ReasonOf(errno);
    return std::nullopt;
}

/// Removing a folder never removes a link in its place.
void RemoveEmptyFolders(const std::vector<Opened>& folders, const std::vector<fs::path>& names) {
    for (size_t depth = folders.size() - 1; depth > 0; --depth) {
        if (unlinkat(folders[depth - 1].Descriptor(), names[depth - 1].c_str(), AT_REMOVEDIR) != 0) return;
    }
}

using WithinFolder::FileRead;
using Found = FileRead::Found;

FileRead TooLarge(std::uintmax_t size) {
    return {Found::Unusable, {}, fmt::format("at {} bytes it is too large to be the game's", size)};
}

/// Told once the open has failed, for the log alone: nothing is opened by this path again.
FileRead FoundInstead(const fs::path& path, int error) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0)
        return {errno == ENOENT ? Found::Nothing : Found::Unusable, {}, std::strerror(error)};
    if (S_ISLNK(status.st_mode)) return {Found::Link, {}, "it is a link"};
    if (!S_ISREG(status.st_mode)) return {Found::NotAFile, {}, "it is not a regular file"};
    return {Found::Unusable, {}, std::strerror(error)};
}

FileRead ReadAtMost(int descriptor, std::uintmax_t maxBytes) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) return {Found::Unusable, {}, std::strerror(errno)};
    if (!S_ISREG(status.st_mode)) return {Found::NotAFile, {}, "it is not a regular file"};
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) return TooLarge(status.st_size);

    // One byte past the limit tells a file that has grown since.
    std::string bytes;
    char buffer[16384];
    while (bytes.size() <= maxBytes) {
        const size_t wanted = std::min<std::uintmax_t>(sizeof buffer, maxBytes + 1 - bytes.size());
        const ssize_t count = read(descriptor, buffer, wanted);
        if (count == 0) break;
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return {Found::Unusable, {}, std::strerror(errno)};
        bytes.append(buffer, static_cast<size_t>(count));
    }
    if (bytes.size() > maxBytes) return TooLarge(bytes.size());
    return {Found::File, std::move(bytes), {}};
}

}  // namespace

namespace WithinFolder {

FileRead ReadFile(const std::string& folder, std::string_view name, std::uintmax_t maxBytes) {
    const fs::path path = fs::path(folder) / name;
    // Else a pipe without a writer would keep the open waiting, and a terminal could become the game's own.
    const Opened file(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Descriptor() < 0) {
        const int error = errno;
        return error == ENOENT ? FileRead() : FoundInstead(path, error);
    }
    return ReadAtMost(file.Descriptor(), maxBytes);
}

std::optional<std::string> RemoveFile(const std::string& folder, const fs::path& way) {
    const std::vector<fs::path> names(way.begin(), way.end());
    if (names.empty()) return "it names no file";
    std::vector<Opened> folders;
    folders.emplace_back(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folders.back().Descriptor() < 0) return ReasonOf(errno);

    for (size_t depth = 0; depth + 1 < names.size(); ++depth) {
        Opened next(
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
