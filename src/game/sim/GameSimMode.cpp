/*
 * Brings the simulation up, moves it between foreground and background and takes it down, and
 * holds the pause, speed and score controls. Init must come first, because it fetches the managers
 * that Startup uses to make the controller and find the HUD. What belongs to the current game sits
 * in _State and _Stats; Reset returns both to their starting values and empties the harbour. Every
 * frame, OnUpdate lets the state machine work and then tells the listeners.
 */
#include "game/sim/GameSimMode.h"

#include <stdexcept>

#include "app/GlobalData.h"
#include "app/audio/AudioSystem.h"
#include "app/save/GamePreferences.h"
#include "app/save/PlayerManager.h"
#include "app/save/RecordManager.h"
#include "engine/resources/Scenes.h"
#include "foundation/log/PelmorAssert.h"
#include "game/objects/Boat.h"
#include "game/objects/SpawnWarning.h"
#include "game/sim/PlayGameController.h"
#include "platform/analytics/TL_AnalyticsHelper.h"
#include "ui/screens/TL_UIManager.h"
#include "ui/screens/UI_PlayGame.h"

namespace {

// Clears what play itself builds up. Limits, odds and thresholds belong to ResetTuning, so a full
// reset needs both.
void ResetProgress(GameStateSim& state) {
    state.TimeSinceGameStart = state.RealTimeSinceGameStart = state.TimeSinceGameEnd = 0;
    state.EndGameDelayTime = state.TimeSincePacingChange = 0;
    state.PacingState = PacingState::kPacingStateBuildUp;
    state.IsPaused = state.IsFastForwarding = state.IsUserCreatingAPath = false;
    state.IsGameOver = state.IsGameOverFinished = state.IsDeathByPirate = false;
    state.CargoDelivered = 0;
    state.StressLevel = state.StressLevelCurrentBoats = state.StressLevelCurrentCyclones = 0;
}

/// These hold only until a level's own settings replace them.
void ResetTuning(GameStateSim& state) {
    state.StressThreshold = 0.25f;
    state.StressSustainTime = 60;
    state.StressRestThreshold = 0.3f;
    state.StressSpawnThreshold = 0.1f;
    state.StressSpawnThresholdMultiplayer = 0.2f;
    state.StressRelaxTime = 2;

    state.StressNewBoatUnknown = 0.2f;
    state.StressNewBoatSmall = state.StressNewBoatLarge = state.StressCyclone = 0.15f;
    state.StressNewBoatMedium = state.StressDocksFull = state.StressPirate = state.StressMonster = 0.1f;
    state.StressWarning = 0.05f;

    state.MaxSmallBoats = 999;
    state.MaxMediumBoats = state.MaxLargeBoats = state.MaxCyclones = state.MaxPirates = state.MaxMonsters = 0;
    state.CargoTypes = 1;
    state.AllowMultiCargoBoats = false;

    state.TimeBetweenBoats = 3;
    state.TimeSinceLastBoat = 0.5f;
    state.CycloneSpawnOdds = state.PirateSpawnOdds = state.MonsterSpawnOdds = 20;
    state.TimeBetweenCyclones = state.TimeBetweenPirates = state.TimeBetweenMonsters = 30;
}

}  // namespace

void GameSimMode::Init(Camera* camera, const GameSettings& settings, const GameAssets& assets, int cameraPreset) {
    const GlobalData& registry = GlobalData::Singletons();
    _InputMgr = registry.InputMgr;
    _UIMgr = registry.UIMgr();
    _AudioMgr = registry.Audio;
    _AdMgr = registry.AdMgr();
    _LevelMgr = registry.LevelMgr.get();

    CreateStates();
    _State = {};
    ApplySettings(settings);
    ApplyAssets(assets);
    InitCamera(camera, cameraPreset);
}

void GameSimMode::ApplySettings(const GameSettings& settings) {
    PelmorAssert::Code(_ActiveGameState != &_RunningState, "Cannot apply settings in running state");
    // Filling this optional is what stops Settings from throwing. The path looks below are static
    // members of Boat, so no boat has to be visited.
    _GameSettings = settings;
    *Boat::GoodPathColor = settings.GoodPathColor;
    *Boat::GoodPathThickness = settings.GoodPathThickness;
    *Boat::BadPathColor = settings.BadPathColor;
    *Boat::BadPathThickness = settings.BadPathThickness;
}

