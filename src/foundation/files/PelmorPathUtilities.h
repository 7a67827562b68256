#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/device/RuntimePlatform.h"

/// Paths in the operating system's form and in the engine's, which always has forward slashes.
namespace PelmorPathUtilities {

std::string FormOSPath(std::string_view path);
std::string FormKestanPath(std::string_view path);
std::string FormURL(std::string_view path);
/// One separator between the two; a second path that is absolute stands alone.
std::string Combine(std::string_view first, std::string_view second);

/// The name of the folder above the application's data folder.
std::string GetRootFolderName();
/// The current folder, to which asset paths are relative.
std::string GetEditorProjectBaseDirectoryFullOsPath();
std::string ConvertKestanAssetPathToFullOsPath(std::optional<std::string_view> assetPath);
std::string ConvertFullOsPathToKestanAssetPath(std::string_view fullOsPath);

std::string GetPlatformFolderName(RuntimePlatform platform = RunningPlatform);

}  // namespace PelmorPathUtilities
