/*
 * Takes the game from its boot scene to the first playable level. CriticalSystems prepares error
 * handling, analytics and the loading screen, while SetupBootStages queues the longer work as
 * stages. A stage reports its end through BootStageComplete, often from a callback that runs after
 * the stage's own function has returned. Later stages read members that earlier ones fill in, such
 * as _GameSim, _Manifest and the remote values. Faults go to FailBoot, which aborts the
 * application with a reason.
 */
#include <algorithm>
#include <functional>

#include <fmt/core.h>

#include "ads/glue/TL_AdManager.h"
#include "app/Application.h"
#include "app/GlobalData.h"
#include "app/MainController.h"
#include "app/assets/AssetManager.h"
#include "app/input/InputManager.h"
#include "app/save/PlayerManager.h"
#include "app/save/PreferenceManager.h"
#include "app/save/RecordManager.h"
#include "engine/device/Device.h"
#include "engine/records/RecordJson.h"
#include "engine/render/Camera.h"
#include "foundation/log/PelmorAssert.h"
#include "foundation/text/NumberText.h"
#include "game/settings/GameSettingsAsset.h"
#include "game/sim/GameSimMode.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/config/PelmorShippedConfigManager.h"
#include "platform/config/RemoteConfig.h"
#include "platform/errors/PelmorErrorHandler.h"
#include "ui/screens/TL_UIManager.h"
#include "ui/screens/UI_Loading.h"

namespace {

constexpr int TargetFrameRate = 60;
constexpr const char* ManifestPath = "Config/manifest";

void OnAssertOpening() {}
void OnAssertClosed() {}

// The path is loaded without folder or ending, and both are added only for the message: the fault
// "x" becomes "resources/Config/manifest.json: x".
std::string ManifestFault(std::string_view fault) { return fmt::format("resources/{}.json: {}", ManifestPath, fault); }

/// Answers whether this is a first start, for which a player has been made.
bool LoadSaveData() {
    PreferenceManager::Initialize();
    PreferenceManager::Load();
    RecordManager::Initialize();
    RecordManager::Load();
    PlayerManager::Initialize();
    // A successful load means that there already is a player, so nothing is created or written.
    if (PlayerManager::Load()) return false;

    // The new player has to be active before the caller asks for the active id. The preferences
    // are not saved here; InitializeGame does that on a first start, once it has fetched them.
    PlayerManager::SetActivePlayer(PlayerManager::CreatePlayer("<Player>"));
    PlayerManager::Save();
    return true;
}

}  // namespace

void MainController::CriticalSystems() {
    RunBootStep([this] {
        Device::Current().Screen.TargetFrameRate = TargetFrameRate;
        PelmorAssert::RegisterAssertCallbacks(OnAssertOpening, OnAssertClosed);
        PelmorErrorHandler::Initialize();
        AnalyticsManager::Initialize();
        CreateUserInterface();
    });
}

void MainController::CreateUserInterface() {
    // An unset template and a template without a TL_UIManager both end with screens null, and so
    // share one failure message.
    if (_UIRootTemplate) _UIRoot = &_UIRootTemplate->Instantiate();
    TL_UIManager* const screens = _UIRoot ? _UIRoot->GetComponent<TL_UIManager>() : nullptr;
    if (!screens) return FailBoot("the boot scene's UIRootTemplate must name a template with a TL_UIManager");

    // UpdateLoadingScreen and the remote configuration callbacks reach the screens through
    // UIMgr(), so they must be registered before any of those run.
    _GlobalData->SetUIMgr(screens);
    screens->Initialize(_GlobalData->InputMgr);
    screens->SetLogging(true);
    if (auto* const loading = screens->ShowMenu<UI_Loading>("Loading")) loading->SetProgress(0);
}

// The order matters. The remote stage stores the camera and level wishes that the last two stages
// read, InitializeCoreSystems finds the _GameSim that they use, and LoadManifest supplies the
// default camera, the default level and the level list.
void MainController::SetupBootStages() {
    for (const auto stage : {&MainController::LoadShippedConfigs, &MainController::LoadRemoteConfig,
                             &MainController::InitializeCoreSystems, &MainController::LoadManifest,
                             &MainController::LoadSettings, &MainController::LoadLevel}) {
        // The stage is captured by value because it runs after this loop has ended. RunBootStep
        // guards only the stage's own call, not the callbacks that it leaves behind.
        AddBootStage([this, stage] { RunBootStep(std::bind_front(stage, this)); });
    }
}

void MainController::UpdateLoadingScreen() {
    UI_Loading* const loading = _GlobalData->UIMgr()->GetMenu<UI_Loading>("Loading");
    if (!loading) return PelmorAssert::Code("Loading menu is not class UI_Loading");
    // Both counts are converted first, as integer division would stay at 0 until the end: stage 3
    // of 6 gives 0.5.
    loading->SetProgress(static_cast<float>(CurBootStage()) / static_cast<float>(BootStageCount()));
}

// Turns an exception derived from std::exception into a failed boot. Work that a step merely
// starts, such as an asset load, throws outside this guard and needs its own.
void MainController::RunBootStep(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        FailBoot(error.what());
    }
}

