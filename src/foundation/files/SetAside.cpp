#include "foundation/files/SetAside.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <fmt/core.h>

#include "foundation/files/WholeFile.h"

namespace {

std::string NameBeside(const std::string& path, int number) {
    return number == 1 ? path + ".damaged" : fmt::format("{}.damaged{}", path, number);
}

/// The system refuses to replace what has the name where the file system can tell it to; elsewhere the name is seen
/// to be free first.
bool MoveToFreeName(const std::string& from, const std::string& to, std::error_code& error) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    int reason = errno;
    if (reason == EINVAL || reason == ENOSYS) {
        if (WholeFile::IsAnythingAt(to))
            reason = EEXIST;
        else if (std::rename(from.c_str(), to.c_str()) == 0)
            return true;
        else
            reason = errno;
    }
    error.assign(reason, std::generic_category());
    return false;
}

}  // namespace

namespace SetAside {

std::string Move(const std::string& path, std::error_code& error) {
    for (int number = 1;; ++number) {
        const std::string name = NameBeside(path, number);
        error.clear();
        if (MoveToFreeName(path, name, error)) return name;
        if (error != std::errc::file_exists) return {};
    }
}

}  // namespace SetAside
