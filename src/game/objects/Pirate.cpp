/*
 * Runs a pirate ship through its entry, its voyage, its attack and its sinking. Simulate picks one
 * phase for each step from flags that callers set between steps, and sinking takes precedence over
 * attacking. While it sails, TurnTo stores a direction and HandleTurn then sets both the heading
 * and Velocity. Initialize has to come before Spawn, because it puts the ship back at the origin.
 */
#include "game/objects/Pirate.h"

#include "foundation/log/PelmorAssert.h"
#include "game/geometry/MathXZ.h"
#include "game/objects/Boat.h"
#include "game/objects/Sounds.h"

namespace {

constexpr float EntryTime = 1.5f;
constexpr float AttackSoundInterval = 3;
constexpr float WarningInterval = 4;
constexpr float SinkingTime = 3;
constexpr int HitsToSink = 2;

}  // namespace

void Pirate::OnCreate() {
    // Read once and in world space, so this is the hull's offset from the pivot only if the object
    // is created at x 0.
    _OffsetFromCenter = (Renderer ? Renderer->Object() : Object()).Position().x;
    _Animation = Object().GetComponentInChildren<Animation>();
    PelmorAssert::Code(_Animation != nullptr, "Pirate ship must have Animation Component");
}

void Pirate::Initialize(float speed, float turningSpeed, float warningRadius) {
    ResetWithoutAnim();
    // Doubles as the cruising speed, since HandleTurn gives Velocity this length. The base class's
    // limiting doesn't run for a pirate, because Simulate here doesn't call the base version.
    SetMaxVelocityTotal(speed);
    _TurningSpeed = turningSpeed;
    _WarningRadius = warningRadius;
}

void Pirate::Spawn(Vector3 location, Vector3 velocity) {
    SetPosition(location);
    Velocity = velocity;
    Boat::SetDirectionFromVelocity(Object(), velocity);
    Object().SetActive(true);
}

void Pirate::Reset() {
    ResetWithoutAnim();
    if (_Animation) _Animation->Play("Ship_Pirate_reset_01");
    SceneObject::Reset();
}

// Clears what one voyage leaves behind but plays no clip. Velocity and visibility are left to
// SceneObject::Reset, and speed and warning radius to Initialize.
void Pirate::ResetWithoutAnim() {
    _IsSpawning = false;
    _TimeSinceSpawn = 0;
    _IsPivotOutsideScreen = true;
    _IsTurning = false;
    _IsOnlyTurning = true;
    _TurnOrientation = Vector3(1);
    _IsAttacking = false;
    _IsAttackDone = false;
    _TimeSinceLastAttackSound = 0;
    _HitCount = 0;
    _IsSinking = false;
    _IsSinkingDone = false;
    _TimeSinceSinkingStart = 0;
    _IsWarning = false;
    _TimeSinceLastWarning = 0;
    SetPosition({});
}

void Pirate::Simulate(float deltaTime, const Bounds& worldBounds) {
    _TimeSinceLastWarning += deltaTime;
    RepeatAttackSound(deltaTime);
    if (_IsSpawning) {
        _TimeSinceSpawn += deltaTime;
        // The comparison includes the limit: with steps of 0.5 seconds the ship still counts as
        // spawning at 1.5, stops at 2.0, and first sails in the step after that.
        _IsSpawning = _TimeSinceSpawn <= EntryTime;
    } else if (_IsSinking && !_IsSinkingDone) {
        Sink(deltaTime);
    } else if (!_IsAttacking) {
        Sail(deltaTime, worldBounds);
    }
}

void Pirate::RepeatAttackSound(float deltaTime) {
    _TimeSinceLastAttackSound += deltaTime;
    // The time runs on while no attack is under way, so this test is what keeps the ship silent
    // then.
    if (!_IsAttacking || _IsSinking || _TimeSinceLastAttackSound < AttackSoundInterval) return;
    PlaySound(*AttackSFX);
    _TimeSinceLastAttackSound = 0;
}

void Pirate::Sink(float deltaTime) {
    _TimeSinceSinkingStart += deltaTime;
    if (_TimeSinceSinkingStart <= SinkingTime) return;
    // Hiding waits until the sinking time has passed, because an invisible object is taken for
    // finished and despawned.
    IsVisible = false;
    _IsSinkingDone = true;
}

void Pirate::Sail(float deltaTime, const Bounds& worldBounds) {
    // A ship that only turns gets a time of 0 here, so it stays in place while the bounds check
    // below still runs.
    const float time = _IsTurning ? HandleTurn(deltaTime) : deltaTime;
    SetPosition(Position() + Velocity * time);
    _IsPivotOutsideScreen = !MathXZ::Contains(worldBounds, Position());
}

void Pirate::TurnTo(Vector3 direction, bool onlyTurn) {
    _IsOnlyTurning = onlyTurn;
    _IsTurning = true;
    _TurnOrientation = direction;
}

// Example: heading along x with the target along z, toTarget is -90 and toOpposite 90. At 120
// degrees a second, a step of 0.1 seconds allows 12 degrees, so the ship rotates by -12 and goes
// on turning.
float Pirate::HandleTurn(float timeAllowed) {
    // This measures to the opposite of the target and turns away from that. So a pirate keeps weaving about its course,
    // and its turn ends only if it comes to face the other way.
    const float toTarget = AngleTo(_TurnOrientation);
    const float toOpposite = toTarget > 0 ? toTarget - 180 : toTarget + 180;
    const float step = _TurningSpeed * timeAllowed;

    // The heading is read before the rotation below, so this step's movement still follows the old
    // one.
    Velocity = (toOpposite == 0 ? _TurnOrientation : Forward()) * MaxVelocityTotal();
    if (std::abs(toOpposite) > step) {
        Object().Rotate(Axis::Up, -std::copysign(step, toOpposite));
        return _IsOnlyTurning ? 0 : timeAllowed;
    }
    Object().Rotate(Axis::Up, toOpposite);
    _IsTurning = false;
    return timeAllowed;
}

void Pirate::SetIsAttacking(bool attacking) {
    _IsAttacking = attacking;
    // Overdue, so that the sound plays in the next step.
    _TimeSinceLastAttackSound = 3.1f;
}

void Pirate::SetIsWarning(bool warning) {
    _IsWarning = warning;
    // The flag follows each call, but the time restarts only after more than 4 seconds, so a
    // warning repeated at 2 seconds leaves it running.
    if (warning && _TimeSinceLastWarning > WarningInterval) _TimeSinceLastWarning = 0;
}

void Pirate::HandleHit() {
    PlaySound(*HitSFX);
    // The first hit ends here with a count of 1; the second reaches HitsToSink and goes on to sink
    // the ship.
    if (++_HitCount < HitsToSink) return;
    StartSinking();
    PlaySound(*FinalHitSFX);
}

void Pirate::StartSinking() {
    _TimeSinceSinkingStart = 0;
    _IsSinking = true;
    if (_Animation) _Animation->Play("Ship_Pirate_sinking_01_anim");
    PlaySound(*SinkSFX);
}