// The reason may view a temporary, such as the text from ManifestFault, which lives only until
// this call returns. Stages that return straight after FailBoot never reach BootStageComplete and
// so do not advance the boot.
void MainController::FailBoot(std::string_view reason) {
    FatalErrorOccured();
    AbortApplication(reason);
}

void MainController::LoadShippedConfigs() {
    // The stage stays open until the unpacking calls back.
    PelmorShippedConfigManager::UnpackConfigFiles([this] { OnUnpackConfigFilesComplete(); });
}

void MainController::OnUnpackConfigFilesComplete() { BootStageComplete(); }

void MainController::LoadRemoteConfig() {
    RemoteConfig::GetInstance().Initialize(std::bind_front(&MainController::OnRemoteConfigInitializeComplete, this),
                                           std::bind_front(&MainController::OnRemoteConfigFetchComplete, this),
                                           std::bind_front(&MainController::OnRemoteConfigActivateComplete, this),
                                           false);
}

// Remote configuration is optional: a failed initialisation, fetch or activation still completes
// the stage, and the game goes on with its own values. Offline, the fetch is skipped and
// activation comes next, so every path ends in BootStageComplete.
void MainController::OnRemoteConfigInitializeComplete(bool success, RemoteConfig& config) {
    if (!success) return BootStageComplete();
    config.IsOnline() ? config.FetchAsync() : config.Activate();
}

void MainController::OnRemoteConfigFetchComplete(bool success, RemoteConfig& config) {
    if (!success) return BootStageComplete();
    // The screens see the fetched configuration before it is activated. No result is read back, so
    // validation has no say in whether activation is requested.
    Console::Guard("the screens' validation", [&] { _GlobalData->UIMgr()->ValidateConfiguration(config); });
    config.Activate();
}

void MainController::OnRemoteConfigActivateComplete(bool success, RemoteConfig& config) {
    if (success) {
        // A value that one of them cannot digest costs neither the others their configuration nor the player the game.
        Console::Guard("the configuration of analytics", [&] { AnalyticsManager::ApplyConfiguration(config); });
        Console::Guard("the configuration of ads", [&] { _GlobalData->AdMgr()->ApplyConfiguration(config); });
        Console::Guard("the configuration of screens", [&] { _GlobalData->UIMgr()->ApplyConfiguration(config); });
        // Both are kept as text and parsed only when used, where anything that is not a number
        // falls back to the manifest's default.
        _CamPresetRC = config.GetStringValue("Game_CP");
        _LevelRC = config.GetStringValue("Game_LID");
    }
    BootStageComplete();
}

void MainController::InitializeCoreSystems() {
    if (!_GlobalData->AdMgr()) return FailBoot("the boot object has no TL_AdManager");
    _GlobalData->AdMgr()->Initialize();
    _GlobalData->Initialize();
    // InitializeGame completes this stage, so nothing that the stage needs may be added after it.
    InitializeGame();
}

void MainController::InitializeGame() {
    _GameSim = Object().GetComponent<GameSimMode>();
    PelmorAssert::Code(_GameSim != nullptr, "Game cannot run without GameSimMode on MainController");

    // The save data must be loaded first, since on a first start this is also what creates the
    // player whose id is read next.
    const bool isFirstStart = LoadSaveData();
    const int playerId = PlayerManager::GetActivePlayerId();
    PelmorAssert::Code(playerId >= 0, "INVALID PLAYER ID.  SETTINGS FAILED TO LOAD");
    // QualityManager applies nothing on a scene load while this is unset.
    _GlobalData->Preferences = PreferenceManager::GetPlayer(playerId);
    PelmorAssert::Code(_GlobalData->Preferences != nullptr, "MUST HAVE GamePreferences in order to function");
    // On later starts the preferences were just read from storage, so only a first start writes
    // them.
    if (isFirstStart) PreferenceManager::Save();

    SetUpAudio(*_GlobalData->Preferences);
    BootStageComplete();
}

void MainController::LoadManifest() {
    AssetManager::LoadAsset(ManifestPath, AssetManager::Load::ResourceSync, {this, &MainController::OnManifestLoaded},
                            {this, &MainController::OnManifestStarted}, {this, &MainController::OnManifestProgress});
}

// Runs in a later frame than LoadManifest. The level list is handed to LevelMgr only after the
// text was found, parsed and checked, so LoadLevel can rely on it.
void MainController::OnManifestLoaded(const Asset<Resource>& loaded) {
    const Asset<TextAsset> text = AssetCast<TextAsset>(loaded);
    if (!text) {
        PelmorAssert::Code("manifest object is not a text resource");
        return FailBoot(ManifestFault("there is no such text file"));
    }
    // The stage's RunBootStep has long returned when this callback runs, so a malformed manifest
    // has to be caught here.
    try {
        _Manifest = RecordJson::Read<TLManifest>(text->Text);
    } catch (const RecordError& error) {
        return FailBoot(ManifestFault(error.what()));
    }
    const auto& levels = _Manifest.Infinite.Manifest.Levels;
    // A level whose UID equals NoLevel could never be told apart from no level. The message gives
    // its position counted from zero: the third entry is reported as Levels[2].
    const auto unplayable = std::ranges::find(levels, GameSimMode::NoLevel, &LevelManager::LevelInfo::UID);
    if (unplayable != levels.end()) {
        return FailBoot(ManifestFault(fmt::format("at Infinite.Manifest.Levels[{}].UID: {} stands for no level",
                                                  unplayable - levels.begin(), GameSimMode::NoLevel)));
    }
    _GlobalData->LevelMgr->ParseManifest(_Manifest.Infinite.Manifest);
    BootStageComplete();
}

