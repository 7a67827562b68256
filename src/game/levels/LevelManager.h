#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/resources/Resource.h"
#include "game/levels/GameStateSim.h"

struct Scene;

/// Keeps the list of levels, loads and unloads their scenes, and reads their settings files. An unknown level is a
/// resource assertion and a neutral result.
class LevelManager : public Tracked {
public:
    static constexpr std::string_view ManifestPath = "Levels/LevelManifest";
    static constexpr std::string_view LogChannel = "LevelManager";

    struct LevelInfo {
        void Fields(auto& field) {
            field("DisplayName", DisplayName);
            field("LevelSettings", LevelSettings);
            field("Scene", Scene);
            field("UID", UID);
            field("Show", Show);
        }

        std::string DisplayName;
        std::string LevelSettings;  ///< The path of a text resource that holds a GameStateSim.
        std::string Scene;
        int UID = 0;
        bool Show = true;  ///< On the level-select screen.
    };

    struct LevelManifest {
        void Fields(auto& field) { field("Levels", Levels); }

        std::vector<LevelInfo> Levels;
    };

    enum class LoadingStatus { NotLoaded = 0, Loading = 1, Loaded = 2, Failed = 3 };

    /// One request to load a level.
    struct LevelLoadingState {
        int ManifestIdx = 0;
        int BuildIdx = 0;  ///< Known once the scene has loaded.
        LoadingStatus Scene = LoadingStatus::NotLoaded;
    };

    ~LevelManager();

    void Initialize();

    /// A copy for the screens: changing it changes no level.
    LevelManifest& Manifest() { return _PublicManifest; }
    /// Text that is no manifest leaves no levels at all.
    void SetManifest(std::string_view json);
    void ParseManifest(const LevelManifest& manifest);
    const LevelInfo* GetLevelInfo(int uid) const;

    /// Both take effect in the next frame, with the engine's notices.
    bool LoadLevel(int uid);
    void UnloadLevel(int uid);
    bool IsLoaded(int uid) const;

    /// Hands over the settings resource two frames later, or none when it is missing.
    bool LoadSettingsAsync(int uid, const Delegate<void(const Asset<Resource>&)>& loaded) const;
    static std::optional<GameStateSim> ParseSettings(const Asset<TextAsset>& data);
    std::optional<GameStateSim> LoadSettings(int uid) const;

private:
    void OnSceneLoaded(const Scene& scene);
    void OnSceneUnloaded(const Scene& scene);

    const LevelInfo& LevelOf(const LevelLoadingState& entry) const { return _Manifest.Levels[entry.ManifestIdx]; }

    LevelManifest _Manifest;
    std::vector<LevelLoadingState> _Loading;
    LevelManifest _PublicManifest;
};
