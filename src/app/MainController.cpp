/*
 * Switches between main menu and game, and guards the commands that reach the simulation. SetMode
 * is the centre: it sends a running game to the background, records the new mode and then enters
 * it. The player's commands mostly check IsGameActive first and do nothing outside a game. System
 * pauses come in through OnApplicationPause, which shares Pause with the screens, and quitting
 * saves before it shuts the simulation down.
 */
#include "app/MainController.h"

#include "app/GlobalData.h"
#include "app/audio/AudioSystem.h"
#include "app/audio/MusicSystem.h"
#include "app/save/GamePreferences.h"
#include "app/save/PreferenceManager.h"
#include "engine/device/Device.h"
#include "engine/records/RecordJson.h"
#include "engine/render/Camera.h"
#include "foundation/files/PelmorFileSystem.h"
#include "foundation/files/PelmorPathUtilities.h"
#include "foundation/log/PelmorAssert.h"
#include "foundation/text/CompositeFormat.h"
#include "game/sim/GameSimMode.h"
#include "platform/analytics/TL_AnalyticsHelper.h"
#include "ui/screens/TL_UIManager.h"
#include "ui/screens/UI_Pause.h"

using Option = GamePreferences::Option;

void MainController::OnCreate() {
    _Mode = GameMode::None;
    _GlobalData = Object().GetComponent<GlobalData>();
}

void MainController::SetMode(GameMode mode, bool shutdownCurrent) {
    if (IsGameActive()) {
        if (mode == _Mode) PelmorAssert::Code(CompositeFormat("Cannot set mode to active mode.  {0}", mode));
        // Backgrounding comes before the optional shutdown. Without the shutdown, the simulation
        // stays in the background, from where EnterGame can bring it forward again.
        if (_GameSim) _GameSim->Background();
        if (_GameSim && shutdownCurrent) _GameSim->Shutdown();
    }
    _Mode = mode;
    if (mode == GameMode::GameSim) EnterGame();
    if (mode == GameMode::MainMenu) EnterMainMenu();
}

void MainController::EnterGame() {
    if (!_GameSim || _GameSim->Active()) return;
    // Background is the one state from which a game can be entered; the others are reported. The
    // Foreground case is reached when the state says so but Active() has just denied it.
    switch (const AppModeState state = _GameSim->GetState()) {
        case AppModeState::Background: _GameSim->Foreground(); break;
        case AppModeState::NotInitialized:
            PelmorAssert::Code("Game Mode Not Initialized!  Init before calling SetMode");
            break;
        case AppModeState::Initialized:
            PelmorAssert::Code("Game Mode Not Initialized!  Setup before calling SetMode");
            break;
        case AppModeState::Foreground:
            PelmorAssert::Code(CompositeFormat("GameSimMode is in bad state.  {0}", state));
            break;
    }
}

// Needs the UI manager and the preferences to be in place, since both are used unchecked.
void MainController::EnterMainMenu() {
    MainCamera->Object().SetActive(true);
    TL_UIManager& screens = *_GlobalData->UIMgr();
    if (!screens.IsActive("MainMenu")) screens.ShowMenu("MainMenu");
    _GlobalData->Preferences->ApplyAutoRotation(Option::VerticalMenus, Option::HorizontalMenus);
}

void MainController::NewGame() {
    if (_SimMode != SimMode::GameSim) return;
    _GameSim->StartGame();
    SetMode(GameMode::GameSim);
}

void MainController::Retry() {
    if (IsGameActive()) _GameSim->Restart();
}

void MainController::Continue() {
    if (IsGameActive()) _GameSim->Continue();
}

// The simulation is put in the background, not shut down, because shutdownCurrent keeps its
// default of false.
void MainController::QuitGame() { SetMode(GameMode::MainMenu); }

void MainController::SetLevel(int uid) {
    if (_SimMode == SimMode::GameSim) _GameSim->LoadLevel(uid);
}

int MainController::SelectedLevel() const {
    // -1 stands for no level, either in the other SimMode or before the simulation exists.
    return _SimMode == SimMode::GameSim && _GameSim ? _GameSim->LevelID() : -1;
}

bool MainController::ChangeSpeed() { return IsGameActive() && _GameSim->ChangeSpeed(); }

void MainController::Pause() {
    if (!IsGameActive() || !_GameSim->CanPause()) return;
    _GameSim->Pause();
    TL_UIManager& screens = *_GlobalData->UIMgr();
    UI_Pause* const screen = screens.GetMenu<UI_Pause>("Pause");
    // Marks a pause that the system caused. OnApplicationPause raises the count before it calls
    // Pause, so IsAppPaused is already true on that path.
    if (screen && IsAppPaused()) screen->ShownForAppPause = true;
    screens.PushMenu("Pause");
}

void MainController::ResumeGame() {
    if (!IsGameActive() || !_GameSim->CanResume()) return;
    if (IsAppPaused()) return PelmorAssert::Code("Attempting to resume game while application is paused");
    _GameSim->Resume();
}

int MainController::GetScore() const { return _GameSim ? _GameSim->GetScore() : 0; }

int MainController::GetHighScore() const { return _GameSim ? _GameSim->GetHighScore() : 0; }

const GameStateSim* MainController::GetGameState() const { return _GameSim ? &_GameSim->GetGameState() : nullptr; }

void MainController::ApplySettings(const GamePreferences& preferences, const GameSettings& settings) {
    SetUpAudio(preferences);
    // Skipped while there is no simulation, so the audio settings can be applied on their own.
    if (_GameSim) _GameSim->ApplySettings(settings);
}

void MainController::SetUpAudio(const GamePreferences& preferences) const {
    _GlobalData->Audio->Setup(preferences);
    _GlobalData->Audio->Music->Setup(preferences);
}

void MainController::OnApplicationPause(bool paused) {
    using namespace TL_AnalyticsHelper;
    SetPauseCause("AppBkg");
    if (paused) {
        // Nested pauses count as one. Two pauses and two resumes take the count through 1, 2, 1
        // and 0: the first call logs and pauses, the last logs the resume. The game itself stays
        // paused until ResumeGame is called.
        if (++_PauseCount > 1) return;
        LogEvent("ApplicationPause", "Cause", PauseCause());
        Pause();
    } else {
        // A resume without a matching pause leaves the count at 0; below zero, the next real pause
        // would go unnoticed by IsAppPaused.
        if (_PauseCount > 0) --_PauseCount;
        if (IsAppPaused()) return;
        LogEvent("ApplicationResume", "Cause", PauseCause());
        SetPauseCause("");
    }
}

void MainController::OnApplicationQuit() {
    // Settings are saved as their screen is left, but the game may be closed before that.
    PreferenceManager::SaveChanges();
    if (!_GameSim) return;
    // Has to precede Shutdown, as the save is taken from the live simulation.
    if (IsGameActive() && _GlobalData->Preferences->HasOption(Option::SaveInProgress)) SaveGameInProgress();
    _GameSim->Shutdown();
}

void MainController::SaveGameInProgress() const {
    const std::optional<GameSaveFile> save = _GameSim->GetActiveState();
    // With no state to save, nothing is written and a file from an earlier run is left as it was.
    if (!save) return;
    const std::string& folder = Device::Current().Facts.PersistentDataFolder;
    PelmorFileSystem::WriteFile(PelmorPathUtilities::Combine(folder, _InProgressFile), RecordJson::Write(*save));
}
