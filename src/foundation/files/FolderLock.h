#pragma once

#include <optional>
#include <string>
#include <string_view>

/// One process at a time plays on a data folder: two games that each write the whole save that they hold would undo
/// each other's scores and settings. The lock is the kernel's, on a file of the game's own in the folder, so it goes
/// with the process however that ends, and a crash leaves nothing stale behind.
class FolderLock {
public:
    static constexpr std::string_view FileName = "tideline.lock";

    /// Makes the folder when it is missing. None when another process holds it; throws std::system_error when the
    /// lock's file cannot be made or opened. A link, a folder or anything else that is no regular file at its name is
    /// moved aside first, as NAME.damaged. The file is only read, so one that was made before the folder became
    /// read-only still serves.
    static std::optional<FolderLock> Take(const std::string& folder);

    /// Whether this process holds the folder that `path` lies in, or one of the folders above it. Then every writer of
    /// the files below it is this process's own.
    static bool IsHeldOver(const std::string& path);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&&) = delete;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    const std::string& Folder() const { return _Folder; }
    /// Where what stood at the lock's name was moved, for the log.
    const std::optional<std::string>& KeptAside() const { return _KeptAside; }

private:
    FolderLock(std::string folder, int descriptor, std::optional<std::string> keptAside)
        : _Folder(std::move(folder)), _Descriptor(descriptor), _KeptAside(std::move(keptAside)) {}

    std::string _Folder;
    int _Descriptor;
    std::optional<std::string> _KeptAside;
};
