#pragma once

#include <array>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/RunLocal.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/objects/Cargo.h"
#include "game/objects/Dock.h"
#include "game/objects/Pirate.h"
#include "game/objects/SceneObject.h"

struct BoatSetting;

/// A boat arrives with cargo, follows the path that the player draws, unloads at the dock where the path ends, turns
/// about and waits to be drawn out again. Its own object carries its horn (an AudioSource) and the LineRenderer of its
/// path.
class Boat : public SceneObject {
public:
    enum class StatusFlag {
        None = 0,
        Spawning = 1,
        Stopped = 2,
        PivotOffScreen = 4,
        Crashed = 8,
        Docked = 16,
        LeavingDock = 32,
        DockUnloaded = 64,
        UnloadedBeforeAttack = 128,
        Warning = 256,
        ModifyingPath = 512,
        PathEndsAtDock = 1024,
        PathEndsAtEdge = 2048,
        Turning = 4096,
    };

    static constexpr std::string_view LogChannel = "BOAT";
    static constexpr float BoatPathHeight = 0.25f;
    /// How many points stand for a curve.
    static constexpr int CurveSteps = 8;

    static inline RunLocal<Asset<AudioClip>> UnloadedSound, StartPathSound, GoodPathSound;
    /// A path is good when it ends in a dock or over the map's edge.
    static inline RunLocal<Color> GoodPathColor{Color{0.65f, 0.77f, 0.89f, 0.4f}};
    static inline RunLocal<Color> BadPathColor{Color{0.8509804f, 0.33333334f, 0.3019608f, 1}};
    static inline RunLocal<float> GoodPathThickness{2}, BadPathThickness{1};

    static float CalcMaxVelocity(const BoatSetting* setting);
    /// Points the object's right axis along the velocity, upright.
    static void SetDirectionFromVelocity(GameObject& object, Vector3 velocity);
    /// Whether the dock takes anything that is still on board.
    static bool MatchingCargo(const Boat& boat, const ::Dock* dock);

    /// Prepares a pooled boat, and leaves it inactive.
    void Initialize(const BoatSetting* setting, Asset<AudioClip> horn);
    void Spawn(Vector3 location, Vector3 velocity);
    /// Also lets go of the dock, the pirate and the finger that it is bound to.
    void Reset() override;
    void Simulate(float deltaTime, const Bounds& worldBounds) override;

    float Length() const { return _Length; }
    Vector3 CenterPosition() const { return Hull().Position(); }
    float CenterOffset() const { return _OffsetFromCenter; }
    /// The hull's trailing and leading ends, as of the last UpdatePoints.
    Vector3 Aft() const { return _AftPoint; }
    Vector3 Stern() const { return _SternPoint; }
    void UpdatePoints();

    bool IsSpawning() const { return _IsSpawning; }
    void SetIsSpawning(bool spawning) { _IsSpawning = spawning; }
    float TimeSinceSpawn() const { return _TimeSinceSpawn; }
    bool IsPivotOutsideScreen() const { return _IsPivotOutsideScreen; }
    /// Empty and over the edge: it meets neither the coast nor other boats any more.
    bool HasLeftEmpty() const { return _IsPivotOutsideScreen && IsUnloaded(); }

    bool IsTurning() const { return _IsTurning; }
    void TurnTo(Vector3 newForward);
    /// One step of the turn; answers the time that it was given.
    float HandleTurn(float timeAllowed);

    ::Dock* Dock() const { return _Dock; }
    /// Ignores none.
    void SetDock(::Dock* dock);
    bool IsDocked() const { return _IsDocked; }
    void SetIsDocked(bool docked) { _IsDocked = docked; }
    bool IsUndocking() const { return _IsUndocking; }
    bool IsDockFinishedUnloading() const { return _IsDockFinishedUnloading; }
    /// At a dock, or on its first or last stretch: safe from the coast, cyclones and pirates.
    bool IsProtected() const { return _IsDocked || _IsUndocking || IsDocking(); }

    /// What is still on board.
    const std::vector<::Cargo*>& Cargo() const { return _ActiveCargo; }
    const std::vector<::Cargo*>& GetAllCargo() const { return _ActiveCargo; }
    bool IsUnloaded() const { return _ActiveCargo.empty(); }
    void RemoveCargo(::Cargo* cargo);
    void RemoveAllCargo() { _ActiveCargo.clear(); }
    /// The items delivered since the last call.
    int GetAccumulatedScore();

