/*
 * Advances the game by one step. Simulate first takes finished objects off the lists, then moves
 * everything, then resolves collisions, and finally lets idle boats dock by themselves if the
 * player has chosen that. An object that finishes during a step therefore stays listed until the
 * next one. Boats and pirates are checked after their move against the coast and turned back from
 * it. Nothing runs while the game is paused or over, so the timers stand still as well.
 */
#include "app/GlobalData.h"
#include "app/save/GamePreferences.h"
#include "foundation/helpers/PlaneExtensions.h"
#include "game/objects/Boat.h"
#include "game/objects/Cannon.h"
#include "game/objects/CannonBall.h"
#include "game/objects/Cyclone.h"
#include "game/objects/Monster.h"
#include "game/objects/SpawnWarning.h"
#include "game/sim/GameSimMode.h"

using Vector2Extension::FromXZ;
using Vector3Extension::DistSqXZ;
using Vector3Extension::ToXZ;

namespace {

/// No finger has it.
constexpr int AutoDockTouchId = 10;

template <class T>
void SimulateAll(const std::vector<T*>& objects, float deltaTime, const Bounds& worldBounds) {
    for (T* object : objects) object->Simulate(deltaTime, worldBounds);
}

/// Takes the objects that have finished off the list, the last first.
template <class T>
void RemoveFinished(std::vector<T*>& objects, const auto& despawn) {
    // Runs backwards because erasing shifts the later entries down. If B finishes in A, B, C, then
    // C moves into B's slot after it has been visited, and A is still next. Despawning comes
    // before the erase, while the pointer is still in the list.
    for (size_t i = objects.size(); i-- > 0;) {
        if (objects[i]->IsVisible) continue;
        despawn(*objects[i]);
        objects.erase(objects.begin() + i);
    }
}

/// A turn is left to finish: a new path would abandon it, and lead a boat straight back into the coast that it has met.
bool IsIdleWithCargo(const Boat& boat) {
    return !boat.IsModifyingPath() && !boat.IsDocked() && !boat.DoesPathEndAtDock() && !boat.IsUnloaded() &&
           !boat.IsWarning() && !boat.IsFollowingPath() && !boat.IsTurning();
}

}  // namespace

void GameSimMode::Simulate(float deltaTime) {
    if (IsPaused() || IsGameOver()) return;
    const GamePreferences& preferences = *GlobalData::Singletons().Preferences;
    const float time = IsFastForwarding() ? deltaTime * preferences.FastForwardSpeed : deltaTime;
    // Kept so that SetScore is called only in steps that delivered something.
    const int deliveredBefore = _State.CargoDelivered;

    _State.TimeSincePacingChange += time;
    _State.TimeSinceLastBoat += time;
    _State.TimeSinceGameStart += time;
    // Real time ignores fast forward: at speed 3, a step of 0.02 adds 0.06 to the other timers and
    // 0.02 here.
    _State.RealTimeSinceGameStart += deltaTime;

    RemoveBoats();
    RemoveCyclones();
    RemovePirates();
    RemoveMonsters();
    RemoveCannonBalls();

    SimWarnings(time);
    SimCyclone(time);
    SimPirates(time);
    SimMonsters(time);
    SimBoats(time);
    SimCannons(time);
    SimCannonballs(time);

    HandleCollisions(time);
    if (preferences.HasOption(GamePreferences::Option::AutoDocking)) HandleAutoDocking();
    if (_State.CargoDelivered != deliveredBefore) SetScore(_State.CargoDelivered);
}

void GameSimMode::RemoveBoats() {
    int inPlay = 0;
    for (Boat* boat : _Boats) {
        // Collected before the removal below, so that a boat that leaves in this step still has
        // its score counted.
        _State.CargoDelivered += boat->GetAccumulatedScore();
        // Written anew in every step: a boat with cargo stays in play wherever it is, and an empty
        // one goes once its stern is outside the removal bounds. Clearing IsVisible elsewhere does
        // not remove a boat.
        boat->IsVisible = !boat->IsUnloaded() || MathXZ::Contains(_WorldBoundsRemoveObjects, boat->Aft());
        if (!boat->IsVisible || boat->IsSpawning()) continue;
        ++inPlay;
        _State.MaxBoatLifeSpan = std::max(_State.MaxBoatLifeSpan, boat->TimeSinceSpawn());
    }
    _State.MaxBoatsOnScreen = std::max(_State.MaxBoatsOnScreen, inPlay);
    RemoveFinished(_Boats, [this](Boat& boat) { DespawnBoat(boat); });
}

