#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/assets/GameAssets.h"
#include "app/save/GameSaveFile.h"
#include "engine/core/Flags.h"
#include "engine/device/Input.h"
#include "game/geometry/MathXZ.h"
#include "game/levels/GameStateSim.h"
#include "game/levels/GameStats.h"
#include "game/settings/GameSettings.h"
#include "game/sim/GameSimBase.h"
#include "game/sim/IAppMode.h"

class AudioSystem;
class Boat;
class Cannon;
class CannonBall;
class Cyclone;
class Dock;
class Land;
class Level;
class LevelManager;
class Monster;
class Pirate;
class PlayGameController;
class RandomStream;
class SceneObject;
class SpawnWarning;
class TL_AdManager;
class TL_UIManager;
class UI_PlayGame;
struct DevGameSettings;
struct Scene;

/// The game itself, on the boot object. It loads a level and takes each game through its states:
///
///     Loading -> Setup -> Ready -> Start -> Running -> EndGame -> GameOver -> Continue -> Running
///
/// A change of state takes effect at the start of the next frame. While a game runs, every frame steps the world,
/// measures the stress and lets the pacing spawn. Each topic has a file of its own, GameSimMode_<Topic>.cpp.
class GameSimMode : public GameSimBase, public IAppMode {
public:
    using OnReadyDelegate = Delegate<void()>;
    using OnStartGameDelegate = Delegate<void()>;
    using OnUpdateGameDelegate = Delegate<void()>;
    using OnPauseGameDelegate = Delegate<void()>;
    using OnResumeGameDelegate = Delegate<void()>;
    using OnContinueGameDelegate = Delegate<void()>;
    using OnGameOverDelegate = Delegate<void()>;

    /// "Level" stands for the level's settings file.
    enum class LoadProgress {
        None = 0,
        LoadingLevel = 1,
        LoadingScene = 2,
        LevelLoaded = 4,
        SceneLoaded = 8,
        LevelFailed = 16,
        SceneFailed = 32,
        SceneSuccess = 64,
        LevelSuccess = 128,
        StartLoading = LoadingLevel | LoadingScene,
        LoadingDone = LevelLoaded | SceneLoaded,
        Success = LoadingDone | SceneSuccess | LevelSuccess,
    };
    friend constexpr bool IsFlagSet(LoadProgress) { return true; }

    /// A stretch of the harbour's border that is open water.
    struct Line {
        Vector2 start, end;
    };

    struct SpawnPoint {
        Vector3 Location;  ///< Outside the border.
        Vector3 Velocity;
        Vector3 EdgePoint;  ///< Where it will cross the border.
    };

    static constexpr size_t PoolSizeSpawnWarnings = 10;
    static constexpr size_t PoolSizeSmallBoats = 30;
    static constexpr size_t PoolSizeMediumBoats = 20;
    static constexpr size_t PoolSizeLargeBoats = 10;
    static constexpr size_t PoolSizeCyclones = 4;  ///< For each template, like the pirates.
    static constexpr size_t PoolSizePirates = 5;
    static constexpr size_t PoolSizeCannonballs = 10;
    static constexpr size_t MaxBoatTypes = GameSettings::BoatSizeCount;

    /// Once, before Startup. The settings and assets hold one boat of each size.
    void Init(Camera* camera, const GameSettings& settings, const GameAssets& assets, int cameraPreset);
    AppModeState GetState() const override;
    void Startup() override;
    void Foreground() override;
    /// Abandons the game, and sets the level up afresh.
    void Background() override;
    void Shutdown() override;
    void Save(AppState&) override {}
    Camera* GetMainCamera() const override { return nullptr; }
    Pelmor::Input::InputManager* GetInputManager() const override { return _InputMgr; }
    bool Active() const { return Enabled() && _Active; }

    void ApplySettings(const GameSettings& settings);
    void ApplyAssets(const GameAssets& assets);
    void ApplyDevSettings(const DevGameSettings&) {}
    /// Empties the harbour, and forgets the game.
    void Reset();
    static void Reset(GameStats& stats) { stats = {}; }

    /// What a level's number never is.
    static constexpr int NoLevel = -1;

    /// A level that fails to load gives way to the one before it; when there is none, to the fallback, and when that
    /// fails too, the application ends.
    void LoadLevel(int levelId, int fallbackLevelId = NoLevel);
    void StartGame();
    void Restart();
    /// Goes on after a game over, without the boats that crashed.
    void Continue();
    /// Starts a new game on the save's level; its state is kept but not applied.
    void Restore(const GameSaveFile& save);
    /// Counts the offer that it allows.
    bool ShouldShowContinueScreen();

