/*
 * Takes a boat from preparation to its runs on the map and back. Initialize copies the settings
 * and switches the object off, Spawn places it and switches it on, and Simulate then chooses
 * between waiting, moving and unloading by the spawn, stop and dock flags. Spawn leaves the spawn,
 * crash and attack flags as they are, so a boat that is used again needs Reset first.
 */
#include "game/objects/Boat.h"

#include "foundation/log/PelmorAssert.h"
#include "foundation/text/CompositeFormat.h"
#include "game/objects/Sounds.h"
#include "game/settings/GameSettings.h"

namespace {

constexpr float EntryTime = 2;
constexpr float WarningTime = 1;
constexpr float HornInterval = 4;

}  // namespace

float Boat::CalcMaxVelocity(const BoatSetting* setting) {
    PelmorAssert::Code(setting != nullptr, "invalid BoatSetting");
    return setting ? setting->MaxSpeed : 2;
}

void Boat::SetDirectionFromVelocity(GameObject& object, Vector3 velocity) {
    // The cross product is the direction to look in, which leaves the right axis on the velocity:
    // for a velocity along +x it is +z.
    object.SetRotation(LookRotation(Cross(Normalized(velocity), Axis::Up)));
}

void Boat::OnCreate() {
    _Horn = Object().GetComponent<AudioSource>();
    _PathRenderer = Object().GetComponent<LineRenderer>();
    if (_PathRenderer) _PathRenderer->Positions.reserve(_PathNumberOfPoints);
    // This is the hull's world x, so it equals the offset from the boat's own object only if that
    // stands at x = 0 now.
    _OffsetFromCenter = CenterPosition().x;
    Reset();
}

void Boat::Initialize(const BoatSetting* setting, Asset<AudioClip> horn) {
    if (!setting) return PelmorAssert::Code(CompositeFormat("invalid BoatSetting for boat {0}", Type));

    _WarningRadius = setting->WarningRadius;
    SetMaxVelocityTotal(CalcMaxVelocity(setting));
    _KillByPirateUnloadedTime = setting->KillByPirateUnloadedTime;
    _KillByPirateLoadedTime = setting->KillByPirateLoadedTime;
    _TurnSpeed = setting->TurningSpeed;
    if (_Horn) _Horn->Clip = std::move(horn);
    Velocity = {};
    LoadAllCargo();
    _IsModifyingPath = false;
    Object().SetActive(false);
}

void Boat::Spawn(Vector3 location, Vector3 velocity) {
    ClearPath();
    UpdateLineRendererForPath();
    LoadAllCargo();
    Velocity = velocity;
    SetPosition(location);
    SetDirectionFromVelocity(Object(), velocity);
    // Has to follow the new position and rotation, from which the two ends are computed.
    UpdatePoints();
    ShowReady(false);
    Object().SetActive(true);
    ShowWake(true);
}

void Boat::Reset() {
    SceneObject::Reset();
    _TouchId = NoTouch;
    _IsSpawning = true;
    _TimeSinceSpawn = 0;
    _IsPivotOutsideScreen = true;
    _IsTurning = false;
    _TurnOrientation = {};

    LoadAllCargo();
    _AccumulatedScore = 0;
    ReleaseDock();
    _IsDocked = false;
    _TimeSinceUnloadingStart = 0;

    EndAttack();
    _IsStopped = false;
    _WasUnloadedBeforeAttack = false;

    _IsCrashed = false;
    ShowCrash(false);
    SetIsWarning(false);
    // Starting from zero keeps the horn silent until more than HornInterval has passed.
    _TimeSinceLastWarning = 0;

    ClearPath();
    _DoesPathEndAtMapEdge = false;
    _LastTouchPoint = {};
}

void Boat::LoadAllCargo() {
    // Initialize, Spawn and Reset all load the cargo, so the list is emptied first to keep items
    // from appearing twice.
    _ActiveCargo.clear();
    for (::Cargo* cargo : _Cargo) {
        if (!cargo) continue;
        cargo->Object().SetActive(true);
        _ActiveCargo.push_back(cargo);
    }
}

void Boat::Simulate(float deltaTime, const Bounds& worldBounds) {
    UpdateLineRendererForPath();
    UpdatePoints();
    _TimeSinceLastWarning += deltaTime;
    _TimeSinceSpawn += deltaTime;
    if (_TimeSinceLastWarning > WarningTime) SetIsWarning(false);

    // A docked boat unloads even if it is also stopped. One that is stopped with neither dock nor
    // pirate does nothing here.
    if (_IsSpawning) {
        WaitToEnter();
    } else if (!_IsStopped && !_IsDocked) {
        Move(deltaTime, worldBounds);
    } else if (_IsDocked || IsUnderAttack()) {
        Unload(deltaTime);
    }
}

void Boat::WaitToEnter() {
    if (_TimeSinceSpawn <= EntryTime) return;
    // From here on the clock counts from the boat's entry, not from its spawning.
    _TimeSinceSpawn = 0;
    _IsSpawning = false;
}

void Boat::UpdatePoints() {
    const GameObject& hull = Hull();
    // With a length of 10 and the hull at x = 50 facing +x, the aft point is at 45 and the stern
    // point at 55.
    const Vector3 halfLength = hull.Right() * _Length * 0.5f;
    _AftPoint = hull.Position() - halfLength;
    _SternPoint = hull.Position() + halfLength;
}

void Boat::SetIsWarning(bool warning) {
    _IsWarning = warning;
    // The clock restarts only here, when the horn is due and the sound is on. A warning 2 seconds
    // after the last horn shows the marker but leaves the clock alone, so the next Simulate clears
    // it.
    if (warning && _TimeSinceLastWarning > HornInterval && !GlobalData::Singletons().Audio->IsMuted()) {
        if (_Horn) _Horn->Play();
        _TimeSinceLastWarning = 0;
    }
    ShowWarning(warning);
}

void Boat::SetIsCrashed(bool crashed) {
    _IsCrashed = crashed;
    if (!crashed) return;
    // Set directly, so a crash sounds no horn and does not switch the marker itself.
    _IsWarning = true;
    _TimeSinceLastWarning = 0;
}

void Boat::ShowWarning(bool) {
    if (Warning) Warning->Object().SetActive(_IsWarning);
}

void Boat::ShowCrash(bool show) {
    if (_CrashFX) _CrashFX->SetActive(show);
}

void Boat::ShowReady(bool show) {
    if (_ReadyFX) _ReadyFX->SetActive(show);
}

void Boat::ShowWake(bool show) {
    if (_Wake) show ? _Wake->Play() : _Wake->Stop();
}

void Boat::handlePirateAttack(::Pirate* pirateShip) {
    if (!pirateShip) return;
    _Pirate = pirateShip;
    ClearPath();
    _IsStopped = true;
    ShowWake(false);
    _TimeSinceAttack = 0;
    _IsDockFinishedUnloading = false;
    // Noted at the start, because Simulate calls Unload during an attack and the cargo on board
    // can change.
    _WasUnloadedBeforeAttack = IsUnloaded();
}

void Boat::SetPirate(::Pirate* pirate) {
    _Pirate = pirate;
    if (!pirate) _TimeSinceAttack = 0;
}

// The pirate is told before the boat forgets it. _IsStopped is left alone, so Reset clears it
// separately.
void Boat::EndAttack() {
    if (_Pirate) {
        _Pirate->SetIsAttacking(false);
        _Pirate->SetIsAttackDone(true);
    }
    SetPirate(nullptr);
}
