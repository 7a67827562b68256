/*
 * Settles how boats, pirates, cyclones, monsters and cannonballs act on one another.
 * HandleCollisions takes the boats first and the pirates second, and both lists are compared with
 * their own later entries, so that a pair is met once. Warnings are only switched on here. A crash
 * marks the boat, asks for _EndState and leaves the colliders in _BoatCollision1, _BoatCollision2
 * or _PirateCollision, from where the Continue state takes them out of play.
 */
#include "foundation/helpers/PlaneExtensions.h"
#include "game/objects/Boat.h"
#include "game/objects/CannonBall.h"
#include "game/objects/Cyclone.h"
#include "game/objects/Monster.h"
#include "game/sim/GameSimMode.h"

namespace {

bool AreInWarningRange(const auto& a, const auto& b) {
    // Squares are compared to save a square root. Radii of 2 and 3 meet below a distance of 5,
    // that is below 25 squared; at exactly 5 they do not.
    const float range = a.WarningRadius() + b.WarningRadius();
    return SqrMagnitude(a.Position() - b.Position()) < range * range;
}

Vector3 Direction(const SceneObject& from, const SceneObject& to) {
    return Normalized(to.Position() - from.Position());
}

bool WarnEachOther(const Boat& a, const Boat& b) {
    // As soon as one of the two is docked, they warn each other only if both paths end at the same
    // dock.
    if (!a.IsDocked() && !b.IsDocked()) return true;
    return a.DoesPathEndAtDock() && b.DoesPathEndAtDock() && a.Dock() == b.Dock();
}

/// Where pirates and cyclones can get at it.
bool IsInOpenWater(const Boat& boat) { return !boat.IsProtected() && !boat.IsPivotOutsideScreen(); }

bool IsAfloat(const Pirate& pirate) { return !pirate.IsSpawning() && !pirate.IsSinking(); }
// Unlike IsAfloat this lets a spawning pirate count, so a boat is warned of it early.
bool IsThreat(const Pirate& pirate) { return !pirate.IsAttackDone() && !pirate.IsSinking(); }

void Stalk(Boat& boat, Pirate& pirate) {
    if (IsThreat(pirate) && !boat.IsProtected()) {
        boat.SetIsWarning(true);
        pirate.SetIsWarning(true);
    }
    if (pirate.IsAttacking() || pirate.IsSinking()) return;
    // The order of the arguments decides the heading: from boat to pirate leads away from the
    // boat, from pirate to boat leads towards it. An unloaded boat in open water leaves the
    // heading as it is.
    if (!IsInOpenWater(boat)) {
        pirate.TurnTo(Direction(boat, pirate));
    } else if (!boat.IsUnloaded()) {
        pirate.TurnTo(Direction(pirate, boat));
    }
}

}  // namespace

void GameSimMode::HandleCollisions(float deltaTime) {
    for (size_t i = 0; i < _Boats.size(); ++i) {
        Boat& boat = *_Boats[i];
        // Covers a spawning boat as the first of a pair; CollideWithLaterBoats skips it as the
        // second.
        if (boat.IsSpawning()) continue;
        if (boat.IsStopped()) boat.SetIsWarning(true);
        CollideWithLaterBoats(i);
        SpinInCyclones(boat, deltaTime);
        MeetPirates(boat);
        AvoidMonsters(boat);
    }
    for (size_t i = 0; i < _Pirates.size(); ++i) {
        if (!IsAfloat(*_Pirates[i])) continue;
        KeepFromLaterPirates(i);
        TakeCannonballs(*_Pirates[i]);
    }
}

void GameSimMode::CollideWithLaterBoats(size_t index) {
    Boat& boat = *_Boats[index];
    // Three boats give the pairs 0-1, 0-2 and 1-2. The last index gets an empty span, which is
    // valid.
    for (Boat* other : std::span(_Boats).subspan(index + 1)) {
        if (other->IsSpawning() || !AreInWarningRange(boat, *other)) continue;
        if (WarnEachOther(boat, *other)) {
            boat.SetIsWarning(true);
            other->SetIsWarning(true);
        }
        // Comes after the warnings, so a boat that has left empty can still warn and be warned but
        // cannot crash. Overlap is tested last, for pairs already in warning range.
        if (boat.HasLeftEmpty() || other->HasLeftEmpty() || !boat.doesSpriteOverlapWith(other)) continue;
        Crash(boat);
        Crash(*other);
        _BoatCollision1 = &boat;
        _BoatCollision2 = other;
    }
}

