#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"

/// Whole-file reads and writes. Nothing here throws: an operation answers a status, and logs the cause of a failure.
/// Paths may use either kind of slash.
namespace PelmorFileSystem {

enum class Status {
    Ok = 0,
    FileNotFound = 1,
    DirectoryNotFound = 2,
    NotEnoughSpace = 3,  ///< Also when access is refused and the device cannot tell how much space is left.
    UnauthorizedAccess = 4,
    UnhandledError = 5,
};
ENUM_NAMES(Status, Ok, FileNotFound, DirectoryNotFound, NotEnoughSpace, UnauthorizedAccess, UnhandledError)

inline constexpr std::string_view LogChannel = "PelmorFileSystem";

bool FileExists(std::string_view filename);
bool DirectoryExists(std::string_view path);

/// These create the target's folders and replace it in one step: whatever happens, it is the old file or the new.
Status WriteFile(std::string_view filename, std::string_view text);
Status WriteFile(std::string_view filename, std::span<const std::uint8_t> data);
/// `reason` takes the system's words for a failure, such as "Permission denied" or "Read-only file system".
Status WriteFile(std::string_view filename, std::string_view text, std::string& reason);
/// Also over a read-only file: the copy has the permissions of a new file.
Status CopyFile(std::string_view destFilename, std::string_view srcFilename);

/// The destination is left empty on failure. What is not a regular file, such as a pipe, is not read. Text is UTF-8
/// unless a byte-order mark says otherwise.
Status ReadFile(std::string_view filename, std::string& text);
Status ReadFile(std::string_view filename, std::vector<std::uint8_t>& bytes);

/// What is not there counts as deleted.
Status DeleteFile(std::string_view filename);
Status DeleteDirectory(std::string_view directory);

/// Whether a file of that many bytes can be made in the persistent data folder.
bool CheckFreeSpace(std::int64_t size);
/// No effect on this platform.
void SetNoBackupFlagOnFile(std::string_view filename);

void SetFileProviderPath(std::string_view path);
std::string GetInternalPersistantDataPath();
std::string GetExternalPersistantDataPath();

}  // namespace PelmorFileSystem