    float WarningRadius() const { return _WarningRadius; }
    bool IsWarning() const { return _IsWarning; }
    /// Sounds the horn too, unless it has sounded lately.
    void SetIsWarning(bool warning);
    /// The marker follows IsWarning, whatever the argument says.
    void ShowWarning(bool show);
    bool IsCrashed() const { return _IsCrashed; }
    void SetIsCrashed(bool crashed);
    /// Marks the boat as one of those that ended the game.
    void ShowCrash(bool show);

    void handlePirateAttack(::Pirate* pirateShip);
    ::Pirate* Pirate() const { return _Pirate; }
    void SetPirate(::Pirate* pirate);
    bool IsUnderAttack() const { return _Pirate != nullptr; }
    float getTimeSinceAttack() const { return _TimeSinceAttack; }
    /// Stopped by a pirate; only a touch sets it going again.
    bool IsStopped() const { return _IsStopped; }
    void SetIsStopped(bool stopped) { _IsStopped = stopped; }

    bool IsPathStarted() const { return _PathEndIndex > 0; }
    bool IsFollowingPath() const { return _PathStartIndex < _PathEndIndex - 1; }
    /// On the last segment into a dock, or there.
    bool IsDocking() const { return _DoesPathEndAtDock && IsPathStarted() && _PathStartIndex >= _PathEndIndex - 2; }
    bool IsModifyingPath() const { return _IsModifyingPath; }
    void SetIsModifyingPath(bool modifying) { _IsModifyingPath = modifying; }
    bool DoesPathEndAtDock() const { return _DoesPathEndAtDock; }
    void SetDoesPathEndAtDock(bool ends) { _DoesPathEndAtDock = ends; }
    bool DoesPathEndAtMapEdge() const { return _DoesPathEndAtMapEdge; }
    void SetDoesPathEndAtMapEdge(bool ends) { _DoesPathEndAtMapEdge = ends; }
    /// The points from the boat's own on; none when fewer than two remain.
    std::span<const Vector3> PathAhead() const;
    /// Both are zero when there is no such point.
    Vector2 GetPathEnd() const { return PointFromEnd(0); }
    Vector2 GetPointBeforePathEnd() const { return PointFromEnd(1); }

    /// False when the path is full or the point is not finite.
    bool AddPathPoint(float x, float z);
    bool AddPathPoint(Vector2 point) { return AddPathPoint(point.x, point.y); }
    bool AddPathPoint(Vector3 point) { return AddPathPoint(point.x, point.z); }
    /// A curve that leaves the path's end in its last direction and arrives at (x, z) heading for the control point.
    bool AddPathPointsUsingCurve(float x, float z, float controlX, float controlZ, int stepCount);
    void RemoveLastPoint();
    void ClearPath();
    /// Completes the path that is being drawn into the dock.
    void HandlePathEndsAtDock(::Dock& endDock, const GameSettings& settings);
    void UpdateLineRendererForPath();

    void handleTouchBegan(Vector2 touchPoint, int touchId, const Bounds& worldBounds,
                          const GameSettings& settings) override;
    void handleTouchMoved(Vector2 touchPoint, int touchId, const Bounds& worldBounds, const Bounds& touchEdgeBounds,
                          const GameSettings& settings) override;
    void handleTouchEnded(Vector2 touchPoint, int touchId) override;
    void handleTouchCancelled(Vector2 touchPoint, int touchId) override;
    /// Whether a touch may start a path.
    bool Interactable() const;
    /// Starts a path for a touch, with no questions asked.
    void StartInteract(int touchId, Vector3 worldPosition);
    /// Casts off, and adds the point ahead of the dock to the path.
    void LeaveDock();
    void PathToEdge();

