/*
 * Throws through Require at the first NaN or infinity found among the world's objects or the
 * boats' path points, so callers have no result to look at. A separate text test tells an escaped
 * exception's log line by its beginning.
 */
#include "harness/Checks.h"

#include <algorithm>

#include "game/objects/Boat.h"
#include "game/objects/Cannon.h"
#include "game/objects/CannonBall.h"
#include "game/objects/Cyclone.h"
#include "game/objects/Pirate.h"
#include "game/sim/GameSimMode.h"
#include "harness/Tool.h"

namespace {

template <class Object>
void RequireFinite(const std::vector<Object*>& objects, std::string_view kind) {
    // Read as SceneObject, which lets one template serve all five kinds. An empty list passes.
    for (const SceneObject* object : objects) {
        Require(IsFinite(object->Position()) && IsFinite(object->Forward()) && IsFinite(object->Velocity),
                "the place, heading or velocity of a {} is not finite", kind);
    }
}

}  // namespace

bool ReportsEscapedException(std::string_view line) { return line.starts_with("Unhandled exception"); }

void RequireFiniteWorld(const GameSimMode& sim) {
    RequireFinite(sim.Boats(), "boat");
    RequireFinite(sim.Pirates(), "pirate");
    RequireFinite(sim.Cyclones(), "cyclone");
    RequireFinite(sim.Cannons(), "cannon");
    RequireFinite(sim.CannonBalls(), "cannonball");
    for (const Boat* boat : sim.Boats()) {
        // A boat without a path passes, as all_of holds for no points.
        Require(std::ranges::all_of(boat->PathAhead(), [](Vector3 point) { return IsFinite(point); }),
                "a point of a boat's path is not finite");
    }
}