    void Pause();
    void Resume();
    bool CanPause() const;
    bool CanResume() const { return IsPaused() && !IsGameOver(); }
    void IncreaseSpeed();
    void DecreaseSpeed();
    void ResetSpeed() { DecreaseSpeed(); }
    /// Answers whether fast-forward is now on.
    bool ChangeSpeed();

    void SetScore(int score);
    void SetHighScore(int highScore);
    int GetScore() const { return _Stats.Score; }
    /// The best score as it stood when the game started.
    int GetHighScore() const { return _Stats.HighScore; }

    /// "Loading", "Running" and so on; empty before the first state.
    std::string_view StateName() const { return _ActiveGameState ? _ActiveGameState->Name : std::string_view(); }
    /// In the Running state, and not paused.
    bool IsRunning() const { return _ActiveGameState == &_RunningState && !IsPaused(); }
    int LevelID() const { return _LevelId; }
    bool IsPaused() const { return _State.IsPaused; }
    bool IsFastForwarding() const { return _State.IsFastForwarding; }
    bool IsGameOver() const { return _State.IsGameOver; }
    GameStateSim& GetGameState() { return _State; }
    const GameStateSim& GetGameState() const { return _State; }
    /// None when there is no game, or it is over.
    std::optional<GameSaveFile> GetActiveState() const;
    const GameStats& Stats() const { return _Stats; }
    /// These two throw before Init and Startup, and after Shutdown.
    const GameSettings& Settings() const { return _GameSettings.value(); }
    RandomStream& Random() const;

    Land* TheLand() const { return _Land; }
    const std::vector<Dock*>& Docks() const { return _Docks; }
    const std::vector<Cannon*>& Cannons() const { return _Cannons; }
    const std::vector<Boat*>& Boats() const { return _Boats; }
    const std::vector<Pirate*>& Pirates() const { return _Pirates; }
    const std::vector<Cyclone*>& Cyclones() const { return _Cyclones; }
    const std::vector<CannonBall*>& CannonBalls() const { return _CannonBalls; }
    /// The playable harbour.
    const Bounds& WorldBounds() const { return _WorldBounds; }
    const std::vector<Line>& SpawnLines() const { return _SpawnLines; }
    /// The whole pool; those that are shown are active.
    const std::vector<::SpawnWarning*>& SpawnWarnings() const { return _SpawnWarnings; }

    void RegisterReadyEvent(const OnReadyDelegate& handler) { OnReadyEvent.Add(handler); }
    void UnregisterReadyEvent(const OnReadyDelegate& handler) { OnReadyEvent.Remove(handler); }
    void RegisterStartEvent(const OnStartGameDelegate& handler) { OnStartGameEvent.Add(handler); }
    void UnregisterStartEvent(const OnStartGameDelegate& handler) { OnStartGameEvent.Remove(handler); }
    /// Raised in every frame, whatever the state.
    void RegisterUpdateEvent(const OnUpdateGameDelegate& handler) { OnUpdateGameEvent.Add(handler); }
    void UnregisterUpdateEvent(const OnUpdateGameDelegate& handler) { OnUpdateGameEvent.Remove(handler); }
    void RegisterPauseEvent(const OnPauseGameDelegate& onPause, const OnResumeGameDelegate& onResume);
    void UnregisterPauseEvent(const OnPauseGameDelegate& onPause, const OnResumeGameDelegate& onResume);
    void RegisterContinueEvent(const OnContinueGameDelegate& handler) { OnContinueGameEvent.Add(handler); }
    void UnregisterContinueEvent(const OnContinueGameDelegate& handler) { OnContinueGameEvent.Remove(handler); }
    void RegisterGameOverEvent(const OnGameOverDelegate& handler) { OnGameOverEvent.Add(handler); }
    void UnregisterGameOverEvent(const OnGameOverDelegate& handler) { OnGameOverEvent.Remove(handler); }

    void HandleTouch(int touchId, Vector2 screenPoint, TouchPhase phase);
    /// Where the point's ray meets the world bounds; the origin, with an assertion, when it misses them.
    Vector3 ScreenToWorld(Vector2 screenPoint) const;
    template <int N>
    bool IsPointInWorld(Vector<N> point, float margin = 0) const {
        return MathXZ::Contains(_WorldBounds, point, margin);
    }

    /// One step of the world, without the pacing.
    void Simulate(float deltaTime);
    static bool DockHandlesBoatCargo(const Dock& dock, const Boat& boat);
    /// Takes the spawn limits from the pacing table's row for that score.
    void UpdatePacing(int cargoDelivered);