    void Fields(auto& field) {
        SceneObject::Fields(field);
        field("Renderer", Renderer);
        field("Warning", Warning);
        field("_Wake", _Wake);
        field("_ReadyFX", _ReadyFX);
        field("_CrashFX", _CrashFX);
        field("_Cargo", _Cargo);
        field("_Length", _Length);
        field("_DockedUnloadedOffset", _DockedUnloadedOffset);
        field("_DockEnterOffset", _DockEnterOffset);
        field("_LeavingDockStartPathOffset", _LeavingDockStartPathOffset);
        field("Type", Type);
    }

    Ref<MeshRenderer> Renderer;  ///< The hull.
    Ref<MeshRenderer> Warning;   ///< The near-miss marker, on an object of its own that is switched on and off.
    int Type = 0;                ///< The size: 0 small, 1 medium, 2 large.

private:
    static constexpr int _PathNumberOfPoints = 200;

    void OnCreate() override;

    const GameObject& Hull() const { return Renderer ? Renderer->Object() : Object(); }
    void ShowWake(bool show);
    void ShowReady(bool show);
    void LoadAllCargo();

    void WaitToEnter();
    void Move(float deltaTime, const Bounds& worldBounds);
    void FollowPath(float distance);
    void TurnAtDoubleRate(float time);
    void MoveFreely(float deltaTime, const Bounds& worldBounds);
    void TurnBackFromEdge(Vector3 blockedPosition, const Bounds& worldBounds);

    void ArriveAtDock();
    void Unload(float deltaTime);
    ::Cargo* NextToUnload() const;
    void FinishUnloading();
    void EndAttack();
    bool HasClearedDock() const;
    void ReleaseDock();

    Vector2 PointFromEnd(int back) const;
    void TrimPathForDock(float adjust);
    void StartPath(Vector2 touchPoint, int touchId);
    bool DrawFirstStroke(Vector2 touchPoint, const GameSettings& settings);
    void DrawExit(Vector2 touchPoint, const Bounds& worldBounds, const Bounds& touchEdgeBounds, float overshoot);
    void DrawStroke(Vector2 touchPoint, const GameSettings& settings);

    Ref<ParticleSystem> _Wake;
    Ref<GameObject> _ReadyFX;
    Ref<GameObject> _CrashFX;
    Ref<AudioSource> _Horn;
    Ref<LineRenderer> _PathRenderer;

    float _Length = 0;
    float _OffsetFromCenter = 0;
    Vector3 _AftPoint;
    Vector3 _SternPoint;

    bool _IsSpawning = true;
    float _TimeSinceSpawn = 0;
    bool _IsPivotOutsideScreen = true;
    float _TurnSpeed = 40;  ///< Degrees a second.
    bool _IsTurning = false;
    Vector3 _TurnOrientation;

    std::vector<Ref<::Cargo>> _Cargo;
    std::vector<::Cargo*> _ActiveCargo;
    int _AccumulatedScore = 0;

    float _DockedUnloadedOffset = 0;        ///< Where it waits, along the dock's axis.
    float _DockEnterOffset = 0;             ///< Where it unloads, along the dock's axis.
    float _LeavingDockStartPathOffset = 0;  ///< How far it sails straight on when it leaves.
    Ref<::Dock> _Dock;                      ///< Where its path leads or last led.
    Ref<::Dock> _Berth;                     ///< The dock that it occupies.
    bool _IsDocked = false;
    bool _IsUndocking = false;
    float _TimeSinceUnloadingStart = 0;
    bool _IsDockFinishedUnloading = false;

    Ref<::Pirate> _Pirate;
    bool _IsStopped = false;
    float _TimeSinceAttack = 0;
    bool _WasUnloadedBeforeAttack = false;
    float _KillByPirateUnloadedTime = 4;
    float _KillByPirateLoadedTime = 4;

    float _WarningRadius = 20;
    bool _IsWarning = false;
    float _TimeSinceLastWarning = 0;
    bool _IsCrashed = false;

    int _PathStartIndex = 0;  ///< The point that the boat is at.
    int _PathEndIndex = 0;    ///< The number of points.
    bool _IsModifyingPath = false;
    bool _DoesPathEndAtDock = false;
    bool _DoesPathEndAtMapEdge = false;
    Vector2 _LastTouchPoint;
    std::array<Vector3, _PathNumberOfPoints> _PathPoints;
    std::array<Vector3, _PathNumberOfPoints> _ControlPoints;  ///< The direction in which the path reaches each point.
};
