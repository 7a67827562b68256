/*
 * Turns finger touches into boat paths and cannon shots. HandleTouch casts the screen point onto
 * the water and passes it to the method for its phase. A touch that begins near a free boat or a
 * cannon is held by that object under its touch id, and later moves and the end find the object
 * again by that id. Dragging extends a boat's path, which may snap to a dock, stop at the coast or
 * leave over the map edge; a cannon aims while dragged and fires on release.
 */
#include "app/audio/AudioSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/BoxCollider.h"
#include "foundation/log/PelmorAssert.h"
#include "foundation/text/CompositeFormat.h"
#include "game/objects/Boat.h"
#include "game/objects/Cannon.h"
#include "game/sim/GameSimMode.h"
#include "game/sim/Interactables.h"

using Vector2Extension::FromXZ;
using Vector3Extension::DistSqXZ;
using Vector3Extension::ToXZ;

namespace {

constexpr float MaxRayLength = 500;

/// `point` moved straight onto the side of the box that `outside` lies beyond; at a corner, the left or right one.
Vector3 OntoSideOf(const Bounds& box, Vector3 point, Vector3 outside) {
    // With x from -10 to 10 and z from -5 to 5, an outside point of (12, 0, 7) clamps to x = 10,
    // so a point at (3, 0, 2) moves to (10, 0, 2). `outside` must really be outside, or the point
    // would land on its z instead of on a side.
    const Vector3 onBorder = MathXZ::Clamp(box, outside);
    if (onBorder.x != outside.x) return {onBorder.x, point.y, point.z};
    return {point.x, point.y, onBorder.z};
}

}  // namespace

void GameSimMode::HandleTouch(int touchId, Vector2 screenPoint, TouchPhase phase) {
    // While paused or after the game is over, even the end of a touch is dropped, so whatever was
    // held has to be let go through CancelTouches.
    if (IsGameOver() || IsPaused() || !_Camera || !_GameSettings) return;
    const WaterTouch touch = CastTouch(touchId, screenPoint);
    if (!IsFinite(touch.Point)) return CancelTouches();

    switch (phase) {
        case TouchPhase::Began: return BeginTouch(touch);
        case TouchPhase::Moved: return MoveTouch(touch);
        case TouchPhase::Stationary: return;
        case TouchPhase::Ended:
        case TouchPhase::Canceled: return EndTouch(touch, phase);
    }
}

GameSimMode::WaterTouch GameSimMode::CastTouch(int touchId, Vector2 screenPoint) const {
    const Ray ray = _Camera->ScreenPointToRay(screenPoint);
    const std::optional<RaycastHit> hit = _WorldBoundsCollider->Raycast(ray, MaxRayLength);
    // A ray that misses the collider is carried on to the plane y = 0: from height 20 with a
    // downward slope of -0.8 that is 25 along the ray. The clamp brings the result back to the
    // border. A level ray divides by zero, which can give a point that is not finite, and
    // HandleTouch then cancels all strokes.
    const Vector3 point = hit ? hit->Point : MathXZ::Clamp(_WorldBounds, ray.PointAt(-ray.Origin.y / ray.Direction.y));
    return {touchId, {point.x, 0, point.z}, hit.has_value()};
}

Vector3 GameSimMode::ScreenToWorld(Vector2 screenPoint) const {
    const Ray ray = _Camera->ScreenPointToRay(screenPoint);
    if (const auto hit = _WorldBoundsCollider->Raycast(ray, MaxRayLength)) return hit->Point;
    // Unlike CastTouch, a miss here is reported and answered with the origin.
    PelmorAssert::Code(CompositeFormat("Level not setup properly.  No World Collider found!  Ray: {0}", ToString(ray)));
    return {};
}

void GameSimMode::BeginTouch(const WaterTouch& touch) {
    if (!touch.IsInside) return;
    const float reachSquared = Settings().InteractTouchDistance * Settings().InteractTouchDistance;
    Boat* const boat = FindClosestInteractable(touch.Point, reachSquared, _Boats);
    // A boat that another finger holds, or a touch on land, leaves the cannons their chance.
    if (boat && boat->TouchId() < 0 && !IsOnLand(ToXZ(touch.Point))) {
        boat->handleTouchBegan(ToXZ(touch.Point), touch.Id, _WorldBounds, Settings());
    } else if (Cannon* const cannon = FindClosestInteractable(touch.Point, reachSquared, _Cannons)) {
        cannon->StartAim(touch.Id, touch.Point, Color::Black(), 1);
    }
}

void GameSimMode::MoveTouch(const WaterTouch& touch) {
    if (Boat* const boat = FindMatchingInteractable(touch.Id, _Boats)) {
        // Docks come first: once the path ends at one, the finger adds no more points to it.
        SnapToDocks(*boat, touch.Point);
        if (!boat->DoesPathEndAtDock()) DrawPath(*boat, touch);
        // The coast ends a stroke early, and so does a drag backwards out of a dock.
        _State.IsUserCreatingAPath = boat->TouchId() == touch.Id;
    } else if (Cannon* const cannon = FindMatchingInteractable(touch.Id, _Cannons)) {
        // Leaving the water fires at the last aimed location, not at the point outside.
        if (!touch.IsInside) return FireCannon(*cannon, cannon->AimLocation());
        cannon->Aim(MathXZ::Clamp(_WorldBounds, touch.Point));
    }
}

