/*
 * Loads a level's scene and settings side by side and makes the level current once both are sound.
 * The two notices set bits in _LoadingProgress, and LoadingStateUpdate waits for both before it
 * looks for faults. It then moves to Setup, or loads another level instead, or aborts. What is
 * being loaded stays in _PendingLevelId and _PendingSimState until LoadingStateEnd takes it over,
 * so _LevelId can serve as the level to fall back on.
 */
#include "app/Application.h"
#include "engine/resources/Scenes.h"
#include "foundation/log/PelmorAssert.h"
#include "foundation/log/PelmorLog.h"
#include "game/levels/LevelCheck.h"
#include "game/levels/LevelManager.h"
#include "game/sim/GameSimMode.h"
#include "ui/screens/TL_UIManager.h"

using enum GameSimMode::LoadProgress;

namespace {

constexpr std::string_view LogChannel = GameSimBase::DebugSettings::LoadChannel;
constexpr std::string_view LoadingScreen = "Loading";
constexpr std::string_view NotLoadingText = "Loading a scene while not in Loading state!";

}  // namespace

void GameSimMode::LoadLevel(int levelId, int fallbackLevelId) {
    PelmorAssert::Code(_ActiveGameState != &_RunningState, "Cannot load level while game is in progress");
    _FallbackLevelId = fallbackLevelId;
    // The level is already current, so nothing is loaded and just the fallback is remembered.
    if (levelId == _LevelId) return;
    if (_ActiveGameState == &_LoadingState) {
        // The notices of the load under way are still to come, and could not be told from a new one's.
        _QueuedLevelId = levelId;
        // The load under way may already have asked for Setup. Cancelling that keeps the Loading
        // state active, so its next update finds the queued level. A further call replaces the
        // queued one.
        _PendingGameState = nullptr;
        return;
    }
    _PendingLevelId = levelId;
    MoveToState(_LoadingState);
}

void GameSimMode::LoadingStateStart() {
    // Has to precede LoadScene, which can report a scene at once and set flags that would
    // otherwise be lost.
    _LoadingProgress = StartLoading;
    _PendingSimState.reset();
    DespawnAll();
    if (!_UIMgr->IsActive(LoadingScreen)) _UIMgr->ShowMenu(LoadingScreen);

    LoadScene();
    if (!_LevelMgr->LoadSettingsAsync(_PendingLevelId, {this, &GameSimMode::OnSettingsLoaded})) {
        PelmorAssert::Code(CompositeFormat("Failed to start loading level settings {0}", _PendingLevelId));
        // Marked as finished and failed, or LoadingStateUpdate would wait for a notice that is not
        // due.
        SetFlags(_LoadingProgress, LevelLoaded | LevelFailed);
    }
}

void GameSimMode::LoadScene() {
    // It may be there already: two levels can share a scene.
    const LevelManager::LevelInfo* const level = _LevelMgr->GetLevelInfo(_PendingLevelId);
    const Scene scene = level ? Scenes::FindByPath(level->Scene) : Scene();
    // Copied because ForgetLevel clears the path. ForgetLevel in turn must come before the
    // unloading, since OnSceneUnloaded asserts that the references are gone.
    const std::string previous = _LevelScenePath;
    ForgetLevel();
    // A scene shared with the new level is kept. _LevelId still names the old level here.
    if (!previous.empty() && previous != scene.Path) _LevelMgr->UnloadLevel(_LevelId);

    if (scene.IsValid) {
        // No load is started for a scene that is already there, so its notice is given by hand.
        OnSceneLoaded(scene);
    } else if (!level || !_LevelMgr->LoadLevel(_PendingLevelId)) {
        PelmorAssert::Code(CompositeFormat("Failed to start loading level {0}", _PendingLevelId));
        SetFlags(_LoadingProgress, SceneLoaded | SceneFailed);
    }
}

void GameSimMode::OnSceneLoaded(const Scene& scene) {
    // The main scene holds no level, and is passed over before the state is checked.
    if (scene.Name() == "MainScene") return;
    if (_ActiveGameState != &_LoadingState) return PelmorAssert::Code(NotLoadingText);
    if (!scene.IsValid) {
        SetFlags(_LoadingProgress, SceneLoaded | SceneFailed);
        return PelmorLog::Error(LogChannel, "Failed to load scene.  {0}", scene.Name());
    }

    PelmorAssert::Code(_Docks.empty(), "Docks list not cleared before loading level!");
    _LevelScenePath = scene.Path;
    _LevelRoot = Scenes::RootObjects(scene);
    PelmorAssert::Resource(!_LevelRoot.empty(), CompositeFormat("Scene {0} does not have root objects", scene.Name()));
    SetFlags(_LoadingProgress, SceneLoaded | SceneSuccess);
}

void GameSimMode::OnSceneUnloaded(const Scene& scene) {
    PelmorAssert::Code(!_Land, "Clear _Land reference before unloading scene");
    PelmorAssert::Code(!_Level, "Clear _Level reference before unloading scene");
    PelmorAssert::Code(_LevelRoot.empty(), "Clear _LevelRoot reference before unloading scene");
    PelmorAssert::Code(_ActiveGameState == &_LoadingState, NotLoadingText);
    // The unloaded scene may be the previous one, while _LevelScenePath already names its
    // successor. That one must not be forgotten.
    if (scene.Path == _LevelScenePath) ForgetLevel();
}

