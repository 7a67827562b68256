/*
 * Berths a boat, takes off its cargo piece by piece and frees the berth again. ArriveAtDock
 * restarts the unloading clock, and Unload advances it until NextToUnload finds nothing and
 * FinishUnloading turns the boat outward. LeaveDock then lays the way out, and ReleaseDock frees
 * the berth once HasClearedDock holds.
 */
#include "foundation/log/PelmorAssert.h"
#include "game/objects/Boat.h"
#include "game/objects/Sounds.h"

bool Boat::MatchingCargo(const Boat& boat, const ::Dock* dock) {
    return dock && std::ranges::any_of(boat._ActiveCargo,
                                       [dock](const ::Cargo* cargo) { return dock->DoesUnloadCargoType(cargo->Type); });
}

void Boat::SetDock(::Dock* dock) {
    if (dock) _Dock = dock;
}

void Boat::RemoveCargo(::Cargo* cargo) {
    if (!cargo) return PelmorAssert::Resource("Attempting to remove null cargo!");
    cargo->Object().SetActive(false);
    std::erase(_ActiveCargo, cargo);
}

// Reading takes the points, so a second call returns 0 until more cargo is landed.
int Boat::GetAccumulatedScore() { return std::exchange(_AccumulatedScore, 0); }

void Boat::ArriveAtDock() {
    _IsDockFinishedUnloading = false;
    _IsDocked = true;
    _TimeSinceUnloadingStart = 0;
    // Needs a non-null _Dock. SetDock can change _Dock later, so _Berth keeps the dock whose
    // IsOccupied has to be undone.
    _Berth = _Dock;
    _Berth->IsOccupied = true;
    SetDirectionFromVelocity(Object(), -_Dock->Forward());
    ShowWake(false);
}

void Boat::Unload(float deltaTime) {
    if (IsUnderAttack()) _TimeSinceAttack += deltaTime;
    if (!_Dock || !_Dock->IsBlocked) _TimeSinceUnloadingStart += deltaTime;

    ::Cargo* const cargo = NextToUnload();
    if (!cargo) return FinishUnloading();
    // A TimeToUnload of 2 with a factor of 4 takes just over 0.5 seconds. Without a dock the
    // factor is 1 and NextToUnload accepts any type.
    if (_TimeSinceUnloadingStart > cargo->TimeToUnload / (_Dock ? _Dock->UnloadSpeedUpFactor : 1)) {
        RemoveCargo(cargo);
        if (!IsUnderAttack()) ++_AccumulatedScore;
        _TimeSinceUnloadingStart = 0;
    }
}

Cargo* Boat::NextToUnload() const {
    for (::Cargo* cargo : _ActiveCargo) {
        if (!_Dock || _Dock->DoesUnloadCargoType(cargo->Type)) return cargo;
    }
    return nullptr;
}

void Boat::FinishUnloading() {
    const float attackLength = _WasUnloadedBeforeAttack ? _KillByPirateUnloadedTime : _KillByPirateLoadedTime;
    // Tested ahead of the early return below, because an attack can outlast the unloading by many
    // calls.
    if (IsUnderAttack() && _TimeSinceAttack > attackLength) {
        EndAttack();
        SetIsCrashed(true);
    }
    // Unload comes here on every call once nothing is left to take, so the exchange lets the rest
    // run just once.
    if (std::exchange(_IsDockFinishedUnloading, true)) return;
    // A boat that was plundered on its way to a dock has a dock too, but doesn't lie at it.
    if (!_IsDocked || !_Dock || IsUnderAttack()) return;

    const Vector3 outward = Normalized(_Dock->Forward());
    SetDirectionFromVelocity(Object(), outward);
    SetPosition(_Dock->Position() + outward * _DockedUnloadedOffset);
    PlaySound(*UnloadedSound);
    ShowReady(true);
}

void Boat::LeaveDock() {
    _IsDocked = false;
    _IsUndocking = true;
    if (_Dock) AddPathPoint(Position() + _Dock->Forward() * _LeavingDockStartPathOffset);
}

bool Boat::HasClearedDock() const {
    if (_PathStartIndex > 0) return true;
    // Without this, a boat that lost its path on the way out would sail off and leave the dock occupied, for good or
    // for as long as the first segment of its next path.
    const float wayOut = _DockedUnloadedOffset + _LeavingDockStartPathOffset + (IsFollowingPath() ? _Length / 2 : 0);
    return _Berth && Distance(PlanePosition(), _Berth->PlanePosition()) > wayOut;
}

void Boat::ReleaseDock() {
    if (_Berth) _Berth->IsOccupied = false;
    _Berth = nullptr;
    _Dock = nullptr;
    _IsDockFinishedUnloading = false;
    _IsUndocking = false;
}
