/*
 * Takes the lock that keeps two processes off one data folder, and sorts the failures: a folder
 * held elsewhere throws, while one that cannot be locked only costs a warning.
 */
#include "desktop/DataFolder.h"

#include <csignal>
#include <system_error>

#include <fmt/core.h>

#include "engine/device/Device.h"

// The base is built before the member, so the message reads the name before it is moved from.
FolderInUse::FolderInUse(std::string folder)
    : std::runtime_error(fmt::format("the game is already running with {}", folder)), _Folder(std::move(folder)) {}

std::optional<FolderLock> HoldDataFolder(const std::string& folder, DeviceLog& log) {
    // By default the signal ends the process in the middle of whatever it was writing.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        std::optional<FolderLock> lock = FolderLock::Take(folder);
        // FolderInUse is no system_error, so it passes the catch below and reaches the caller.
        if (!lock) throw FolderInUse(folder);
        if (lock->KeptAside()) {
            log.Write(Severity::Warning, fmt::format("What stood in the place of the game's lock in {} is no file of "
                                                     "the game's, and is kept as {}",
                                                     folder, *lock->KeptAside()));
        }
        return lock;
    } catch (const std::system_error& error) {
        log.Write(Severity::Warning,
                  fmt::format("{} cannot be locked ({}), so a second game could play on it too", folder, error.what()));
        return std::nullopt;
    }
}