void GameSimMode::OnSettingsLoaded(const Asset<Resource>& settings) {
    const std::string name = settings ? settings->Name() : "null";
    const Asset<TextAsset> text = AssetCast<TextAsset>(settings);
    PelmorAssert::Resource(settings != nullptr, "Settings object is null");
    // A null object passes here, as the assertion above has reported it.
    PelmorAssert::Resource(!settings || text, CompositeFormat("Settings object is not a text resource.  {0}", name));

    _PendingSimState = LevelManager::ParseSettings(text);
    SetFlags(_LoadingProgress, LevelLoaded | (_PendingSimState ? LevelSuccess : LevelFailed));
    PelmorLog::ErrorIf(!_PendingSimState, LogChannel, "Failed to parse settings from object {0}", name);
}

void GameSimMode::LoadingStateUpdate() {
    // LoadInstead leaves None behind, which makes this update begin the new load.
    if (_LoadingProgress == None) return LoadingStateStart();
    // A part that failed counts as finished too; FindLoadFault tells the difference.
    if (!HasFlags(_LoadingProgress, LoadingDone)) return;
    // Comes before the search for faults, since a level nobody waits for any more need not be
    // reported.
    if (_QueuedLevelId != NoLevel) return LoadInstead(std::exchange(_QueuedLevelId, NoLevel));

    const std::optional<std::string> fault = FindLoadFault();
    if (!fault) return MoveToState(_SetupState);

    const std::string report = CompositeFormat("Level {0} cannot be played: {1}", _PendingLevelId, *fault);
    // The last level loaded is preferred. On a first start with level 5 and fallback 1, a faulty 5
    // leads to 1. The exchange has used up the fallback by then, so a faulty 1 leads to the abort
    // instead of a loop.
    const int instead = _LevelId != NoLevel ? _LevelId : std::exchange(_FallbackLevelId, NoLevel);
    if (instead != NoLevel && instead != _PendingLevelId) {
        PelmorLog::Error(LogChannel, report);
        LoadInstead(instead);
    } else {
        // If the application runs on for some frames, the flags no longer say finished and the
        // report is not repeated.
        _LoadingProgress = StartLoading;
        AbortApplication(report);
    }
}

std::optional<std::string> GameSimMode::FindLoadFault() const {
    const LevelManager::LevelInfo* const level = _LevelMgr->GetLevelInfo(_PendingLevelId);
    if (!level) return "the manifest does not list it";
    const std::string sceneFile = "scenes/" + level->Scene + std::string(Scenes::Extension);
    const std::string settingsFile = "resources/" + level->LevelSettings;
    // The order matters: the contents are checked below only when both parts have loaded, and
    // _PendingSimState may be dereferenced only after LevelSuccess.
    if (!HasFlags(_LoadingProgress, SceneSuccess)) return sceneFile + " is missing or faulty";
    if (!HasFlags(_LoadingProgress, LevelSuccess)) return settingsFile + " is missing or faulty";

    const auto report = [](const std::string& file, const std::string& fault) {
        PelmorAssert::Resource(file + ": " + fault);
        return file + ": " + fault;
    };
    const size_t colors = Settings().CargoColors.size();
    if (const auto fault = LevelCheck::FindFault(*_PendingSimState, colors)) return report(settingsFile, *fault);
    if (const auto fault = LevelCheck::FindFault(_LevelRoot, colors)) return report(sceneFile, *fault);
    return std::nullopt;
}

/// Drops what has been loaded. The new load starts in the next frame, when the engine has unloaded that.
void GameSimMode::LoadInstead(int levelId) {
    // The path is filled only by a scene that has loaded, so after a failed load there is nothing
    // to unload.
    if (!_LevelScenePath.empty()) _LevelMgr->UnloadLevel(_PendingLevelId);
    ForgetLevel();
    _PendingLevelId = levelId;
    _LoadingProgress = None;
}

void GameSimMode::LoadingStateEnd() {
    _QueuedLevelId = NoLevel;
    // Reset before the early return, so that Setup finds no pending level on either way out.
    const int levelId = std::exchange(_PendingLevelId, NoLevel);
    if (!_LevelMgr->IsLoaded(levelId)) return PelmorLog::Error(LogChannel, "Scene is not loaded.  {0}", levelId);

    _LevelId = levelId;
    PelmorAssert::Resource(_PendingSimState.has_value(),
                           CompositeFormat("Failed to Load level settings on loaded level.  {0}", levelId));
    PelmorAssert::Resource(!_LevelRoot.empty(), CompositeFormat("Missing Root object on loaded level.  {0}", levelId));
    // The exchange leaves the optional empty; after a plain move it would still claim to hold a
    // value. If there are no settings, a default state takes their place.
    _BaseState = std::exchange(_PendingSimState, std::nullopt).value_or(GameStateSim());
}

void GameSimMode::ForgetLevel() {
    // _LevelId is left as it is, because LoadScene needs it right afterwards to unload the old
    // level.
    _LevelScenePath.clear();
    _LevelRoot.clear();
    ForgetLevelObjects();
}
