#include "foundation/files/WholeFile.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <mutex>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/files/FolderLock.h"
#include "foundation/files/PelmorFileSystem.h"
#include "foundation/log/PelmorLog.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(std::string_view step, const std::string& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), fmt::format("Could not {} '{}'", step, path));
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags, std::string_view step = "open")
        : _Path(path), _Descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        if (_Descriptor < 0) Fail(step, path);
    }
    ~OpenFile() { close(_Descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadAll(std::optional<std::uintmax_t> maxBytes) {
        std::string bytes;
        char buffer[16384];
        while (const size_t count = Retry("read", [&] { return read(_Descriptor, buffer, sizeof buffer); })) {
            bytes.append(buffer, count);
            if (maxBytes && bytes.size() > *maxBytes) RefuseLargerThan(*maxBytes);
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) {
        while (!bytes.empty()) {
            bytes.remove_prefix(Retry("write", [&] { return write(_Descriptor, bytes.data(), bytes.size()); }));
        }
    }

    /// As far as the file system has permissions, and the other file is there.
    void TakePermissionsOf(const std::string& other) {
        if (struct stat status; stat(other.c_str(), &status) == 0) fchmod(_Descriptor, status.st_mode & ACCESSPERMS);
    }

    void Flush() {
        Retry("flush", [&] { return fsync(_Descriptor); });
    }

    void RefuseAllButRegularFiles(std::optional<std::uintmax_t> maxBytes) const {
        struct stat status {};
        Retry("read", [&] { return fstat(_Descriptor, &status); });
        if (!S_ISREG(status.st_mode)) {
            throw std::system_error(EINVAL, std::generic_category(), fmt::format("'{}' is not a regular file", _Path));
        }
        if (maxBytes && static_cast<std::uintmax_t>(status.st_size) > *maxBytes) RefuseLargerThan(*maxBytes);
    }

    void Resize(std::int64_t size) {
        Retry("resize", [&] { return ftruncate(_Descriptor, size); });
    }

private:
    [[noreturn]] void RefuseLargerThan(std::uintmax_t maxBytes) const {
        throw std::system_error(EFBIG, std::generic_category(),
                                fmt::format("'{}' is larger than {} bytes, and is not read", _Path, maxBytes));
    }

    size_t Retry(std::string_view step, auto call) const {
        while (true) {
            const ssize_t result = call();
            if (result >= 0) return static_cast<size_t>(result);
            if (errno != EINTR) Fail(step, _Path);
        }
    }

    const std::string _Path;
    const int _Descriptor;
};

fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : "."; }

std::string TemporaryName(const std::string& name, pid_t writer) { return fmt::format("{}.{}.tmp", name, writer); }

/// The writer whose temporary file has that name, as TemporaryName makes it: no sign, no leading zero or space.
std::optional<pid_t> WriterOf(std::string_view temporary, std::string_view name) {
    constexpr std::string_view Ending = ".tmp";
    const bool hasRoom = temporary.size() > name.size() + Ending.size() + 1;
    if (!hasRoom || !temporary.starts_with(name) || !temporary.ends_with(Ending)) return std::nullopt;
    const std::string_view number =
        temporary.substr(name.size() + 1, temporary.size() - name.size() - Ending.size() - 1);
    pid_t writer = 0;
    std::from_chars(number.data(), number.data() + number.size(), writer);
    if (writer <= 0 || temporary != TemporaryName(std::string(name), writer)) return std::nullopt;
    return writer;
}

/// Writes within this process wait for each other: one that swept away the temporary file of another under way, and
/// made its own under the same name, would have the other rename its half-written file into place.
std::mutex& Writing() {
    static std::mutex writing;
    return writing;
}

void RemoveTemporariesOfTheKilled(const std::string& path) {
    const fs::path target = path;
    const std::string targetName = target.filename();
    // The lock holds across PID namespaces, so no other process writes here: whatever number a temporary file carries,
    // this process's own included (as after a restart as PID 1 in a container), its writer is gone.
    const bool isTheOnlyWriter = FolderLock::IsHeldOver(path);
    std::error_code ignored;
    for (fs::directory_iterator entry(FolderOf(target), ignored), end; entry != end; entry.increment(ignored)) {
        const std::optional<pid_t> writer = WriterOf(entry->path().filename().string(), targetName);
        // A folder or a link under such a name is none that a writer made, and is the user's.
        if (!writer || entry->symlink_status(ignored).type() != fs::file_type::regular) continue;
        if (isTheOnlyWriter || (kill(*writer, 0) != 0 && errno == ESRCH)) unlink(entry->path().c_str());
    }
}

/// Of the names that a write tries for its temporary file; each taken one is someone else's.
constexpr int MaxTemporaryNames = 8;

/// A temporary file's name that something already has.
class TakenName : public std::system_error {
public:
    using std::system_error::system_error;
};

/// A number for a temporary file, other than the process's own, that no process is likely to have.
pid_t OtherWriterNumber() {
    static std::mt19937 numbers{std::random_device()()};
    return std::uniform_int_distribution<pid_t>(1 << 23, std::numeric_limits<pid_t>::max())(numbers);
}

/// Makes the temporary file, which no other writer has made, writes it whole and renames it over the target.
void WriteThrough(const std::string& temporary, const std::string& path, std::string_view bytes,
                  bool keepsPermissions) {
    std::optional<OpenFile> file;
    try {
        file.emplace(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, "make");
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::file_exists) throw TakenName(error.code(), error.what());
        throw;
    }
    try {
        if (keepsPermissions) file->TakePermissionsOf(path);
        file->WriteAll(bytes);
        file->Flush();
        if (std::rename(temporary.c_str(), path.c_str()) != 0) Fail("replace", path);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
}

void WarnUnflushed(const std::string& path, const fs::path& folder, std::string_view step, int error) {
    PelmorLog::Warn(PelmorFileSystem::LogChannel,
                    "'{0}' is written, but its folder '{1}' could not be {2} ({3}): a power cut before the system "
                    "writes the folder to the disk could still undo the write",
                    path, folder.string(), step, std::generic_category().message(error));
}

/// A rename is kept in the folder, which is written to the disk in its own time. By then the new file is in place, so a
/// failure here is no failure of the write.
void FlushFolder(const std::string& path) {
    const fs::path folder = FolderOf(path);
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return WarnUnflushed(path, folder, "opened", errno);
    int result = 0;
    while ((result = fsync(descriptor)) != 0 && errno == EINTR) {
    }
    const int error = errno;
    close(descriptor);
    // Some file systems cannot flush a folder, and keep it safe in their own way.
    const bool isUnsupported = error == EINVAL || error == ENOTSUP || error == ENOSYS;
    if (result != 0 && !isUnsupported) WarnUnflushed(path, folder, "flushed", error);
}

}  // namespace

