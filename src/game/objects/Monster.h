/*
 * Keeps a sea monster's phase, dock, timers and hit count from step to step, and gives callers the
 * outcome as two separate answers: IsDone compares the phase, while IsKilled reads a flag of its
 * own.
 */
#pragma once

#include "game/objects/Dock.h"
#include "game/objects/SceneObject.h"

/// A sea monster that blocks a dock until it is tapped away or loses interest. No game spawns one yet.
class Monster : public SceneObject {
public:
    enum class MonsterStates { kStateStart, kStateSpawning, kStateAttacking, kStateRetreating, kStateDone };

    void Initialize(float warningRadius) { _WarningRadius = warningRadius; }
    // Only moves the object; the phase and the timers stay as they are.
    void Spawn(Vector3 location) { SetPosition(location); }
    void Reset() override;
    void Simulate(float deltaTime, const Bounds& worldBounds) override;

    void handleTouchBegan(Vector2 touchPoint, int touchId, const Bounds& worldBounds,
                          const GameSettings& settings) override;
    void handleTouchEnded(Vector2 touchPoint, int touchId) override;

    float WarningRadius() const { return _WarningRadius; }
    void SetWarningRadius(float radius) { _WarningRadius = radius; }
    ::Dock* Dock() const { return _Dock; }
    void SetDock(::Dock* dock);
    bool IsDocked() const { return _IsDocked; }
    bool IsDone() const { return _State == MonsterStates::kStateDone; }
    bool IsKilled() const { return _IsKilled; }

private:
    static constexpr float GrowlInterval = 0.75f;

    void AdvanceFrame();

    MonsterStates _State = MonsterStates::kStateStart;
    float _WarningRadius = 12;
    float _TimeSinceSpawn = 0;
    int _HitCount = 0;
    bool _IsDocked = false;
    bool _IsKilled = false;
    float _TimeSinceLastFrameChange = 0;
    int _AnimationFrameNumber = 0;
    // Starts at a full interval instead of zero, as if the last growl were 0.75 seconds ago.
    float _TimeSinceLastGrowl = GrowlInterval;
    // Inside the class the accessor Dock hides the type of that name, so the type is written
    // ::Dock.
    Ref<::Dock> _Dock;
};