void MainController::LoadSettings() {
    AssetManager::LoadAsset(SettingsPath(), AssetManager::Load::ResourceSync, {this, &MainController::OnSettingsLoaded},
                            {this, &MainController::OnSettingsStarted}, {this, &MainController::OnSettingsProgress});
}

void MainController::OnSettingsLoaded(const Asset<Resource>& loaded) {
    const Asset<ObjectTemplate> prefab = AssetCast<ObjectTemplate>(loaded);
    // The settings are a component on a template, so the template is instantiated to read them. A
    // missing template and one without the component both give null.
    const auto* const asset = prefab ? prefab->Instantiate().GetComponent<GameSettingsAsset>() : nullptr;
    PelmorAssert::Code(asset != nullptr, "settings object is not GameSettings");
    PelmorAssert::Code(_GameSim != nullptr, "Cannot run game without GameSimMode component");

    const std::optional<std::string> fault =
        asset ? asset->FindFault() : "it is missing, faulty or no GameSettingsAsset";
    if (fault) {
        FailBoot(fmt::format("resources/{}.template.json: {}", SettingsPath(), *fault));
    } else if (_SimMode != SimMode::GameSim || !_GameSim || !MainCamera) {
        FailBoot("the boot object needs a GameSimMode, a MainCamera and the SimMode GameSim");
    } else {
        // This callback too runs outside its stage's guard, so what the simulation throws while it
        // is set up needs a guard of its own.
        RunBootStep([&] { InitializeSimulation(*asset); });
    }
    BootStageComplete();
}

void MainController::InitializeSimulation(const GameSettingsAsset& asset) {
    // Settings in _GameSettingsRC replace the template's as a whole, and single remote values are
    // then applied on top. All this happens on a copy, so the asset keeps its own values.
    GameSettings settings = _GameSettingsRC.value_or(asset.Settings);
    settings.ApplyConfiguration(RemoteConfig::GetInstance());
    _GameSim->Init(MainCamera, settings, asset.Assets, ChooseCameraPreset(settings));
}

// A remote wish counts only if a preset has that ID. With presets 1 and 3, the text "3" gives 3,
// while "9" gives DefaultCam. Text that is no number leaves wanted empty, which equals no ID, and
// gives DefaultCam as well.
int MainController::ChooseCameraPreset(const GameSettings& settings) const {
    const std::optional<int> wanted = ParseNumber<int>(_CamPresetRC);
    for (const CameraSetting& preset : settings.CameraSettings.Settings) {
        if (preset.ID == wanted) return preset.ID;
    }
    return _Manifest.Infinite.DefaultCam;
}

void MainController::LoadLevel() {
    // A remote level is returned only when it is playable, so the two failures below can only
    // concern DefaultLevel, as their messages say.
    const int level = ChooseFirstLevel();
    // The simulation would take it for no level at all, and wait for ever.
    if (level == GameSimMode::NoLevel) {
        return FailBoot(ManifestFault(fmt::format("the DefaultLevel, {}, stands for no level", level)));
    }
    if (!_GlobalData->LevelMgr->GetLevelInfo(level)) {
        return FailBoot(ManifestFault(fmt::format("the DefaultLevel, {}, is not among its levels", level)));
    }
    // Both listeners are registered before the load is requested, so that its ready event cannot
    // be missed. The first removes itself when called; the second stays for later levels.
    _GameSim->RegisterReadyEvent({this, &MainController::OnInitialLevelLoaded});
    _GameSim->RegisterReadyEvent({this, &MainController::OnLevelReady});
    _GameSim->Startup();
    // A remote value must never stop the game.
    _GameSim->LoadLevel(level, _Manifest.Infinite.DefaultLevel);
}

// With DefaultLevel 10, the text "12" gives 12 if level 12 is listed. An unlisted "99" gives 10,
// and so does text that is no number. The default itself is not checked here but in LoadLevel.
int MainController::ChooseFirstLevel() const {
    const int standard = _Manifest.Infinite.DefaultLevel;
    const int wanted = ParseNumber<int>(_LevelRC).value_or(standard);
    const bool isPlayable = wanted != GameSimMode::NoLevel && _GlobalData->LevelMgr->GetLevelInfo(wanted);
    return wanted != standard && isPlayable ? wanted : standard;
}

void MainController::OnInitialLevelLoaded() {
    // Without this, every later level would complete a boot stage again.
    _GameSim->UnregisterReadyEvent({this, &MainController::OnInitialLevelLoaded});
    BootStageComplete();
}

void MainController::OnLevelReady() { SetMode(GameMode::MainMenu); }
