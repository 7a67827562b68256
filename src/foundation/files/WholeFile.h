#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The system calls under PelmorFileSystem. A failure is a std::system_error that names the step and the path.
namespace WholeFile {

std::string Read(const std::string& path);
/// Leaves the old file or the new, whenever it fails or is cut short. The folder must exist.
void Replace(const std::string& path, std::string_view bytes);
/// Makes the file anew with that length, provided that the disk has room for it.
void Reserve(const std::string& path, std::int64_t size);

}  // namespace WholeFile
