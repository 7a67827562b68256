/*
 * Turns level UIDs into scene loads and settings reads, and tracks each load request until the
 * engine reports back. LoadLevel records a request in _Loading as a position in _Manifest.Levels,
 * and the scene notices find it again by comparing the scene's path with the manifest's. The
 * notices arrive only once Initialize has added the handlers. A new manifest empties _Loading,
 * because the old positions mean nothing in the new list.
 */
#include "game/levels/LevelManager.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/assets/AssetManager.h"
#include "engine/records/RecordJson.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Scenes.h"
#include "foundation/log/PelmorAssert.h"
#include "foundation/log/PelmorLog.h"

namespace {

/// The scene's path in the form that the manifest uses.
std::string ManifestNameOf(const Scene& scene) {
    constexpr std::string_view projectFolder = "Assets/";
    std::string path = scene.Path;
    // The search resumes at the place of the erasure, so repeated folders go too:
    // "Assets/Assets/Bay" becomes "Assets/Bay" and then "Bay".
    for (size_t at = 0; (at = path.find(projectFolder, at)) != std::string::npos;) path.erase(at, projectFolder.size());
    if (path.ends_with(Scenes::Extension)) path.resize(path.size() - Scenes::Extension.size());
    return path;
}

/// None for text that gives no such record, with an error line for the place of the fault and the assertion.
template <class T>
std::optional<T> Parse(std::string_view json, std::string_view source, std::string_view assertion) {
    try {
        return RecordJson::Read<T>(json);
    } catch (const RecordError& error) {
        PelmorLog::Error(LevelManager::LogChannel, "{0}: {1}", source, error.what());
        PelmorAssert::Code(assertion);
        return std::nullopt;
    }
}

std::string InvalidManifest(std::string_view path) { return fmt::format("Level Manifest NOT valid {}", path); }

}  // namespace

LevelManager::~LevelManager() {
    Scenes::Loaded().Remove({this, &LevelManager::OnSceneLoaded});
    Scenes::Unloaded().Remove({this, &LevelManager::OnSceneUnloaded});
}

void LevelManager::Initialize() {
    Scenes::Loaded().Add({this, &LevelManager::OnSceneLoaded});
    Scenes::Unloaded().Add({this, &LevelManager::OnSceneUnloaded});
}

void LevelManager::SetManifest(std::string_view json) {
    // The parsed list replaces the old one even when parsing fails, so pointers from GetLevelInfo
    // do not outlive this call.
    _Manifest = Parse<LevelManifest>(json, ManifestPath, InvalidManifest(ManifestPath)).value_or(LevelManifest());
    _PublicManifest = _Manifest;
    _Loading.clear();
}

// The manifest is written out as text before either copy is replaced, so the list that Manifest()
// returns may be passed in.
void LevelManager::ParseManifest(const LevelManifest& manifest) { SetManifest(RecordJson::Write(manifest)); }

// The first level with the UID wins if there are duplicates. The pointer leads into
// _Manifest.Levels, which LoadLevel and IsLoaded rely on.
const LevelManager::LevelInfo* LevelManager::GetLevelInfo(int uid) const {
    const auto found = std::ranges::find(_Manifest.Levels, uid, &LevelInfo::UID);
    if (found != _Manifest.Levels.end()) return &*found;
    PelmorAssert::Resource(fmt::format("Missing Level Info! {}", uid));
    return nullptr;
}

// True means that the level is known, not that its scene has loaded or will load.
bool LevelManager::LoadLevel(int uid) {
    const LevelInfo* const level = GetLevelInfo(uid);
    if (!level) return false;

    const int index = static_cast<int>(level - _Manifest.Levels.data());
    const auto entry = std::ranges::find(_Loading, index, &LevelLoadingState::ManifestIdx);
    // The first entry for the level decides. Without one, a request is recorded and the scene load
    // starts. While that one is pending, only another entry is added, so the scene is not loaded
    // twice. After a finished load, the scene is loaded again only if it is no longer there. That
    // happens when two requests were made: both entries become Loaded, the unload erases one, and
    // the other still says Loaded.
    if (entry == _Loading.end()) {
        _Loading.push_back({.ManifestIdx = index});
        Scenes::LoadAsync(level->Scene);
    } else if (entry->Scene == LoadingStatus::NotLoaded) {
        _Loading.push_back({.ManifestIdx = index, .BuildIdx = entry->BuildIdx});
    } else if (!Scenes::FindByBuildIndex(entry->BuildIdx).IsValid) {
        Scenes::LoadAsync(level->Scene);
    }
    return true;
}

