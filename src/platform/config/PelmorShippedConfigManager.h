#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Unpacks the shipped configuration pack into a cache folder, afresh at every start, and reads files from there. Of
/// the files in that folder, only those that it unpacked itself are ever removed.
namespace PelmorShippedConfigManager {

inline constexpr std::string_view LogChannel = "PelmorShippedConfigManager";

/// Completion is reported whether or not it went well.
void UnpackConfigFiles(std::function<void()> onConfigUnpackComplete);
/// Takes the parser's list, where each element is the text {"name": ..., "data": ...}.
void OnConfigParseComplete(const std::optional<std::vector<std::string>>& configs);

/// A failure is remembered for the run.
bool ErrorOccurred();
/// Reports a remembered failure as a fatal error.
void CheckForErrors();

/// Empty when the file cannot be read, and after any failure of the unpacking.
std::string LoadConfigFile(std::string_view fileName);

std::string GetResourcePath();
std::string GetCacheDirectory();
std::string GetApplicationPersistentDataPath(bool forceInternalPath = false);
/// Where the pack lives in the authoring project: from that project's folder, and in full.
std::string GetAssetPath();
std::string GetFilePath();

}  // namespace PelmorShippedConfigManager
