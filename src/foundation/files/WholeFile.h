#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The system calls under PelmorFileSystem. A failure is a std::system_error that names the step and the path.
namespace WholeFile {

/// Refuses what is not a regular file, whose reading could wait for ever or never end, and one of more than `maxBytes`,
/// whose reading could take a great deal of memory: no more than that is read, should the file grow meanwhile.
std::string Read(const std::string& path, std::optional<std::uintmax_t> maxBytes = std::nullopt);

enum class Permissions {
    OfTheOldFile,  ///< And a file that may not be written is refused.
    Normal,        ///< Those of a new file, over any old one.
};
/// Leaves the old file or the new, whenever it fails or is cut short, and once it returns a power cut cannot bring the
/// old one back. The folder must exist. Once the new file is in place the call succeeds: a folder that cannot then be
/// flushed to the disk is only a warning. Its temporary file beside the target is made anew: where something of that
/// name is there still, which RemoveAbandonedTemporaries does not take, as a writer's of the same number in another PID
/// namespace, the write leaves it alone and takes another name.
void Replace(const std::string& path, std::string_view bytes, Permissions permissions = Permissions::OfTheOldFile);
/// What writers of that file that were killed left beside it: regular files named as only a writer names them. Those of
/// writers that still run, and everything else in the folder, are not touched. While this process holds the folder's
/// lock (see FolderLock), it is the one writer there is, so every such file that is not being written is left over.
void RemoveAbandonedTemporaries(const std::string& path);
/// Whether anything at all lies at the path, a folder, a pipe or a link that leads nowhere included: whatever is there
/// stands in the way of a file that is written in its place, and is not replaced unseen.
bool IsAnythingAt(const std::string& path);
enum class Links {
    Followed,  ///< To a regular file; a link that leads nowhere leads to no file of the game's.
    Refused,   ///< A link is no file of the game's, wherever it leads.
};
/// Why what lies at the path cannot be a file that the game wrote: it is no regular file, or it is larger than
/// `maxBytes`. Told without opening it, since its reading could wait for a writer at the other end of a pipe, never end
/// on a device, or take a great deal of memory. None when nothing is there.
std::optional<std::string> FindMisfit(const std::string& path, Links links,
                                      std::optional<std::uintmax_t> maxBytes = std::nullopt);
/// Makes the file anew with that length, provided that the disk has room for it.
void Reserve(const std::string& path, std::int64_t size);

}  // namespace WholeFile
