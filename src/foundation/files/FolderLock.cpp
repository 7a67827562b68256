#include "foundation/files/FolderLock.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <iterator>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(std::string_view what, const std::string& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), fmt::format("{} '{}'", what, path));
}

/// The same folder, however the caller wrote its path.
fs::path Normal(const std::string& path) {
    std::error_code ignored;
    return fs::absolute(path, ignored).lexically_normal();
}

class HeldFolders {
public:
    void Add(const std::string& folder) {
        const std::scoped_lock lock(_Mutex);
        _Folders.push_back(Normal(folder));
    }

    void Remove(const std::string& folder) {
        const std::scoped_lock lock(_Mutex);
        const auto found = std::ranges::find(_Folders, Normal(folder));
        if (found != _Folders.end()) _Folders.erase(found);
    }

    bool Covers(const std::string& path) const {
        const fs::path normal = Normal(path);
        const std::scoped_lock lock(_Mutex);
        return std::ranges::any_of(_Folders, [&](const fs::path& folder) {
            const auto [end, ignored] = std::ranges::mismatch(folder, normal);
            // A trailing separator leaves an empty last name.
            return end == folder.end() || (std::next(end) == folder.end() && end->empty());
        });
    }

private:
    mutable std::mutex _Mutex;
    std::vector<fs::path> _Folders;
};

HeldFolders& Held() {
    static HeldFolders folders;
    return folders;
}

}  // namespace

std::optional<FolderLock> FolderLock::Take(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Fail("Could not make the folder", folder, error.value());

    const std::string path = (fs::path(folder) / FileName).string();
    // Not following a link keeps the lock inside the folder; without blocking, a pipe in its place opens at once.
    int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    // The lock needs no writing, so one made before the folder became read-only still holds it.
    if (const int cause = errno; descriptor < 0 && (cause == EACCES || cause == EROFS)) {
        descriptor = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0 && errno == ENOENT) errno = cause;
    }
    if (descriptor < 0) Fail(errno == ELOOP ? "A link stands in the place of the game's lock" : "Could not open", path);
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        Fail("Something that is not a regular file stands in the place of the game's lock", path, EINVAL);
    }
    int result = 0;
    while ((result = flock(descriptor, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (result != 0) {
        const int cause = errno;
        close(descriptor);
        if (cause == EWOULDBLOCK) return std::nullopt;
        Fail("Could not lock", path, cause);
    }
    Held().Add(folder);
    return FolderLock(folder, descriptor);
}

bool FolderLock::IsHeldOver(const std::string& path) { return Held().Covers(path); }

FolderLock::FolderLock(FolderLock&& other) noexcept
    : _Folder(std::move(other._Folder)), _Descriptor(std::exchange(other._Descriptor, -1)) {}

FolderLock::~FolderLock() {
    if (_Descriptor < 0) return;
    Held().Remove(_Folder);
    close(_Descriptor);
}
