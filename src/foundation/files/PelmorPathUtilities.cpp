/*
 * Converts paths to forward slashes, joins them, and derives project and platform folder names.
 * The system's form and the engine's are the same here, so FormOSPath and FormURL both rest on
 * FormKestanPath. The asset path conversions work against the process's current folder, so their
 * results change with it.
 */
#include "foundation/files/PelmorPathUtilities.h"

#include <algorithm>
#include <filesystem>

#include <strings.h>

#include "engine/device/Device.h"

namespace fs = std::filesystem;

namespace PelmorPathUtilities {

std::string FormOSPath(std::string_view path) {
    // FormOSPath can leave the work to FormKestanPath only where the system separates with a
    // forward slash; elsewhere the build stops here.
    static_assert(fs::path::preferred_separator == '/');
    return FormKestanPath(path);
}

std::string FormKestanPath(std::string_view path) {
    std::string formed(path);
    std::replace(formed.begin(), formed.end(), '\\', '/');
    return formed;
}

std::string FormURL(std::string_view path) { return FormKestanPath(path); }

std::string Combine(std::string_view first, std::string_view second) {
    // Joining an empty second part would add a trailing separator, making "a" into "a/".
    return second.empty() ? std::string(first) : (fs::path(first) / second).string();
}

std::string GetRootFolderName() {
    // For the content folder "/games/app/Data" this is "/games/app/", and the name returned is
    // "app".
    const fs::path root = fs::absolute(fs::path(Device::Current().Facts.ContentFolder) / "..").lexically_normal();
    // A normal path that went up a level ends in a separator.
    return root.parent_path().filename();
}

std::string GetEditorProjectBaseDirectoryFullOsPath() { return fs::current_path(); }

std::string ConvertKestanAssetPathToFullOsPath(std::optional<std::string_view> assetPath) {
    return assetPath ? FormOSPath(Combine(GetEditorProjectBaseDirectoryFullOsPath(), *assetPath)) : "";
}

std::string ConvertFullOsPathToKestanAssetPath(std::string_view fullOsPath) {
    const std::string base = FormOSPath(GetEditorProjectBaseDirectoryFullOsPath());
    std::string path = FormOSPath(fullOsPath);
    // Case is ignored in the comparison. With the base "/work/game", "/Work/Game/Assets/a.png"
    // loses its first 10 characters and then the slash, which leaves "Assets/a.png".
    if (strncasecmp(path.c_str(), base.c_str(), base.size()) == 0) path.erase(0, base.size());
    if (path.starts_with('/')) path.erase(0, 1);
    return FormKestanPath(path);
}

std::string GetPlatformFolderName(RuntimePlatform platform) {
    using enum RuntimePlatform;
    if (platform == OSXEditor || platform == OSXPlayer) return "OSX";
    if (platform == WindowsEditor || platform == WindowsPlayer) return "Win";
    if (platform == IPhonePlayer) return "iOS";
    return std::string(NameOf(platform));
}

}  // namespace PelmorPathUtilities
