#pragma once

#include <filesystem>
#include <string>

#include <fcntl.h>
#include <unistd.h>

/// Permission bits stop nothing for the superuser. While this lives, a test run by the superuser acts as an ordinary
/// user who owns everything in the folder, so that a folder's mode refuses it what it would refuse a player. For an
/// ordinary user nothing changes.
class OrdinaryUser {
public:
    explicit OrdinaryUser(const std::string& folder) {
        if (!_WasRoot) return;
        namespace fs = std::filesystem;
        lchown(folder.c_str(), Nobody, static_cast<gid_t>(-1));
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            lchown(entry.path().c_str(), Nobody, static_cast<gid_t>(-1));
        }
        _IsSwitched = seteuid(Nobody) == 0;
        // Asked as the effective user: access() would ask the real one, who is still the superuser.
        _Reaches = _IsSwitched && faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
    }
    ~OrdinaryUser() {
        if (_IsSwitched) seteuid(0);
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

    /// False when the superuser could not become an ordinary user who reaches the folder.
    bool Holds() const { return !_WasRoot || _Reaches; }

private:
    static constexpr uid_t Nobody = 65534;

    const bool _WasRoot = geteuid() == 0;
    bool _IsSwitched = false;
    bool _Reaches = false;
};