void GameSimMode::ApplyAssets(const GameAssets& assets) {
    PelmorAssert::Code(_ActiveGameState != &_RunningState, "Cannot apply assets in running state");
    _GameAssets = assets;
    *Boat::GoodPathSound = assets.GoodPath;
    *Boat::StartPathSound = assets.StartPath;
    *Boat::UnloadedSound = assets.AllCargoDelivered;
    *Pirate::AttackSFX = assets.PirateAttack;
    *Pirate::HitSFX = assets.PirateHit;
    *Pirate::FinalHitSFX = assets.PirateFinalHit;
    *Pirate::SinkSFX = assets.PirateSink;

    // The old clouds go first, so that applying assets again does not pile up instances. Without a
    // prefab the reference becomes null.
    if (_CloudsForHud) _CloudsForHud->Destroy();
    _CloudsForHud = assets.CloudsForHudPrefab ? &assets.CloudsForHudPrefab->Instantiate() : nullptr;
}

AppModeState GameSimMode::GetState() const {
    // The earliest stage that is lacking decides the answer. Shutdown clears the settings but not
    // the camera, so the mode then counts as Initialized again.
    if (!_Camera) return AppModeState::NotInitialized;
    if (!_GameSettings) return AppModeState::Initialized;
    return _Active ? AppModeState::Foreground : AppModeState::Background;
}

void GameSimMode::Startup() {
    // The entries follow the order of PacingState, whose kSize sets the array's length. A new
    // phase needs its function at the matching place.
    _PacingUpdates = {&GameSimMode::UpdatePacingBuildUp, &GameSimMode::UpdatePacingSustainPeak,
                      &GameSimMode::UpdatePacingPeakFade, &GameSimMode::UpdatePacingRelax};
    _Random = GlobalData::Singletons().Random;
    _Debug = {.LogPacing = true, .LogLoading = true, .LogState = true};
    // Shutdown builds the same pairs of object and method to remove these two handlers, so a
    // change here must be repeated there.
    Scenes::Loaded().Add({this, &GameSimMode::OnSceneLoaded});
    Scenes::Unloaded().Add({this, &GameSimMode::OnSceneUnloaded});
    CreateController();
    _Active = false;
    _HUD = _UIMgr->GetMenu<UI_PlayGame>(GameScreen);
    // Must precede Reset, which wipes the high score that is reported here.
    LogPlayerInfo(_Stats);
    CreateSpawnPools();
    Reset();
}

void GameSimMode::CreateController() {
    _Controller = &GameObject::Create("PlayerController", &Object()).AddComponent<PlayGameController>();
    _Controller->Init(this, *_InputMgr);
    // Touches stay off until Foreground turns them on.
    _Controller->SetInteractive(false);
}

void GameSimMode::LogPlayerInfo(const GameStats& stats) {
    TL_AnalyticsHelper::LogPlayerInfo(stats.HighScore,
                                      RecordManager::GetLifetimePlaycount(PlayerManager::GetActivePlayerId()));
}

void GameSimMode::Foreground() {
    SetForeground(true);
    GlobalData::Singletons().Preferences->ApplyAutoRotation(GamePreferences::Option::VerticalGame,
                                                            GamePreferences::Option::HorizontalGame);
}

void GameSimMode::Background() {
    SetForeground(false);
    Reset();
    // Drops a start that is still waiting, so that the fresh setup does not lead into a game.
    // MoveToState only queues the state; UpdateState makes the change later.
    _StartWhenReady = false;
    MoveToState(_SetupState);
}

void GameSimMode::SetForeground(bool foreground) {
    _Active = foreground;
    _InputMgr->EnableIgnoreDuplicateTouchMovedInput(foreground);
    _Controller->SetInteractive(foreground);
}

void GameSimMode::Reset() {
    ResetProgress(_State);
    ResetTuning(_State);
    DespawnAll();
    for (Dock* dock : _Docks) dock->Reset();
    _AudioMgr->Stop();
    // This overload clears the high score too, and touches only _Stats. The HUD hears of new
    // figures through SetScore and SetHighScore.
    Reset(_Stats);
}