namespace WholeFile {

std::string Read(const std::string& path, std::optional<std::uintmax_t> maxBytes) {
    // Without a writer at its other end, a pipe would not even open.
    OpenFile file(path, O_RDONLY | O_NONBLOCK);
    file.RefuseAllButRegularFiles(maxBytes);
    return file.ReadAll(maxBytes);
}

void Replace(const std::string& path, std::string_view bytes, Permissions permissions) {
    const bool keepsPermissions = permissions == Permissions::OfTheOldFile;
    // Renaming asks only the folder's permission, and would go through a file that is meant to be read-only.
    if (keepsPermissions && faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT) {
        Fail("replace", path);
    }

    const std::scoped_lock writing(Writing());
    RemoveTemporariesOfTheKilled(path);
    // Written beside the target and renamed over it, so that a power cut leaves the old file or the new, never half.
    // Two writers may share a number, in separate PID namespaces, and what the sweep left under one is not the game's:
    // a name that is taken is left alone, and the write takes another.
    for (int attempt = 1;; ++attempt) {
        try {
            WriteThrough(TemporaryName(path, attempt == 1 ? getpid() : OtherWriterNumber()), path, bytes,
                         keepsPermissions);
            break;
        } catch (const TakenName&) {
            if (attempt == MaxTemporaryNames) throw;
        }
    }
    FlushFolder(path);
}

/// A writer that is killed leaves its temporary file behind, whose name tells which file and which writer it was.
void RemoveAbandonedTemporaries(const std::string& path) {
    const std::scoped_lock writing(Writing());
    RemoveTemporariesOfTheKilled(path);
}

bool IsAnythingAt(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

std::optional<std::string> FindMisfit(const std::string& path, Links links, std::optional<std::uintmax_t> maxBytes) {
    std::error_code error;
    const fs::file_status own = fs::symlink_status(path, error);
    if (!fs::exists(own)) return std::nullopt;
    const fs::file_status target = fs::status(path, error);
    if (fs::is_symlink(own) && !fs::exists(target)) return "it is a link that leads nowhere";
    if (fs::is_symlink(own) && links == Links::Refused) return "it is a link";
    if (!fs::is_regular_file(target)) return "it is not a regular file";
    const std::uintmax_t size = fs::file_size(path, error);
    if (!error && maxBytes && size > *maxBytes)
        return fmt::format("at {} bytes it is too large to be the game's", size);
    return std::nullopt;
}

void Reserve(const std::string& path, std::int64_t size) {
    OpenFile(path, O_WRONLY | O_CREAT | O_TRUNC).Resize(size);
    // A length alone takes no room on most file systems.
    if (fs::space(path).available < static_cast<std::uintmax_t>(size)) Fail("reserve", path, ENOSPC);
}

}  // namespace WholeFile
