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

#include "foundation/files/SetAside.h"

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

/// Makes the file when it is missing. Not following a link keeps the lock inside the folder; without blocking, a pipe
/// in its place opens at once.
int OpenLockFile(const std::string& path) {
    int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    // The lock needs no writing, so one made before the folder became read-only still holds it.
    if (const int cause = errno; descriptor < 0 && (cause == EACCES || cause == EROFS)) {
        descriptor = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0 && errno == ENOENT) errno = cause;
    }
    return descriptor;
}

/// Whether what was opened, or refused, at the lock's name is a link, a folder, a pipe, a socket or a device.
bool IsMisfit(int descriptor) {
    if (descriptor < 0) return errno == ELOOP || errno == EISDIR || errno == ENXIO;
    struct stat status {};
    return fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode);
}

}  // namespace

std::optional<FolderLock> FolderLock::Take(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Fail("Could not make the folder", folder, error.value());

    const std::string path = (fs::path(folder) / FileName).string();
    std::optional<std::string> keptAs;
    int descriptor = OpenLockFile(path);
    if (IsMisfit(descriptor)) {
        // The name is the game's, but what stands there is not: it is kept aside, as a damaged save is.
        if (descriptor >= 0) close(descriptor);
        std::error_code moved;
        keptAs = SetAside::Move(path, moved);
        if (moved && moved != std::errc::no_such_file_or_directory) {
            Fail("Something that is not a regular file stands in the place of the game's lock, and cannot be moved",
                 path, moved.value());
        }
        descriptor = OpenLockFile(path);
        if (IsMisfit(descriptor)) {
            if (descriptor >= 0) close(descriptor);
            Fail("Something that is not a regular file stands in the place of the game's lock", path, EINVAL);
        }
    }
    if (descriptor < 0) Fail("Could not open", path);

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
    return FolderLock(folder, descriptor, std::move(keptAs));
}

bool FolderLock::IsHeldOver(const std::string& path) { return Held().Covers(path); }

FolderLock::FolderLock(FolderLock&& other) noexcept
    : _Folder(std::move(other._Folder)),
      _Descriptor(std::exchange(other._Descriptor, -1)),
      _KeptAside(std::move(other._KeptAside)) {}

FolderLock::~FolderLock() {
    if (_Descriptor < 0) return;
    Held().Remove(_Folder);
    close(_Descriptor);
}
