/*
 * Steers boats without a player. Sim walks the boats at a limited rate and gives a path to those
 * that need one: an unprotected boat that is idle goes to a dock for its cargo, and a docked one
 * that has finished unloading goes to another dock while it still has cargo, or else out to sea. A
 * boat for which no dock or exit is found is left as it is and tried again on a later pass.
 * Observe spends the same turn as Sim, so calling it puts off the next steering pass.
 */
#include "game/sim/AutoController.h"

#include "engine/core/Time.h"
#include "foundation/helpers/PlaneExtensions.h"
#include "foundation/helpers/RandomStream.h"
#include "game/objects/Boat.h"
#include "game/sim/GameSimMode.h"

using Vector3Extension::ToXZ;

namespace {

/// Takes a waiting boat off its dock, ready for a path.
void CastOff(Boat& boat, Vector3 touch, const Bounds& worldBounds, const GameSettings& settings) {
    constexpr int touchId = 0;
    boat.handleTouchBegan(ToXZ(touch), touchId, worldBounds, settings);
    boat.handleTouchEnded(ToXZ(touch), touchId);
    // The flags come after the touch pair, so they override whatever the two handlers leave in
    // them.
    boat.SetIsStopped(false);
    boat.SetIsModifyingPath(true);
    boat.SetIsDocked(false);
}

}  // namespace

bool AutoController::TakeTurn() {
    if (Time::Now() - _LastUpdate <= _UpdateRate) return false;
    // The clock restarts from now and missed turns are not made up. With frames of 0.05 s, the
    // first is refused and the second passes at 0.10 s.
    _LastUpdate = Time::Now();
    return true;
}

void AutoController::Sim(const Bounds& worldBounds, const GameSettings& settings) {
    if (!_Sim || !TakeTurn()) return;
    for (Boat* boat : _Sim->Boats()) {
        if (!boat->IsProtected()) {
            // A new path in the middle of a turn would pin the boat to the coast that it is turning from.
            if (!boat->IsFollowingPath() && !boat->IsTurning()) SendToDock(*boat, settings);
        } else if (boat->IsDocked() && boat->IsDockFinishedUnloading() && boat->Dock()) {
            if (!boat->IsUnloaded()) {
                SendToNextDock(*boat, worldBounds, settings);
            } else if (!boat->IsFollowingPath()) {
                SendOutToSea(*boat, worldBounds, settings);
            }
        }
    }
}

void AutoController::SendToDock(Boat& boat, const GameSettings& settings) const {
    const std::vector<Dock*>& docks = _Sim->Docks();
    const size_t first = _Sim->Random().Range(0, static_cast<int>(docks.size()));
    for (size_t i = 0; i < docks.size(); ++i) {
        // Starts at a random dock and wraps round: with three docks and a start of 2, the order is
        // 2, 0, 1. With no docks the loop never runs, so nothing is divided by zero.
        Dock& dock = *docks[(first + i) % docks.size()];
        if (!Boat::MatchingCargo(boat, &dock)) continue;
        boat.ClearPath();
        boat.SetIsModifyingPath(true);
        boat.AddPathPoint(boat.Position());
        boat.AddPathPoint(dock.DockEntry());
        boat.HandlePathEndsAtDock(dock, settings);
        return;
    }
}

void AutoController::SendOutToSea(Boat& boat, const Bounds& worldBounds, const GameSettings& settings) const {
    const auto exit = _Sim->FindSpawnPoint(boat.CenterOffset(), boat.Length(), boat.MaxVelocityTotal());
    // Tested before CastOff, so a boat without an exit stays docked.
    if (!exit) return;

    CastOff(boat, exit->Location, worldBounds, settings);
    boat.SetDoesPathEndAtDock(false);
    boat.AddPathPoint(boat.Dock()->DockEntry());
    // The velocity points into the harbour, so subtracting it gives a point farther out. A
    // location at x = 50 with velocity -5 gives 55.
    const Vector3 outward = exit->Location - exit->Velocity;
    boat.AddPathPointsUsingCurve(exit->EdgePoint.x, exit->EdgePoint.z, outward.x, outward.z, Boat::CurveSteps);
    boat.PathToEdge();
}

void AutoController::SendToNextDock(Boat& boat, const Bounds& worldBounds, const GameSettings& settings) const {
    Dock* next = nullptr;
    for (Dock* dock : _Sim->Docks()) {
        // There is no break, so the last matching dock in the list wins.
        if (Boat::MatchingCargo(boat, dock)) next = dock;
    }
    if (!next) return;

    const Vector3 entry = boat.Dock()->DockEntry();
    const Vector3 halfLength = boat.Forward() * boat.Length() * 0.5f;
    CastOff(boat, entry, worldBounds, settings);
    // Leads the boat straight ahead before it turns: a boat of length 4 gets points 0, 2 and 4
    // units in front of the entry.
    for (const float step : {0.0f, 1.0f, 2.0f}) boat.AddPathPoint(entry + halfLength * step);
    boat.AddPathPoint(next->DockEntry());
    boat.HandlePathEndsAtDock(*next, settings);
    boat.SetIsModifyingPath(false);
}
