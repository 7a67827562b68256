/*
 * Moves a boat by one time step, along its drawn path or freely on its velocity. Move frees a
 * cleared dock first, then lets FollowPath use up the step; with no path left it docks, turns or
 * drifts. TurnTo merely sets a target, which HandleTurn approaches over later steps.
 */
#include "game/geometry/MathXZ.h"
#include "game/objects/Boat.h"

void Boat::Move(float deltaTime, const Bounds& worldBounds) {
    if (_IsDockFinishedUnloading && HasClearedDock()) ReleaseDock();
    ShowReady(false);
    ShowWake(true);

    if (IsFollowingPath()) {
        FollowPath(MaxVelocityTotal() * deltaTime);
        _IsPivotOutsideScreen = !MathXZ::Contains(worldBounds, Position());
        return;
    }
    // A boat without a path turns on the spot, and MoveFreely waits until the turn is done.
    if (_IsTurning) TurnAtDoubleRate(deltaTime);
    if (_DoesPathEndAtDock && _Dock) {
        ArriveAtDock();
    } else if (!_IsTurning) {
        MoveFreely(deltaTime, worldBounds);
    }
}

void Boat::FollowPath(float distance) {
    // One step can span several segments: with lengths 3 and 4, a distance of 5 uses up the first
    // and goes 2 into the second.
    while (distance > 0 && IsFollowingPath()) {
        Vector3& here = _PathPoints[_PathStartIndex];
        const Vector3 next = _PathPoints[_PathStartIndex + 1];
        const float length = Distance(next, here);
        if (distance <= length) {
            TurnTo(Normalized(next - here));
            TurnAtDoubleRate(distance / MaxVelocityTotal());
            // The segment's start moves along with the boat, so the path ahead begins at the boat
            // and the next length is what remains.
            here += _TurnOrientation * distance;
            SetPosition({here.x, 0, here.z});
            return;
        }
        SetPosition(next);
        distance -= length;
        ++_PathStartIndex;
        if (!IsFollowingPath()) _IsModifyingPath = false;
    }
}

void Boat::MoveFreely(float deltaTime, const Bounds& worldBounds) {
    const Vector3 position = Position() + Velocity * deltaTime;
    if (worldBounds.Contains(position)) {
        _IsPivotOutsideScreen = false;
    } else if (!_IsPivotOutsideScreen && !MathXZ::Contains(worldBounds, position)) {
        // A loaded boat is turned back without taking the step; an unloaded one may sail out.
        if (!IsUnloaded()) return TurnBackFromEdge(position, worldBounds);
        _IsPivotOutsideScreen = true;
    } else if (!IsUnloaded() && IsStrayingFrom(worldBounds, _Length)) {
        // Nothing removes a loaded boat, so one that a path or the coast has sent astray would hold its place for ever.
        TurnTo(Normalized(Vector3(worldBounds.Center.x - position.x, 0, worldBounds.Center.z - position.z)));
    }
    SetPosition(position);
}

void Boat::TurnBackFromEdge(Vector3 blockedPosition, const Bounds& worldBounds) {
    const bool isBeyondZ = MathXZ::Clamp(worldBounds, blockedPosition).z != blockedPosition.z;
    // Heading (3, 0, 4) past a z edge becomes (3, 0, -4). In a corner z goes first, and a later
    // step mirrors x if still needed.
    TurnTo(Normalized(isBeyondZ ? Vector3(Velocity.x, 0, -Velocity.z) : Vector3(-Velocity.x, Velocity.y, Velocity.z)));
}

void Boat::TurnTo(Vector3 newForward) {
    _IsTurning = true;
    _TurnOrientation = newForward;
}

void Boat::TurnAtDoubleRate(float time) { HandleTurn(HandleTurn(time)); }

float Boat::HandleTurn(float timeAllowed) {
    float angle = AngleTo(_TurnOrientation);
    // Takes the shorter way round: 270 becomes -90, and -200 becomes 160.
    if (std::abs(angle) > 180) angle -= std::copysign(360.0f, angle);
    if (angle == 0) {
        Velocity = _TurnOrientation * MaxVelocityTotal();
        _IsTurning = false;
        return timeAllowed;
    }

    const float step = _TurnSpeed * timeAllowed;
    const bool arrives = std::abs(angle) <= step;
    Velocity = Forward() * MaxVelocityTotal();
    Object().Rotate(Axis::Up, arrives ? angle : std::copysign(step, angle));
    if (arrives) _IsTurning = false;
    // The time comes back undiminished, which is how the nested call in TurnAtDoubleRate gets a
    // second full turn.
    return timeAllowed;
}
