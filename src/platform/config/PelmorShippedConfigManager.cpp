#include "platform/config/PelmorShippedConfigManager.h"

#include <filesystem>

#include "engine/core/RunLocal.h"
#include "engine/core/Utf8.h"
#include "engine/device/Device.h"
#include "foundation/files/PelmorFileSystem.h"
#include "foundation/files/PelmorResourceHelper.h"
#include "foundation/json/JSONText.h"
#include "foundation/log/PelmorLog.h"
#include "platform/config/XLSHelper.h"
#include "platform/errors/PelmorErrorHandler.h"

using namespace Pelmor::Utilities;
using namespace PelmorErrorHandler;
using PelmorPathUtilities::Combine;

namespace PelmorShippedConfigManager {
namespace {

constexpr int NoError = 0;

RunLocal<std::function<void()>> _OnConfigUnpackComplete;
RunLocal<int> _ErrorCode;

/// None for a name that is no file inside the cache folder.
std::optional<std::string> CachePathOf(std::string_view name) {
    const auto path = std::filesystem::path(PelmorPathUtilities::FormOSPath(name)).lexically_normal();
    const bool isInside = path.is_relative() && path.has_filename() && path != "." && *path.begin() != "..";
    if (!isInside || name.find('\0') != std::string_view::npos) return std::nullopt;
    return Combine(GetCacheDirectory(), path.native());
}

const std::string* FindText(const JSONValue& entry, std::string_view key) {
    const JSONValue* value = entry.As<JSONObject>() ? entry.As<JSONObject>()->Find(key) : nullptr;
    return value ? value->As<std::string>() : nullptr;
}

int WriteEntry(std::string_view json) {
    const JSONValue entry = ReadJSONOrNull(json);
    const std::string* name = FindText(entry, "name");
    const std::string* data = FindText(entry, "data");
    const std::optional<std::string> path = name ? CachePathOf(*name) : std::nullopt;
    if (!path || !data) return ShippedConfigCorruptError;

    using enum PelmorFileSystem::Status;
    switch (PelmorFileSystem::WriteFile(*path, *data)) {
        case Ok: return NoError;
        case NotEnoughSpace: return ShippedConfigWriteCacheNotEnoughSpaceError;
        case UnauthorizedAccess: return ShippedConfigWriteCachePermissionsError;
        default: return ShippedConfigWriteCacheUnhandledError;
    }
}

int WriteEntries(const std::vector<std::string>& entries) {
    for (const std::string& entry : entries) {
        if (const int errorCode = WriteEntry(entry); errorCode != NoError) return errorCode;
    }
    return NoError;
}

void Complete(int errorCode) {
    if (errorCode != NoError) {
        *_ErrorCode = errorCode;
        PelmorLog::Warn(LogChannel, "The configuration pack could not be unpacked: error {0}", errorCode);
    }
    if (const auto report = *_OnConfigUnpackComplete) report();
}

}  // namespace

void UnpackConfigFiles(std::function<void()> onConfigUnpackComplete) {
    *_OnConfigUnpackComplete = std::move(onConfigUnpackComplete);
    PelmorFileSystem::DeleteDirectory(GetCacheDirectory());
    const auto pack = PelmorResourceHelper::LoadResource<TextAsset>(GetResourcePath());
    const std::string text = pack ? Utf8::FromFileBytes(pack->Text) : "";
    if (text.empty()) return Complete(ShippedConfigLoadFailedError);
    XLSHelper::Instance().ParseList(text, OnConfigParseComplete);
}

void OnConfigParseComplete(const std::optional<std::vector<std::string>>& configs) {
    Complete(configs ? WriteEntries(*configs) : ShippedConfigParseFailedError);
}

bool ErrorOccurred() { return *_ErrorCode > NoError; }

void CheckForErrors() {
    if (ErrorOccurred()) FatalError(*_ErrorCode);
}

std::string LoadConfigFile(std::string_view fileName) {
    std::string text;
    if (const auto path = CachePathOf(fileName); path && !ErrorOccurred()) PelmorFileSystem::ReadFile(*path, text);
    return text;
}

std::string GetResourcePath() { return Combine("GameConfig", "config"); }

std::string GetCacheDirectory() { return Combine(GetApplicationPersistentDataPath(), "Config"); }

std::string GetApplicationPersistentDataPath(bool forceInternalPath) {
    return forceInternalPath ? PelmorFileSystem::GetInternalPersistantDataPath()
                             : Device::Current().Facts.PersistentDataFolder;
}

std::string GetAssetPath() {
    return CompositeFormat("{0}.{1}", Combine("Assets/Game/Resources", GetResourcePath()), "txt");
}

std::string GetFilePath() {
    return (std::filesystem::path(Device::Current().Facts.ContentFolder) / ".." / GetAssetPath()).lexically_normal();
}

}  // namespace PelmorShippedConfigManager
