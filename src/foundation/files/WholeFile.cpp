#include "foundation/files/WholeFile.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/files/PelmorFileSystem.h"
#include "foundation/log/PelmorLog.h"
#include "foundation/text/NumberText.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(std::string_view step, const std::string& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), fmt::format("Could not {} '{}'", step, path));
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags)
        : _Path(path), _Descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        if (_Descriptor < 0) Fail("open", path);
    }
    ~OpenFile() { close(_Descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadAll() {
        std::string bytes;
        char buffer[16384];
        while (const size_t count = Retry("read", [&] { return read(_Descriptor, buffer, sizeof buffer); })) {
            bytes.append(buffer, count);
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

    void RefuseAllButRegularFiles() const {
        struct stat status {};
        Retry("read", [&] { return fstat(_Descriptor, &status); });
        if (!S_ISREG(status.st_mode)) {
            throw std::system_error(EINVAL, std::generic_category(), fmt::format("'{}' is not a regular file", _Path));
        }
    }

    void Resize(std::int64_t size) {
        Retry("resize", [&] { return ftruncate(_Descriptor, size); });
    }

private:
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

std::string TemporaryName(const std::string& name, pid_t writer) { return fmt::format("{}.{}.tmp", name, writer); }

fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : "."; }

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

std::string Read(const std::string& path) {
    // Without a writer at its other end, a pipe would not even open.
    OpenFile file(path, O_RDONLY | O_NONBLOCK);
    file.RefuseAllButRegularFiles();
    return file.ReadAll();
}

void Replace(const std::string& path, std::string_view bytes, Permissions permissions) {
    const bool keepsPermissions = permissions == Permissions::OfTheOldFile;
    // Renaming asks only the folder's permission, and would go through a file that is meant to be read-only.
    if (keepsPermissions && faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT) {
        Fail("replace", path);
    }

    RemoveAbandonedTemporaries(path);
    // Written beside the target and renamed over it, so that a power cut leaves the old file or the new, never half.
    const std::string temporary = TemporaryName(path, getpid());
    try {
        OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
        if (keepsPermissions) file.TakePermissionsOf(path);
        file.WriteAll(bytes);
        file.Flush();
        if (std::rename(temporary.c_str(), path.c_str()) != 0) Fail("replace", path);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
    FlushFolder(path);
}

/// A writer that is killed leaves its temporary file behind, whose name tells which file and which writer it was.
void RemoveAbandonedTemporaries(const std::string& path) {
    const fs::path target = path;
    const std::string targetName = target.filename();
    std::error_code ignored;
    for (fs::directory_iterator entry(FolderOf(target), ignored), end; entry != end; entry.increment(ignored)) {
        const fs::path name = entry->path().filename();
        const std::string written = name.stem().stem();
        const std::string suffix = name.stem().extension();
        const pid_t writer = suffix.empty() ? 0 : ParseNumber<pid_t>(suffix.substr(1)).value_or(0);
        if (writer <= 0 || written != targetName || name != TemporaryName(written, writer)) continue;
        if (kill(writer, 0) != 0 && errno == ESRCH) unlink(entry->path().c_str());
    }
}

bool IsAnythingAt(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

std::optional<std::string> FindMisfit(const std::string& path, Links links, std::optional<std::uintmax_t> maxBytes) {
    if (!IsAnythingAt(path)) return std::nullopt;
    std::error_code error;
    const fs::file_status status = links == Links::Followed ? fs::status(path, error) : fs::symlink_status(path, error);
    if (!fs::exists(status)) return "it is a link that leads nowhere";
    if (!fs::is_regular_file(status)) return "it is not a regular file";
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
