/*
 * Drives a sea monster through its states: it rises, attacks in a loop, retreats and is done.
 * Simulate advances the clocks and decides when to retreat, AdvanceFrame ties the other changes to
 * the animation frame, and finished touches count as hits.
 */
#include "game/objects/Monster.h"

using enum Monster::MonsterStates;

namespace {

constexpr float FrameTime = 0.083333f;
constexpr int FirstAttackFrame = 14;
constexpr int LastAttackFrame = 24;
constexpr int TapsToKill = 15;
constexpr float Patience = 45;

}  // namespace

void Monster::Reset() {
    _TimeSinceSpawn = 0;
    _State = kStateStart;
    _IsKilled = false;
    _TimeSinceLastGrowl = GrowlInterval;
    SetDock(nullptr);
    SceneObject::Reset();
}

void Monster::SetDock(::Dock* dock) {
    _Dock = dock;
    _IsDocked = dock != nullptr;
}

void Monster::Simulate(float deltaTime, const Bounds&) {
    _TimeSinceSpawn += deltaTime;
    _TimeSinceLastFrameChange += deltaTime;
    _TimeSinceLastGrowl += deltaTime;
    if (_State == kStateStart) _State = kStateSpawning;
    if (_TimeSinceLastFrameChange >= FrameTime) AdvanceFrame();

    const bool isBeaten = _HitCount >= TapsToKill;
    // Hits count while it is still rising, but the retreat waits for the attacking state.
    if (isBeaten) _IsKilled = true;
    if (_State == kStateAttacking && (isBeaten || _TimeSinceSpawn > Patience)) _State = kStateRetreating;
}

void Monster::AdvanceFrame() {
    // Drops any time left over, so a long step advances one frame at most.
    _TimeSinceLastFrameChange = 0;
    if (_State == kStateSpawning || _State == kStateAttacking) {
        if (++_AnimationFrameNumber >= FirstAttackFrame) _State = kStateAttacking;
        // Frames 14 to 24 repeat as the attack loop.
        if (_AnimationFrameNumber > LastAttackFrame) _AnimationFrameNumber = FirstAttackFrame;
    } else if (_State == kStateRetreating && --_AnimationFrameNumber <= 0) {
        // Has to come before SetDock, which forgets the dock.
        if (_Dock) _Dock->IsBlocked = false;
        SetDock(nullptr);
        _State = kStateDone;
    }
}

void Monster::handleTouchBegan(Vector2 touchPoint, int touchId, const Bounds&, const GameSettings& settings) {
    if (IsTouchedAt(touchPoint, settings)) _TouchId = touchId;
}

void Monster::handleTouchEnded(Vector2 touchPoint, int touchId) {
    if (_HitCount < TapsToKill) {
        ++_HitCount;
        if (_TimeSinceLastGrowl > GrowlInterval) _TimeSinceLastGrowl = 0;
    }
    SceneObject::handleTouchEnded(touchPoint, touchId);
}