void LevelManager::UnloadLevel(int uid) {
    // The entry in _Loading stays until OnSceneUnloaded hears that the scene has gone.
    if (const LevelInfo* const level = GetLevelInfo(uid)) Scenes::UnloadAsync(level->Scene);
}

bool LevelManager::IsLoaded(int uid) const {
    const LevelInfo* const level = GetLevelInfo(uid);
    if (!level) return false;
    // Until its scene has loaded, an entry's build index is 0, which is the boot scene's.
    const auto holdsScene = [&](const LevelLoadingState& entry) {
        return &LevelOf(entry) == level && entry.Scene == LoadingStatus::Loaded &&
               Scenes::FindByBuildIndex(entry.BuildIdx).IsValid;
    };
    // The lookup by path needs no entry, so it can still find a scene whose request SetManifest
    // has dropped.
    return Scenes::FindByPath(level->Scene).IsValid || std::ranges::any_of(_Loading, holdsScene);
}

// The result tells only whether the level is known. For an unknown one, the delegate is not handed
// on.
bool LevelManager::LoadSettingsAsync(int uid, const Delegate<void(const Asset<Resource>&)>& loaded) const {
    const LevelInfo* const level = GetLevelInfo(uid);
    if (level) AssetManager::LoadAsset(level->LevelSettings, AssetManager::Load::ResourceSync, loaded);
    return level != nullptr;
}

std::optional<GameStateSim> LevelManager::ParseSettings(const Asset<TextAsset>& data) {
    if (data) return Parse<GameStateSim>(data->Text, data->Path, "Settings NOT valid " + data->Name());
    PelmorAssert::Code("Missing Level Settings!");
    return std::nullopt;
}

std::optional<GameStateSim> LevelManager::LoadSettings(int uid) const {
    const LevelInfo* const level = GetLevelInfo(uid);
    if (!level) return std::nullopt;
    const std::string& path = level->LevelSettings;
    if (const auto data = Resources::Load<TextAsset>(path))
        return Parse<GameStateSim>(data->Text, path, InvalidManifest(path));
    PelmorAssert::Code("Missing Level Settings! " + path);
    return std::nullopt;
}

void LevelManager::OnSceneLoaded(const Scene& scene) {
    PelmorLog::ErrorIf(!scene.IsValid, LogChannel, "Failed to load scene.  {0}", scene.Name());
    // With no requests there is nothing to match. Leaving before the assertion lets a scene
    // without a path load at such a time.
    if (_Loading.empty()) return;
    PelmorAssert::Code(!scene.Path.empty(), "invalid path");

    const std::string name = ManifestNameOf(scene);
    // The loop goes on after a match, since LoadLevel may have recorded several requests for the
    // scene and each needs its result.
    for (LevelLoadingState& entry : _Loading) {
        if (LevelOf(entry).Scene != name) continue;
        entry.BuildIdx = scene.BuildIndex;
        entry.Scene = scene.IsValid ? LoadingStatus::Loaded : LoadingStatus::Failed;
    }
}

void LevelManager::OnSceneUnloaded(const Scene& scene) {
    const std::string name = ManifestNameOf(scene);
    // Searches from the back, so one unload takes away only the newest request for the scene. A
    // reverse iterator's base lies one past its element, hence the std::next: for a match at
    // position 1, last.base() is at 2 and std::next(last).base() at 1.
    const auto last = std::find_if(_Loading.rbegin(), _Loading.rend(),
                                   [&](const LevelLoadingState& entry) { return LevelOf(entry).Scene == name; });
    if (last != _Loading.rend()) _Loading.erase(std::next(last).base());
}