    /// A safe place for an object to start from, heading for the middle of the harbour.
    std::optional<SpawnPoint> FindSpawnPoint(float modelOffset, float length, float speed) const;
    /// Each does nothing when its pool is exhausted or it finds no safe place.
    void SpawnBoat();
    void SpawnPirate();
    void SpawnCyclone();
    void SpawnMonster();
    void SpawnCannonball(Vector3 location, Vector3 direction);

private:
    using PacingUpdateDelegate = void (GameSimMode::*)();

    /// A touch on the water. One that misses the world bounds is moved to their edge.
    struct WaterTouch {
        int Id;
        Vector3 Point;
        bool IsInside;
    };

    static constexpr std::string_view GameScreen = "GameSim";
    static constexpr int _InfiniteContinues = -1;
    static constexpr int _NoContinuesAllowed = 0;
    static constexpr float _CloudsHeight = 60;

    void OnUpdate() override;
    void OnApplicationPause(bool) override { CancelTouches(); }
    void CreateController();
    void SetForeground(bool foreground);
    static void LogPlayerInfo(const GameStats& stats);
    const LevelSettings& _LevelSettings() const { return _State.Settings; }

    void CreateStates();
    void MoveToState(const GameState& state) { _PendingGameState = &state; }
    void UpdateState();
    void PrepareToStart();
    void SetupStateStart();
    void ReadyStateStart() { OnReadyEvent(); }
    void StartStateStart();
    void RunningStateStart();
    void RunningStateUpdate();
    void EndGameStateStart();
    bool BookGame();
    void EndGameStateUpdate();
    void GameOverStateStart();
    void GameOverStateEnd();
    void ContinueStateStart();
    void ContinueStateUpdate() { MoveToState(_RunningState); }
    void ContinueStateEnd();

    bool IsLoading() const { return _PendingLevelId != NoLevel; }
    void LoadingStateStart();
    void LoadScene();
    void LoadingStateUpdate();
    void LoadingStateEnd();
    void OnSceneLoaded(const Scene& scene);
    void OnSceneUnloaded(const Scene& scene);
    void OnSettingsLoaded(const Asset<Resource>& settings);
    std::optional<std::string> FindLoadFault() const;
    void LoadInstead(int levelId);
    void ForgetLevel();

    void InitCamera(Camera* camera, int preset);
    void ForgetLevelObjects();
    void SetupLevel(std::span<GameObject* const> roots);
    void AddDocksAndCannons(const GameObject& root);
    void SetCurrentCamera(int preset);
    void ApplyCamPreset(int preset);
    void AdjustGameElements();
    bool IsOnLand(Vector2 point) const;
    bool CrossesCoast(Vector2 start, Vector2 end, Vector2* point = nullptr, Vector2* normal = nullptr) const;

    WaterTouch CastTouch(int touchId, Vector2 screenPoint) const;
    void BeginTouch(const WaterTouch& touch);
    void MoveTouch(const WaterTouch& touch);
    void EndTouch(const WaterTouch& touch, TouchPhase phase);
    void CancelTouches();
    void DrawPath(Boat& boat, const WaterTouch& touch);
    void SnapToDocks(Boat& boat, Vector3 point);
    void RouteToEdge(Boat& boat, Vector2 release);
    void SettleExit(Boat& boat, bool isOverLand);
    void FireCannon(Cannon& cannon, Vector3 target);

    void RemoveBoats();
    void RemoveCyclones();
    void RemovePirates();
    void RemoveMonsters();
    void RemoveCannonBalls();
    void SimWarnings(float deltaTime);
    void SimCyclone(float deltaTime);
    void SimPirates(float deltaTime);
    void SimMonsters(float deltaTime);
    void SimBoats(float deltaTime);
    void SimCannons(float deltaTime);
    void SimCannonballs(float deltaTime);
    std::optional<Vector3> BounceOffCoast(SceneObject& object, Vector2 start) const;
    void HandleAutoDocking();

    void HandleCollisions(float deltaTime);
    void CollideWithLaterBoats(size_t index);
    void SpinInCyclones(Boat& boat, float deltaTime);
    void MeetPirates(Boat& boat);
    void TouchPirate(Boat& boat, Pirate& pirate);
    void AvoidMonsters(Boat& boat);
    void KeepFromLaterPirates(size_t index);
    void TakeCannonballs(Pirate& pirate);
    void Crash(Boat& boat);
    void ReleaseBoatsHeldBy(const Pirate& pirate);

