#include "platform/config/PelmorShippedConfigManager.h"

#include <filesystem>

#include "engine/core/RunLocal.h"
#include "engine/core/Utf8.h"
#include "engine/device/Device.h"
#include "foundation/files/PelmorFileSystem.h"
#include "foundation/files/PelmorResourceHelper.h"
#include "foundation/files/SetAside.h"
#include "foundation/files/WithinFolder.h"
#include "foundation/json/JSONText.h"
#include "foundation/log/PelmorLog.h"
#include "foundation/text/Excerpt.h"
#include "platform/config/XLSHelper.h"
#include "platform/errors/PelmorErrorHandler.h"

using namespace Pelmor::Utilities;
using namespace PelmorErrorHandler;
using PelmorPathUtilities::Combine;

namespace fs = std::filesystem;

namespace PelmorShippedConfigManager {
namespace {

constexpr int NoError = 0;

/// The names of the files that the game has unpacked into the cache folder, which may be one where the player keeps
/// files of their own: only these are removed at the next start.
constexpr std::string_view UnpackedList = ".unpacked";

RunLocal<std::function<void()>> _OnConfigUnpackComplete;
RunLocal<int> _ErrorCode;

/// None for a name that is no file inside the cache folder, and for the list of what was unpacked.
std::optional<fs::path> InsideCache(std::string_view name) {
    const auto path = fs::path(PelmorPathUtilities::FormOSPath(name)).lexically_normal();
    const bool isInside = path.is_relative() && path.has_filename() && path != "." && *path.begin() != "..";
    if (!isInside || path == UnpackedList || name.find('\0') != std::string_view::npos) return std::nullopt;
    return path;
}

std::optional<std::string> CachePathOf(std::string_view name) {
    const std::optional<fs::path> path = InsideCache(name);
    return path ? std::optional(Combine(GetCacheDirectory(), path->native())) : std::nullopt;
}

std::string UnpackedListPath() { return Combine(GetCacheDirectory(), UnpackedList); }

/// The shipped pack's largest file is a few hundred bytes; a file of the pack is read whole into memory.
constexpr std::uintmax_t MaxConfigFileBytes = 1 << 20;

/// A list holds a short name for each file of a pack; the shipped pack's is 14 bytes. This is room for a thousand names
/// of 60 characters, far beyond any pack, and a list that long is acted on in a fraction of a second.
constexpr std::uintmax_t MaxUnpackedListBytes = 64 * 1024;

/// What is no file at all cannot be the list, nor replaced by one, and is kept aside for the player.
void SetAsideList(const std::string& reason) {
    const std::string path = UnpackedListPath();
    std::error_code error;
    const std::string keptAs = SetAside::Move(path, error);
    if (error == std::errc::no_such_file_or_directory) return;
    if (error) {
        PelmorLog::Warn(LogChannel, "{0} is no list that the game wrote ({1}), and cannot be moved ({2})", path, reason,
                        error.message());
    } else {
        PelmorLog::Warn(LogChannel, "{0} is no list that the game wrote ({1}), and is kept as {2}", path, reason,
                        keptAs);
    }
}

/// None when there is no list that the game could have written, which then removes nothing. A file too large is left
/// where it is, and the list that is written next takes its place; a link is kept aside, as whatever is no file is.
std::optional<std::vector<std::string>> UnpackedNames() {
    using Found = WithinFolder::FileRead::Found;
    const WithinFolder::FileRead list = WithinFolder::ReadFile(GetCacheDirectory(), UnpackedList, MaxUnpackedListBytes);
    if (list.What == Found::Nothing) return std::nullopt;
    if (list.What == Found::NotAFile || list.What == Found::Link) {
        SetAsideList(list.Reason);
        return std::nullopt;
    }
    if (list.What != Found::File) {
        PelmorLog::Warn(LogChannel, "{0} is ignored, and nothing that it lists is removed: {1}", UnpackedListPath(),
                        list.Reason);
        return std::nullopt;
    }
    const JSONValue names = ReadJSONOrNull(Utf8::FromFileBytes(list.Bytes));
    std::vector<std::string> texts;
    for (const JSONValue& name : names.As<JSONList>() ? *names.As<JSONList>() : JSONList()) {
        if (const std::string* value = name.As<std::string>()) texts.push_back(*value);
    }
    return texts;
}

/// Each file goes with the folders on its way that held nothing else. No link is followed, nor removed.
void RemoveUnpackedFiles() {
    const std::optional<std::vector<std::string>> names = UnpackedNames();
    if (!names) return;
    for (const std::string& name : *names) {
        const std::optional<fs::path> path = InsideCache(name);
        const std::optional<std::string> reason =
            path ? WithinFolder::RemoveFile(GetCacheDirectory(), *path) : "it names no file inside the folder";
        PelmorLog::WarnIf(reason.has_value(), LogChannel, "{0} is left where it is: {1}",
                          Combine(GetCacheDirectory(), Excerpt(name)), reason.value_or(""));
    }
    WithinFolder::RemoveFile(GetCacheDirectory(), UnpackedList);
}

/// A failure's error code, and what the log tells of it beyond the code.
struct Failure {
    int Code = NoError;
    std::string Detail;
};

int ErrorOfWrite(PelmorFileSystem::Status status) {
    using enum PelmorFileSystem::Status;
    switch (status) {
        case Ok: return NoError;
        case NotEnoughSpace: return ShippedConfigWriteCacheNotEnoughSpaceError;
        case UnauthorizedAccess: return ShippedConfigWriteCachePermissionsError;
        default: return ShippedConfigWriteCacheUnhandledError;
    }
}

/// `shown` is the path as the log shows it.
Failure WriteCacheFile(const std::string& path, const std::string& shown, std::string_view bytes) {
    std::string reason;
    const int errorCode = ErrorOfWrite(PelmorFileSystem::WriteFile(path, bytes, reason));
    if (errorCode == NoError) return {};
    return {errorCode, CompositeFormat("{0} could not be written: {1}", shown, reason)};
}

const std::string* FindText(const JSONValue& entry, std::string_view key) {
    const JSONValue* value = entry.As<JSONObject>() ? entry.As<JSONObject>()->Find(key) : nullptr;
    return value ? value->As<std::string>() : nullptr;
}

/// A file is listed before it is written, so that none is left behind unlisted.
Failure WriteEntry(std::string_view json, JSONList& unpacked) {
    const JSONValue entry = ReadJSONOrNull(json);
    const std::string* name = FindText(entry, "name");
    const std::string* data = FindText(entry, "data");
    if (!name || !data) return {ShippedConfigCorruptError, "an entry has no name or no data"};
    const std::optional<std::string> path = CachePathOf(*name);
    if (!path)
        return {ShippedConfigCorruptError, CompositeFormat("{0} names no file inside the folder", Excerpt(*name))};

    unpacked.emplace_back(*name);
    const Failure failure = WriteCacheFile(UnpackedListPath(), UnpackedListPath(), WriteJSON(unpacked));
    if (failure.Code != NoError) return failure;
    return WriteCacheFile(*path, Combine(GetCacheDirectory(), Excerpt(*name)), *data);
}

Failure WriteEntries(const std::vector<std::string>& entries) {
    JSONList unpacked;
    for (const std::string& entry : entries) {
        if (Failure failure = WriteEntry(entry, unpacked); failure.Code != NoError) return failure;
    }
    return {};
}

void Complete(const Failure& failure) {
    if (failure.Code != NoError) {
        *_ErrorCode = failure.Code;
        const std::string detail = failure.Detail.empty() ? "" : ", " + failure.Detail;
        PelmorLog::Warn(LogChannel, "The configuration pack could not be unpacked: error {0}{1}", failure.Code, detail);
    }
    if (const auto report = *_OnConfigUnpackComplete) report();
}

}  // namespace

void UnpackConfigFiles(std::function<void()> onConfigUnpackComplete) {
    *_OnConfigUnpackComplete = std::move(onConfigUnpackComplete);
    RemoveUnpackedFiles();
    const auto pack = PelmorResourceHelper::LoadResource<TextAsset>(GetResourcePath());
    const std::string text = pack ? Utf8::FromFileBytes(pack->Text) : "";
    if (text.empty()) return Complete({ShippedConfigLoadFailedError});
    XLSHelper::Instance().ParseList(text, OnConfigParseComplete);
}

void OnConfigParseComplete(const std::optional<std::vector<std::string>>& configs) {
    Complete(configs ? WriteEntries(*configs) : Failure{ShippedConfigParseFailedError});
}

bool ErrorOccurred() { return *_ErrorCode > NoError; }

void CheckForErrors() {
    if (ErrorOccurred()) FatalError(*_ErrorCode);
}

std::string LoadConfigFile(std::string_view fileName) {
    const std::optional<fs::path> path = InsideCache(fileName);
    if (!path || ErrorOccurred()) return "";
    const WithinFolder::FileRead file = WithinFolder::ReadFile(GetCacheDirectory(), path->native(), MaxConfigFileBytes);
    PelmorLog::WarnIf(file.What != WithinFolder::FileRead::Found::File && !file.Reason.empty(), LogChannel,
                      "{0} is not read: {1}", Combine(GetCacheDirectory(), path->native()), file.Reason);
    return Utf8::FromFileBytes(file.Bytes);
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
    return (fs::path(Device::Current().Facts.ContentFolder) / ".." / GetAssetPath()).lexically_normal();
}

}  // namespace PelmorShippedConfigManager