void GameSimMode::EndTouch(const WaterTouch& touch, TouchPhase phase) {
    if (Boat* const boat = FindMatchingInteractable(touch.Id, _Boats)) {
        _State.IsUserCreatingAPath = false;
        if (phase == TouchPhase::Canceled) return boat->handleTouchCancelled(ToXZ(touch.Point), touch.Id);
        boat->handleTouchEnded(ToXZ(touch.Point), touch.Id);
        // Follows the end of the stroke, so that a boat with a path of its own is recognised and
        // left alone.
        RouteToEdge(*boat, ToXZ(touch.Point));
    } else if (Cannon* const cannon = FindMatchingInteractable(touch.Id, _Cannons)) {
        FireCannon(*cannon, MathXZ::Clamp(_WorldBounds, touch.Point));
    }
}

/// For the moments after which a finger's end may never arrive. What it held would otherwise steal the next stroke.
void GameSimMode::CancelTouches() {
    // Each boat is given its own touch id, so the cancel matches whichever finger holds it.
    for (Boat* boat : _Boats) boat->handleTouchCancelled({}, boat->TouchId());
    for (Cannon* cannon : _Cannons) cannon->CancelAim();
    _State.IsUserCreatingAPath = false;
}

void GameSimMode::SnapToDocks(Boat& boat, Vector3 point) {
    const float reachSquared = Settings().TouchDistanceToDock * Settings().TouchDistanceToDock;
    for (Dock* dock : _Docks) {
        const Vector3 entry = dock->DockEntry();
        // The boat itself must be out of reach, so that a stroke leading away from a dock is not
        // pulled back in. With a reach of 3, a finger 2 from the entry snaps a boat that is 5
        // away, but not one that is 2 away.
        if (DistSqXZ(point, entry) < reachSquared && DistSqXZ(boat.Position(), entry) >= reachSquared &&
            !dock->IsBlocked && DockHandlesBoatCargo(*dock, boat)) {
            boat.HandlePathEndsAtDock(*dock, Settings());
        }
    }
}

void GameSimMode::DrawPath(Boat& boat, const WaterTouch& touch) {
    const Vector2 from = boat.IsPathStarted() ? boat.GetPathEnd() : boat.PlanePosition();
    Vector2 coast;
    // Ends the stroke at the coast. A docked boat, or a path whose end is already on land, is
    // exempt, or it could never be led off.
    if (!boat.IsDocked() && CrossesCoast(from, ToXZ(touch.Point), &coast) && !IsOnLand(from)) {
        return boat.handleTouchEnded(coast, touch.Id);
    }

    // Remembered so that the exit is settled once, when the path first reaches the edge, and not
    // on every further move.
    const bool hadExit = boat.DoesPathEndAtMapEdge();
    boat.handleTouchMoved(ToXZ(touch.Point), touch.Id, _WorldBounds, _WorldBoundsTouchEdge, Settings());
    if (boat.DoesPathEndAtMapEdge() && !hadExit) {
        SettleExit(boat, CrossesCoast(boat.GetPointBeforePathEnd(), boat.GetPathEnd()));
    }
}

/// An empty boat without a path that is let go near the edge finds its own way there.
void GameSimMode::RouteToEdge(Boat& boat, Vector2 release) {
    if (boat.IsFollowingPath() || !boat.IsUnloaded() || boat.IsPivotOutsideScreen() || boat.IsDocked()) return;
    if (MathXZ::Contains(_WorldBoundsTouchEdge, release)) return;

    // The boat may have sailed on from the end of an old path, and must not jump back to it.
    boat.ClearPath();
    boat.AddPathPoint(boat.Position());
    // The route first goes straight ahead and then sideways. A boat at (2, 0, 0) heading along z
    // with a distance of 3 gets (2, 0, 3); a release beyond the side at x = 10 adds (10, 0, 3).
    const Vector3 ahead =
        MathXZ::Clamp(_WorldBoundsTouchEdge, boat.Position() + boat.Forward() * Settings().EdgePointDistance);
    boat.AddPathPoint(ahead);
    boat.AddPathPoint(OntoSideOf(_WorldBoundsTouchEdge, ahead, FromXZ(release)));
    boat.PathToEdge();
    SettleExit(boat, CrossesCoast(boat.PlanePosition(), boat.GetPathEnd()) || IsOnLand(boat.PlanePosition()));
}

void GameSimMode::SettleExit(Boat& boat, bool isOverLand) {
    if (!isOverLand) return _AudioMgr->Play(_GameAssets.GoodPath);
    // An exit over land loses its last point and its mark as an exit, and the rest of the path
    // stays.
    boat.RemoveLastPoint();
    boat.SetDoesPathEndAtMapEdge(false);
}

void GameSimMode::FireCannon(Cannon& cannon, Vector3 target) {
    cannon.Fire(target);
    // The direction is read after Fire, so the ball leaves along the cannon's heading at that
    // moment.
    SpawnCannonball(cannon.Position(), cannon.Object().Forward());
    _AudioMgr->Play(_GameAssets.CannonFire);
}
