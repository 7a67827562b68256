#include "saves/Hardships.h"

#include <csignal>
#include <filesystem>
#include <fstream>

#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "harness/Tool.h"

namespace fs = std::filesystem;

namespace {

/// Moves the folder's files onto a disk that only this process sees. Not every user may do that.
bool MoveToSmallDisk(const std::string& folder) {
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    // The working folder stays on the disk that the new one hides.
    fs::current_path(folder);
    if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k") != 0) return false;
    fs::copy(".", folder, fs::copy_options::recursive);
    return true;
}

void SetWritable(const std::string& folder, fs::perm_options change) {
    fs::permissions(folder, fs::perms::owner_write, change);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        fs::permissions(entry, fs::perms::owner_write, change);
    }
}

/// Permissions don't bind the superuser until then.
void DropCapabilities() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
    Require(syscall(SYS_capset, &header, none) == 0, "the process cannot give up its capabilities");
}

}  // namespace

std::string_view Hardships::FillDisk(const std::string& dataFolder) {
    if (MoveToSmallDisk(dataFolder)) {
        // The game would make room by deleting these.
        fs::remove_all(dataFolder + "/Config");
        for (std::ofstream ballast(dataFolder + "/ballast"); ballast;) ballast << "ballast";
        return "a small disk of its own";
    }
    // A few bytes still go through, as on a disk that fills up in the middle of a write.
    const rlimit fileSize{16, 16};
    std::signal(SIGXFSZ, SIG_IGN);
    Require(setrlimit(RLIMIT_FSIZE, &fileSize) == 0, "the size of files cannot be limited");
    return "a limit on the size of files";
}

std::string_view Hardships::ForbidWriting(const std::string& dataFolder) {
    SetWritable(dataFolder, fs::perm_options::remove);
    DropCapabilities();
    return "permissions";
}

void Hardships::AllowWriting(const std::string& dataFolder) { SetWritable(dataFolder, fs::perm_options::add); }