void GameSimMode::Crash(Boat& boat) {
    boat.SetIsCrashed(true);
    boat.ShowCrash(true);
    MoveToState(_EndState);
}

void GameSimMode::SpinInCyclones(Boat& boat, float deltaTime) {
    if (!IsInOpenWater(boat)) return;
    for (const Cyclone* cyclone : _Cyclones) {
        if (!cyclone->isDeadly() || !boat.doesSpriteOverlapWith(cyclone)) continue;
        boat.ClearPath();
        boat.SetIsWarning(true);
        // Resistance divides the spin: a velocity of 90, a resistance of 2 and a step of 0.1 turn
        // the boat by 4.5. A boat type without settings makes at() throw.
        const float resistance = Settings().BoatSettings.at(boat.Type).CycloneAngularResistance;
        const float spin = cyclone->AngularVelocity / resistance * deltaTime;
        // A resistance of zero gives infinity or NaN, which must not reach the rotation.
        if (std::isfinite(spin)) boat.Object().Rotate(Axis::Up, spin);
        // Has to follow the rotation, so that the boat moves the way it now points.
        boat.Velocity = boat.Forward() * boat.MaxVelocityTotal();
    }
}

void GameSimMode::MeetPirates(Boat& boat) {
    for (Pirate* pirate : _Pirates) {
        if (!AreInWarningRange(boat, *pirate)) continue;
        boat.doesSpriteOverlapWith(pirate) ? TouchPirate(boat, *pirate) : Stalk(boat, *pirate);
    }
}

void GameSimMode::TouchPirate(Boat& boat, Pirate& pirate) {
    // A boat under attack ignores further contact, also with the pirate that holds it. Otherwise
    // the next pass would find that pirate attacking and end the game.
    if (!IsThreat(pirate) || !IsInOpenWater(boat) || boat.IsUnderAttack()) return;
    if (pirate.IsAttacking()) {
        Crash(boat);
        _BoatCollision1 = &boat;
        _PirateCollision = &pirate;
    } else {
        pirate.SetIsAttacking(true);
        boat.handlePirateAttack(&pirate);
    }
}

void GameSimMode::AvoidMonsters(Boat& boat) {
    if (boat.IsDocked() || boat.IsDocking()) return;
    for (const Monster* monster : _Monsters) {
        // Monsters matter here only while docked, and boats only while they are neither docked nor
        // docking.
        if (!monster->IsDocked() || !AreInWarningRange(boat, *monster)) continue;
        boat.SetIsWarning(true);
        if (!boat.doesSpriteOverlapWith(monster)) continue;
        boat.ClearPath();
        boat.TurnTo(Direction(*monster, boat));
    }
}

void GameSimMode::KeepFromLaterPirates(size_t index) {
    Pirate& pirate = *_Pirates[index];
    for (Pirate* other : std::span(_Pirates).subspan(index + 1)) {
        if (!IsAfloat(*other) || !AreInWarningRange(pirate, *other)) continue;
        // The two directions are opposite, so the pirates part.
        pirate.TurnTo(Direction(*other, pirate));
        other->TurnTo(Direction(pirate, *other));
    }
}

void GameSimMode::TakeCannonballs(Pirate& pirate) {
    const float reachSquared = Settings().CannonballRadius * Settings().CannonballRadius;
    for (CannonBall* ball : _CannonBalls) {
        // With a radius of 3 a ball hits below 9 squared. One that already explodes is spent.
        if (ball->IsExploding() || Vector3Extension::DistSqXZ(pirate.Position(), ball->Position()) >= reachSquared) {
            continue;
        }
        // The hit comes first because it may sink the pirate, and IsSinking then picks the
        // explosion and decides whether a kill is counted.
        pirate.HandleHit();
        ball->SetPosition(pirate.Position());
        ball->Explode(pirate.IsSinking() ? CannonBall::SinkingExplosion : CannonBall::PlainExplosion);
        if (!pirate.IsSinking()) continue;
        ++_Stats.PiratesKilled;
        ReleaseBoatsHeldBy(pirate);
    }
}

void GameSimMode::ReleaseBoatsHeldBy(const Pirate& pirate) {
    for (Boat* boat : _Boats) {
        // Clears the boats' pointers to this pirate, and leaves boats held by others alone. The
        // pirate itself stays in _Pirates.
        if (boat->Pirate() == &pirate) boat->SetPirate(nullptr);
    }
}
