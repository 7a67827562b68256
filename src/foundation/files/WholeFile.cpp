#include "foundation/files/WholeFile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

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

    void Flush() {
        Retry("flush", [&] { return fsync(_Descriptor); });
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

}  // namespace

namespace WholeFile {

std::string Read(const std::string& path) { return OpenFile(path, O_RDONLY).ReadAll(); }

void Replace(const std::string& path, std::string_view bytes) {
    // Renaming asks only the folder's permission, and would go through a file that is meant to be read-only.
    if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT) Fail("replace", path);

    // Written beside the target and renamed over it, so that a power cut leaves the old file or the new, never half.
    const std::string temporary = fmt::format("{}.{}.tmp", path, getpid());
    try {
        OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
        file.WriteAll(bytes);
        file.Flush();
        if (std::rename(temporary.c_str(), path.c_str()) != 0) Fail("replace", path);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
}

void Reserve(const std::string& path, std::int64_t size) {
    OpenFile(path, O_WRONLY | O_CREAT | O_TRUNC).Resize(size);
    // A length alone takes no room on most file systems.
    if (std::filesystem::space(path).available < static_cast<std::uintmax_t>(size)) Fail("reserve", path, ENOSPC);
}

}  // namespace WholeFile
