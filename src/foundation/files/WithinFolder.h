#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Files named by their way from a folder that the player may share with the game. A link anywhere on that way, or
/// at its end, stops it: neither the link nor what lies through it is touched, even when a link takes the place of a
/// folder while the way is walked.
namespace WithinFolder {

/// Removes the regular file at `way` below `folder`, then the folders on its way that are left empty, deepest first;
/// when the file is not there, those folders still go. `way` is relative and lexically normal, and leads nowhere
/// through "..": the caller has made sure of that. Answers why the file was left where it is, or none.
std::optional<std::string> RemoveFile(const std::string& folder, const std::filesystem::path& way);

/// What a read found where a file of the game's should be.
struct FileRead {
    enum class Found {
        Nothing,
        File,      ///< Its bytes are read.
        Link,      ///< Neither followed nor read.
        NotAFile,  ///< A folder, a pipe, a socket or a device, which is not read.
        Unusable,  ///< A file larger than the limit, or one that cannot be opened or read.
    };
    Found What = Found::Nothing;
    std::string Bytes;
    std::string Reason;  ///< Why what was found is not read, for the log.
};
/// Reads the file of that name, directly in the folder, through one open that follows no link and is checked for what
/// it opened: a path that is looked at and then opened again could be taken over in between. No more than `maxBytes`
/// are read, whatever the file grows to meanwhile.
FileRead ReadFile(const std::string& folder, std::string_view name, std::uintmax_t maxBytes);

}  // namespace WithinFolder
