#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "foundation/files/FolderLock.h"

class DeviceLog;

/// Another process plays on the data folder.
class FolderInUse : public std::runtime_error {
public:
    explicit FolderInUse(std::string folder);

    const std::string& Folder() const { return _Folder; }

private:
    std::string _Folder;
};

/// Readies the process to play on a data folder, and holds the folder for as long as the answer lives. Every program
/// that plays on one calls this before anything in the folder is read or written. From then on a write past the
/// system's limit on the size of files fails as on a full disk, rather than ending the process.
///
/// Throws FolderInUse when another process holds the folder. Where it cannot be locked at all, as in a folder that
/// cannot be written, the log is told why and the answer is none: the game plays on, as it does when it cannot save.
std::optional<FolderLock> HoldDataFolder(const std::string& folder, DeviceLog& log);