    void CreateSpawnPools();
    void ConstructSpawnLines();
    void AddSpawnLinesAlong(Vector2 start, Vector2 end);
    Vector3 DrawEdgePoint() const;
    bool IsCrowded(Vector3 point) const;
    std::optional<size_t> DrawBoatType() const;
    void DrawCargo(Boat& boat) const;
    void SpawnWarning(const SceneObject& object, Vector3 edge);
    void DespawnBoat(Boat& boat);
    void DespawnCyclone(Cyclone& cyclone);
    void DespawnPirate(Pirate& pirate);
    void DespawnMonster(Monster& monster);
    void DespawnCannonball(CannonBall& ball);
    void DespawnAll();

    void UpdateStress();
    void UpdateStressFromBoats();
    void UpdateStressFromCyclones();
    void UpdatePacingBuildUp();
    void UpdatePacingSustainPeak();
    void UpdatePacingPeakFade();
    void UpdatePacingRelax();
    void ChangePacing(PacingState phase);
    void AddStress();

    std::shared_ptr<RandomStream> _Random;
    std::optional<GameSettings> _GameSettings;
    GameAssets _GameAssets;
    DebugSettings _Debug;
    bool _Active = false;

    // These live as long as the boot object.
    Pelmor::Input::InputManager* _InputMgr = nullptr;
    TL_AdManager* _AdMgr = nullptr;
    TL_UIManager* _UIMgr = nullptr;
    AudioSystem* _AudioMgr = nullptr;
    LevelManager* _LevelMgr = nullptr;
    UI_PlayGame* _HUD = nullptr;
    PlayGameController* _Controller = nullptr;

    GameState _LoadingState, _SetupState, _ReadyState, _StartState, _RunningState, _EndState, _GameOverState,
        _ContinueState;
    const GameState* _ActiveGameState = nullptr;
    const GameState* _PendingGameState = nullptr;
    bool _StartWhenReady = false;
    Signal<> OnReadyEvent, OnStartGameEvent, OnUpdateGameEvent, OnPauseGameEvent, OnResumeGameEvent,
        OnContinueGameEvent, OnGameOverEvent;

    GameStateSim _State;
    GameStateSim _BaseState;  ///< The level's settings, which play never changes.
    std::optional<GameStateSim> _Restore;
    GameStats _Stats;
    GameStats _FinalStats;  ///< As of the crash: a retry resets _Stats before the game over is reported.
    int _ContinuesUsed = 0;
    std::optional<int> _BookedCargo;  ///< What the records already hold of this game, once it has been continued.
    std::array<PacingUpdateDelegate, static_cast<size_t>(PacingState::kSize)> _PacingUpdates{};

    int _LevelId = NoLevel;
    int _PendingLevelId = NoLevel;
    int _QueuedLevelId = NoLevel;  ///< Asked for while another was loading.
    int _FallbackLevelId = NoLevel;
    LoadProgress _LoadingProgress = LoadProgress::None;
    std::optional<GameStateSim> _PendingSimState;

    // These belong to the level's scene, and are forgotten before it goes.
    std::string _LevelScenePath;
    std::vector<GameObject*> _LevelRoot;
    Level* _Level = nullptr;
    Land* _Land = nullptr;
    std::vector<Dock*> _Docks;
    std::vector<Cannon*> _Cannons;

    Camera* _Camera = nullptr;
    CameraSetting _HardCameraSettings{-1, {0, CameraDistance, 0}, {90, 0, 0}};
    CameraSetting _DefaultCameraSettings{0};
    CameraSetting _CurrentCameraSettings{-2};
    int _GlobalCameraSetting = -2;  ///< For a developer: -1 looks straight down, and an ID replaces every request.
    Ref<GameObject> _CloudsForHud;
    BoxCollider* _WorldBoundsCollider = nullptr;
    Bounds _WorldBounds;
    Bounds _WorldBoundsTouchEdge;      ///< An empty boat that is drawn beyond it is sent out to sea.
    Bounds _WorldBoundsRemoveObjects;  ///< What has left it is despawned.
    std::vector<Line> _SpawnLines;

    std::array<std::vector<Boat*>, MaxBoatTypes> _BoatPool;
    std::vector<std::vector<Cyclone*>> _CyclonePool;
    std::vector<std::vector<Pirate*>> _PiratePool;
    std::vector<CannonBall*> _CannonballPool;
    std::vector<::SpawnWarning*> _SpawnWarnings;

    std::vector<Boat*> _Boats;
    std::vector<Cyclone*> _Cyclones;
    std::vector<Pirate*> _Pirates;
    std::vector<Monster*> _Monsters;
    std::vector<CannonBall*> _CannonBalls;
    Boat* _BoatCollision1 = nullptr;
    Boat* _BoatCollision2 = nullptr;
    Pirate* _PirateCollision = nullptr;
};
