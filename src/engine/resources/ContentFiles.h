#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The files of the device's content folder. A path that would lead out of the given subfolder names no file.
namespace ContentFiles {

/// The full path, when there is such a file.
std::optional<std::string> Locate(std::string_view subfolder, std::string_view path);
/// Throws when the file at the full path cannot be read.
std::string Read(const std::string& file);

}  // namespace ContentFiles
