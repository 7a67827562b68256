#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// Files named by their way from a folder that the player may share with the game. A link anywhere on that way, or
/// at its end, stops it: neither the link nor what lies through it is touched, even when a link takes the place of a
/// folder while the way is walked.
namespace WithinFolder {

/// Removes the regular file at `way` below `folder`, then the folders on its way that are left empty, deepest first;
/// when the file is not there, those folders still go. `way` is relative and lexically normal, and leads nowhere
/// through "..": the caller has made sure of that. Answers why the file was left where it is, or none.
std::optional<std::string> RemoveFile(const std::string& folder, const std::filesystem::path& way);

}  // namespace WithinFolder
