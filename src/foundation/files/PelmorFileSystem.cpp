/*
 * Carries out whole-file operations and turns their failures into status codes. Reads, writes and
 * deletions hand a lambda to DoFileOp, which forms the system path, creates the parent folders for
 * a write, runs the lambda and catches what it throws. WholeFile does the reading and replacing,
 * and StatusOfError sorts the system's error number into a Status. The existence checks do not go
 * through DoFileOp and answer false on an error.
 */
#include "foundation/files/PelmorFileSystem.h"

#include <cerrno>
#include <filesystem>

#include "engine/core/Utf8.h"
#include "engine/device/Device.h"
#include "foundation/device/PelmorSystemUtilities.h"
#include "foundation/files/PelmorPathUtilities.h"
#include "foundation/files/WholeFile.h"
#include "foundation/log/PelmorLog.h"

namespace fs = std::filesystem;

namespace PelmorFileSystem {
namespace {

// Write makes DoFileOp create the parent folders first; Existing runs the operation on what is
// there.
enum class Access { Existing, Write };

/// Empty, which names nothing, when a null character would make the system stop short at some other file.
fs::path OSPath(std::string_view path) {
    return path.find('\0') == std::string_view::npos ? PelmorPathUtilities::FormOSPath(path) : "";
}

Status StatusOfRefusal() {
    // Refused access with less than this free counts as a lack of space: 4095 bytes give
    // NotEnoughSpace, 4096 give UnauthorizedAccess.
    constexpr std::int64_t SmallestUsefulSpace = 4096;
    const bool hasSpace = PelmorSystemUtilities::GetOSFreeStorage() >= SmallestUsefulSpace;
    return hasSpace ? Status::UnauthorizedAccess : Status::NotEnoughSpace;
}

Status StatusOfError(int error, const fs::path& path) {
    switch (error) {
        case ENOENT: {
            // ENOENT does not tell whether the file or its folder is missing, so the parent is
            // looked up: for "a/b.txt" without a folder "a" the answer is DirectoryNotFound. A
            // bare name has no parent to look up and counts as a missing file.
            const bool hasFolder = !path.has_parent_path() || DirectoryExists(path.parent_path().string());
            return hasFolder ? Status::FileNotFound : Status::DirectoryNotFound;
        }
        case ENOTDIR: return Status::DirectoryNotFound;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return Status::NotEnoughSpace;
        case EACCES:
        case EPERM:
        case EROFS: return StatusOfRefusal();
        default: return Status::UnhandledError;
    }
}

Status CreateDirectoryForFile(const fs::path& path, std::string& reason) {
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    // The error is also clear when the path has no parent, so a bare file name passes.
    if (!error) return Status::Ok;
    reason = error.message();
    PelmorLog::Error(LogChannel, "Could not create the folder '{0}': {1}", path.parent_path().string(), reason);
    const Status status = StatusOfError(error.value(), path);
    // The folders were to be made here, so "not found" would tell the caller of a write nothing
    // useful and becomes UnhandledError. A lack of space or a refusal passes through unchanged.
    return status == Status::FileNotFound || status == Status::DirectoryNotFound ? Status::UnhandledError : status;
}

/// `reason` takes the system's words for a failure.
Status DoFileOp(std::string_view filename, Access access, const auto& operation, std::string& reason) {
    const fs::path path = OSPath(filename);
    try {
        // OSPath answers an empty path for a name with a null character. Throwing inside the try
        // sends it the way of the other failures: it is logged, fills the reason and ends as
        // UnhandledError.
        if (path.empty()) throw std::invalid_argument("The path is empty or malformed");
        const Status status = access == Access::Write ? CreateDirectoryForFile(path, reason) : Status::Ok;
        // When the folders could not be made the operation does not run, and the reason already
        // holds the cause.
        if (status == Status::Ok) operation(path);
        return status;
    } catch (const std::system_error& error) {
        // std::system_error derives from std::exception, so this handler has to come first, or the
        // error number that chooses the status would be lost.
        PelmorLog::Error(LogChannel, error.what());
        reason = error.code().message();
        return StatusOfError(error.code().value(), path);
    } catch (const std::exception& error) {
        PelmorLog::Error(LogChannel, error.what());
        reason = error.what();
        return Status::UnhandledError;
    }
}

Status DoFileOp(std::string_view filename, Access access, const auto& operation) {
    std::string reason;
    return DoFileOp(filename, access, operation, reason);
}

Status ReadBytes(std::string_view filename, std::string& bytes) {
    // The assignment happens only once Read has returned, so after a failure the bytes are as the
    // caller passed them, which is empty in this file.
    return DoFileOp(filename, Access::Existing, [&](const fs::path& path) { bytes = WholeFile::Read(path); });
}

}  // namespace

bool FileExists(std::string_view filename) {
    std::error_code error;
    const fs::file_status status = fs::status(OSPath(filename), error);
    // Whatever exists and is not a folder counts, a pipe included. Links are followed, so one that
    // leads nowhere does not exist here.
    return fs::exists(status) && !fs::is_directory(status);
}

bool DirectoryExists(std::string_view path) {
    std::error_code error;
    return fs::is_directory(OSPath(path), error);
}

Status WriteFile(std::string_view filename, std::string_view text) {
    std::string reason;
    return WriteFile(filename, text, reason);
}

Status WriteFile(std::string_view filename, std::string_view text, std::string& reason) {
    return DoFileOp(
        filename, Access::Write, [&](const fs::path& path) { WholeFile::Replace(path, text); }, reason);
}

Status WriteFile(std::string_view filename, std::span<const std::uint8_t> data) {
    return WriteFile(filename, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

Status CopyFile(std::string_view destFilename, std::string_view srcFilename) {
    std::string bytes;
    // The source is read whole into memory before the destination is touched, so a failed read
    // leaves the destination as it was.
    const Status status = ReadBytes(srcFilename, bytes);
    if (status != Status::Ok) return status;
    // A copy goes over a read-only file, and is no longer read-only.
    return DoFileOp(destFilename, Access::Write,
                    [&](const fs::path& path) { WholeFile::Replace(path, bytes, WholeFile::Permissions::Normal); });
}

Status ReadFile(std::string_view filename, std::string& text) {
    std::string bytes;
    const Status status = ReadBytes(filename, bytes);
    // This runs after a failed read too: the bytes are then empty, which clears what the caller's
    // text held before.
    text = Utf8::FromFileBytes(bytes);
    return status;
}

Status ReadFile(std::string_view filename, std::vector<std::uint8_t>& bytes) {
    std::string content;
    const Status status = ReadBytes(filename, content);
    bytes.assign(content.begin(), content.end());
    return status;
}

Status DeleteFile(std::string_view filename) {
    // FileExists is false for a folder, so a folder of this name stays and the answer is Ok;
    // fs::remove alone would delete an empty one.
    if (!FileExists(filename)) return Status::Ok;
    return DoFileOp(filename, Access::Existing, [](const fs::path& path) { fs::remove(path); });
}

Status DeleteDirectory(std::string_view directory) {
    if (!DirectoryExists(directory)) return Status::Ok;
    return DoFileOp(directory, Access::Existing, [](const fs::path& path) { fs::remove_all(path); });
}

bool CheckFreeSpace(std::int64_t size) {
    const std::string probe =
        PelmorPathUtilities::Combine(Device::Current().Facts.PersistentDataFolder, "Sizetest.dat");
    // The space is tried out with a probe file: Reserve sets its length, and throws ENOSPC when
    // less than that size is available.
    const Status status = DoFileOp(probe, Access::Write, [&](const fs::path& path) { WholeFile::Reserve(path, size); });
    std::error_code missing;
    // The length has to be taken before the probe is deleted.
    const std::uintmax_t length = fs::file_size(OSPath(probe), missing);
    // Deleted ahead of the status check, so that the probe of a failed attempt goes too.
    DeleteFile(probe);

    if (status != Status::Ok) {
        PelmorLog::Error(LogChannel, "Failed to make size check file with error: {0}", status);
        return false;
    }
    PelmorLog::ErrorIf(static_cast<bool>(missing), LogChannel, "Failed to make size check file with no error");
    // On an error file_size answers the largest possible number, which would pass the comparison,
    // so the error is tested as well.
    return !missing && length >= static_cast<std::uintmax_t>(size);
}

void SetNoBackupFlagOnFile(std::string_view) {}

}  // namespace PelmorFileSystem