void GameSimMode::Shutdown() {
    Scenes::Loaded().Remove({this, &GameSimMode::OnSceneLoaded});
    Scenes::Unloaded().Remove({this, &GameSimMode::OnSceneUnloaded});
    // Both are dropped directly, so the active state's OnExit is not called from here.
    _ActiveGameState = _PendingGameState = nullptr;
    _PacingUpdates = {};
    _State = {};
    _Random = nullptr;
    _GameSettings.reset();
    _GameAssets = {};
    // The exchange empties the member before the loop starts, so the list never holds a warning
    // that has been destroyed.
    for (::SpawnWarning* warning : std::exchange(_SpawnWarnings, {})) warning->Object().Destroy();
    *Boat::UnloadedSound = *Boat::StartPathSound = *Boat::GoodPathSound = nullptr;
}

void GameSimMode::OnUpdate() {
    // The state's work comes first, so listeners see its result in the same frame.
    UpdateState();
    OnUpdateGameEvent();
}

RandomStream& GameSimMode::Random() const {
    if (!_Random) throw std::logic_error("the simulation has not been started");
    return *_Random;
}

std::optional<GameSaveFile> GameSimMode::GetActiveState() const {
    if (!_GameSettings || IsGameOver()) return std::nullopt;
    return GameSaveFile{.LevelID = _LevelId, .State = _State};
}

void GameSimMode::RegisterPauseEvent(const OnPauseGameDelegate& onPause, const OnResumeGameDelegate& onResume) {
    OnPauseGameEvent.Add(onPause);
    OnResumeGameEvent.Add(onResume);
}

void GameSimMode::UnregisterPauseEvent(const OnPauseGameDelegate& onPause, const OnResumeGameDelegate& onResume) {
    OnPauseGameEvent.Remove(onPause);
    OnResumeGameEvent.Remove(onResume);
}

// The pending state counts as well, because a game whose end is queued may not be marked as over
// yet.
bool GameSimMode::CanPause() const {
    // A game that is over cannot be resumed, so a crash must not be overtaken by a pause.
    return !IsPaused() && !IsGameOver() && _PendingGameState != &_EndState;
}

void GameSimMode::Pause() {
    PelmorAssert::Code(!IsPaused(), "Do not call pause when paused");
    // Refusing a game that is over or ending is normal and passes silently; only a second pause
    // raises the assertion.
    if (!CanPause()) return;
    // Ends open touches while the game still counts as running, so that no drag carries over into
    // the pause.
    CancelTouches();
    _AudioMgr->SetSound(AudioSystem::SoundState::Paused);
    // Set before the event, so a listener that asks IsPaused gets true. Resume likewise clears it
    // before raising its own.
    _State.IsPaused = true;
    OnPauseGameEvent();
}

void GameSimMode::Resume() {
    if (!IsPaused()) return PelmorAssert::Code("Do not call resume while game is already in progress");
    GlobalData::GC();
    PelmorAssert::Code(!IsGameOver(), "Resume game when game has ended!");
    _AudioMgr->SetSound(AudioSystem::SoundState::On);
    _State.IsPaused = false;
    OnResumeGameEvent();
    _UIMgr->PopActive();
}

void GameSimMode::IncreaseSpeed() {
    if (IsFastForwarding() || IsGameOver()) return;
    _State.IsFastForwarding = true;
    // Marks a game that has been fast since before its first point. Switched on at score 0 and
    // left on, the mark stays; switched on first at score 3, it is never set.
    if (_Stats.Score <= 0) _Stats.UsedFastForwardFullTime = true;
    TL_AnalyticsHelper::LogGameEvent("SpeedUp", "FastFwding", "");
}

void GameSimMode::DecreaseSpeed() {
    if (!IsFastForwarding()) return;
    _State.IsFastForwarding = false;
    // Slowing down during play loses the mark. After the game is over it is kept, so returning to
    // normal speed then does not spoil the result.
    if (!IsGameOver()) _Stats.UsedFastForwardFullTime = false;
    TL_AnalyticsHelper::LogGameEvent("SpeedNormal", "DecSpd", "");
}

bool GameSimMode::ChangeSpeed() {
    IsFastForwarding() ? DecreaseSpeed() : IncreaseSpeed();
    // Read afresh, because IncreaseSpeed refuses once the game is over; the answer is then still
    // false.
    return IsFastForwarding();
}

void GameSimMode::SetScore(int score) {
    // The stored score and the shown one change together. _HUD is found in Startup, so neither
    // this nor SetHighScore may be called earlier.
    _Stats.Score = score;
    _HUD->SetScore(score);
}

void GameSimMode::SetHighScore(int highScore) {
    _Stats.HighScore = highScore;
    _HUD->SetHighScore(highScore);
}
