#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The system calls under PelmorFileSystem. A failure is a std::system_error that names the step and the path.
namespace WholeFile {

/// Refuses what is not a regular file, whose reading could wait for ever or never end.
std::string Read(const std::string& path);

enum class Permissions {
    OfTheOldFile,  ///< And a file that may not be written is refused.
    Normal,        ///< Those of a new file, over any old one.
};
/// Leaves the old file or the new, whenever it fails or is cut short, and once it returns a power cut cannot bring the
/// old one back. The folder must exist. Once the new file is in place the call succeeds: a folder that cannot then be
/// flushed to the disk is only a warning.
void Replace(const std::string& path, std::string_view bytes, Permissions permissions = Permissions::OfTheOldFile);
/// What writers of that file that were killed left beside it; those of writers that still run, and every other file in
/// the folder, are not touched.
void RemoveAbandonedTemporaries(const std::string& path);
/// Whether anything at all lies at the path, a folder, a pipe or a link that leads nowhere included: whatever is there
/// stands in the way of a file that is written in its place, and is not replaced unseen.
bool IsAnythingAt(const std::string& path);
enum class Links {
    Followed,  ///< To a regular file; a link that leads nowhere leads to no file of the game's.
    Refused,   ///< A link is no regular file, wherever it leads.
};
/// Why what lies at the path cannot be a file that the game wrote: it is no regular file, or it is larger than
/// `maxBytes`. Told without opening it, since its reading could wait for a writer at the other end of a pipe, never end
/// on a device, or take a great deal of memory. None when nothing is there.
std::optional<std::string> FindMisfit(const std::string& path, Links links,
                                      std::optional<std::uintmax_t> maxBytes = std::nullopt);
/// Makes the file anew with that length, provided that the disk has room for it.
void Reserve(const std::string& path, std::int64_t size);

}  // namespace WholeFile
