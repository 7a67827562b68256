#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/BootProcess.h"
#include "app/assets/TLManifest.h"
#include "engine/core/EnumNames.h"
#include "engine/resources/Resource.h"
#include "game/settings/GameSettings.h"

class Camera;
class GameSettingsAsset;
class GameSimMode;
class GlobalData;
class ObjectTemplate;
struct GamePreferences;

namespace Pelmor::RemoteConfig {
class RemoteConfig;
}

enum class GameMode { None = -1, MainMenu = 0, GameSim = 1 };
ENUM_NAMES(GameMode, None, MainMenu, GameSim)

/// The application's driver. It boots the program in six stages, and from then on is its switchboard: it holds the
/// mode, counts the system's pauses, and passes the screens' commands to the simulation while they make sense.
class MainController : public Pelmor::Utilities::BootProcess {
public:
    enum class SimMode { PlayGame = 0, GameSim = 1 };

    bool IsAppPaused() const { return _PauseCount > 0; }
    bool IsGameActive() const { return _Mode == GameMode::GameSim; }
    Camera* CurrentCamera() const { return MainCamera; }

    void SetMode(GameMode mode, bool shutdownCurrent = false);

    void NewGame();
    void Retry();
    void Continue();
    void QuitGame();
    void SetLevel(int uid);
    int SelectedLevel() const;
    /// Whether fast-forward is now on.
    bool ChangeSpeed();
    /// Also brings up the pause screen.
    void Pause();
    /// Refused while the system has the application paused.
    void ResumeGame();

    int GetScore() const;
    int GetHighScore() const;
    /// None until the core systems have booted.
    const GameStateSim* GetGameState() const;

    void ApplySettings(const GamePreferences& preferences, const GameSettings& settings);

    void Fields(auto& field) {
        field("MainCamera", MainCamera);
        field("UIRootTemplate", _UIRootTemplate);
        field("SimMode", _SimMode);
    }

    Ref<Camera> MainCamera;

private:
    using RemoteConfig = Pelmor::RemoteConfig::RemoteConfig;

    static constexpr std::string_view _InProgressFile = "Game.game";

    void OnCreate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void EnterGame();
    void EnterMainMenu();
    void SetUpAudio(const GamePreferences& preferences) const;
    void SaveGameInProgress() const;
    void OnSimPaused() {}
    void OnSimResumed() {}

    void CriticalSystems() override;
    void CreateUserInterface();
    void SetupBootStages() override;
    void UpdateLoadingScreen() override;
    /// The boot cannot go on after a step that throws, so that ends the application.
    void RunBootStep(const std::function<void()>& step);
    void FailBoot(std::string_view reason);

    void LoadShippedConfigs();
    void OnUnpackConfigFilesComplete();

    void LoadRemoteConfig();
    void OnRemoteConfigInitializeComplete(bool success, RemoteConfig& config);
    void OnRemoteConfigFetchComplete(bool success, RemoteConfig& config);
    void OnRemoteConfigActivateComplete(bool success, RemoteConfig& config);

    void InitializeCoreSystems();
    void InitializeGame();

    void LoadManifest();
    void OnManifestStarted(const std::string& /*path*/) {}
    void OnManifestProgress(const std::string& /*path*/, float /*progress*/) {}
    void OnManifestLoaded(const Asset<Resource>& loaded);

    void LoadSettings();
    void OnSettingsStarted(const std::string& /*path*/) {}
    void OnSettingsProgress(const std::string& /*path*/, float /*progress*/) {}
    void OnSettingsLoaded(const Asset<Resource>& loaded);
    void InitializeSimulation(const GameSettingsAsset& asset);
    std::string SettingsPath() const { return "Settings/" + _Manifest.Settings; }
    int ChooseCameraPreset(const GameSettings& settings) const;

    void LoadLevel();
    int ChooseFirstLevel() const;
    void OnInitialLevelLoaded();
    void OnLevelReady();

    Asset<ObjectTemplate> _UIRootTemplate;
    TLManifest _Manifest;
    Ref<GameObject> _UIRoot;
    Ref<GameSimMode> _GameSim;
    GameMode _Mode = GameMode::None;
    SimMode _SimMode = SimMode::GameSim;
    Ref<GlobalData> _GlobalData;
    int _PauseCount = 0;
    std::string _CamPresetRC;  ///< What remote configuration asks for, as it gave it.
    std::string _LevelRC;
    std::optional<GameSettings> _GameSettingsRC;  ///< Takes the place of the template's. Nothing supplies one yet.
};