void GameSimMode::RemovePirates() {
    for (Pirate* pirate : _Pirates) {
        // A pirate that is attacking or sinking is not taken away for straying. Unlike for boats,
        // the flag is only ever cleared here, so a pirate already marked as finished stays so.
        const bool isSailing = !pirate->IsAttacking() && !pirate->IsSinking();
        if (isSailing && pirate->IsStrayingFrom(_WorldBoundsRemoveObjects, pirate->Length() / 2)) {
            pirate->IsVisible = false;
        }
    }
    RemoveFinished(_Pirates, [this](Pirate& pirate) { DespawnPirate(pirate); });
}

void GameSimMode::RemoveCyclones() {
    RemoveFinished(_Cyclones, [this](Cyclone& cyclone) { DespawnCyclone(cyclone); });
}

void GameSimMode::RemoveMonsters() {
    RemoveFinished(_Monsters, [this](Monster& monster) { DespawnMonster(monster); });
}

void GameSimMode::RemoveCannonBalls() {
    RemoveFinished(_CannonBalls, [this](CannonBall& ball) { DespawnCannonball(ball); });
}

void GameSimMode::SimWarnings(float deltaTime) {
    for (::SpawnWarning* warning : _SpawnWarnings) warning->Simulate(deltaTime);
}

void GameSimMode::SimCyclone(float deltaTime) { SimulateAll(_Cyclones, deltaTime, _WorldBounds); }
void GameSimMode::SimMonsters(float deltaTime) { SimulateAll(_Monsters, deltaTime, _WorldBounds); }
void GameSimMode::SimCannons(float deltaTime) { SimulateAll(_Cannons, deltaTime, _WorldBounds); }
void GameSimMode::SimCannonballs(float deltaTime) { SimulateAll(_CannonBalls, deltaTime, _WorldBounds); }

void GameSimMode::SimPirates(float deltaTime) {
    for (Pirate* pirate : _Pirates) {
        // Taken before the move, because the coast check needs both ends of the step.
        const Vector2 start = pirate->PlanePosition();
        pirate->Simulate(deltaTime, _WorldBounds);
        if (const auto course = BounceOffCoast(*pirate, start)) pirate->TurnTo(*course);
    }
}

void GameSimMode::SimBoats(float deltaTime) {
    for (Boat* boat : _Boats) {
        const Vector2 start = boat->PlanePosition();
        boat->Simulate(deltaTime, _WorldBounds);
        // These boats may pass over the coast.
        if (boat->IsProtected() || boat->HasLeftEmpty()) continue;
        if (const auto course = BounceOffCoast(*boat, start)) {
            // The old path leads on across the coast and would steer the boat back into it.
            boat->ClearPath();
            boat->TurnTo(*course);
        }
    }
}

/// When the way from `start` has crossed the coast, puts the object back there and answers its mirrored course.
std::optional<Vector3> GameSimMode::BounceOffCoast(SceneObject& object, Vector2 start) const {
    const Vector2 end = object.PlanePosition();
    Vector2 normal;
    if (!CrossesCoast(start, end, nullptr, &normal)) return std::nullopt;
    // A boat can get ashore while it undocks, and must get off again. The second point is safe from rounding.
    if (IsOnLand(start) && IsOnLand(start + normal * 0.1f)) return std::nullopt;

    // Mirrors the direction and keeps its length: a course of (0.6, 0.8) against a normal of (0,
    // -1) becomes (0.6, -0.8). The speed is put back two lines below.
    const Vector3 course = FromXZ(Normalized(glm::reflect(Normalized(end - start), normal)));
    // Back to where the step began, so the object does not start its next step on the far side of
    // the coast.
    object.SetPosition(FromXZ(start));
    object.Velocity = course * Magnitude(ToXZ(object.Velocity));
    return course;
}

bool GameSimMode::DockHandlesBoatCargo(const Dock& dock, const Boat& boat) { return Boat::MatchingCargo(boat, &dock); }

void GameSimMode::HandleAutoDocking() {
    const GameSettings& settings = Settings();
    const float reachSquared = settings.AutoDockDistance * settings.AutoDockDistance;
    for (Boat* boat : _Boats) {
        if (!IsIdleWithCargo(*boat)) continue;
        const Vector3 position = boat->Position();
        for (Dock* dock : _Docks) {
            // Either the entry or the dock itself may be in reach. The first dock in the list that
            // fits is taken, not the nearest.
            const bool isNear =
                std::min(DistSqXZ(position, dock->DockEntry()), DistSqXZ(position, dock->Position())) < reachSquared;
            if (!isNear || dock->IsOccupied || dock->IsBlocked || !DockHandlesBoatCargo(*dock, *boat)) continue;
            // Plays a whole finger stroke at the boat's own position, with the path to the dock
            // laid in between. The stroke ends at once under the same id, and the path then keeps
            // IsIdleWithCargo from choosing this boat again.
            boat->handleTouchBegan(ToXZ(position), AutoDockTouchId, _WorldBounds, settings);
            boat->HandlePathEndsAtDock(*dock, settings);
            boat->handleTouchEnded(ToXZ(position), AutoDockTouchId);
            break;
        }
    }
}
