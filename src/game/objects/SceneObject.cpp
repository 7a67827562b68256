/*
 * Gives the harbour's objects their shared motion, touch ownership and collision queries. In a
 * step, a pending force changes the velocity, the limits cut it down, and the result moves and
 * turns the object. A touch is remembered by its id until that same touch ends or is cancelled.
 * The collision queries go through CollisionRegions and skip empty entries.
 */
#include "game/objects/SceneObject.h"

#include "foundation/helpers/PlaneExtensions.h"
#include "game/geometry/Math3D.h"
#include "game/geometry/MathXZ.h"
#include "game/settings/GameSettings.h"

using Vector3Extension::ToXZ;

void SceneObject::Reset() {
    IsVisible = true;
    Velocity = {};
    RotationAxis = Axis::Up;
    // The limits keep their values but have no effect on a step until one is set again.
    LimitVelocity = false;
    AngularVelocity = 0;
}

void SceneObject::Simulate(float deltaTime, const Bounds&) {
    _LastUpdateTime += deltaTime;
    // The exchanges use the force up, so it acts for one step: a force of 10 over 0.1 seconds adds
    // 1 to the velocity. This has to precede the test for movement, or a force could not start a
    // resting object.
    if (std::exchange(_HasForce, false)) Velocity += std::exchange(_Force, {}) * deltaTime;
    if (!isMoving()) return;

    if (LimitVelocity) ApplyVelocityLimits();
    SetPosition(Position() + Velocity * deltaTime);
    Object().Rotate(RotationAxis, AngularVelocity * deltaTime);
}

// The total goes first and the axes after it, which can only shrink the vector further. Example:
// (30, 0, 40) with a total of 25 becomes (15, 0, 20), and an x limit of 10 then makes it (10, 0,
// 20).
void SceneObject::ApplyVelocityLimits() {
    if (_MaxVelocityMagnitudeTotal != 0 && Magnitude(Velocity) > _MaxVelocityMagnitudeTotal) {
        Velocity = Normalized(Velocity) * _MaxVelocityMagnitudeTotal;
    }
    for (int axis = 0; axis < 3; ++axis) {
        const float limit = _MaxVelocityMagnitude[axis];
        if (limit != 0 && limit < std::abs(Velocity[axis])) Velocity[axis] = std::copysign(limit, Velocity[axis]);
    }
}

void SceneObject::SetLimit(float& limit, float value) {
    limit = value;
    LimitVelocity = true;
}

void SceneObject::SetForce(Vector3 force) {
    // Replaces a force that is still waiting; two calls before a step don't add up.
    _Force = force;
    _HasForce = true;
}

bool SceneObject::isMoving() const { return !ApproximatelyEqual(Velocity, Vector3()) || AngularVelocity != 0; }

// The offset from the nearest point of the box points outwards, so a negative product means
// approaching. At 20 units beyond the x edge, a velocity of -5 along x gives -100 and isn't
// straying; a resting object gives 0 and is.
bool SceneObject::IsStrayingFrom(const Bounds& bounds, float margin) const {
    const Vector3 position = Position();
    return !MathXZ::Contains(bounds, position, margin) &&
           Dot(Velocity, position - MathXZ::Clamp(bounds, position)) >= 0;
}

float SceneObject::AngleTo(Vector3 direction) const {
    const Vector3 heading = Forward();
    // The difference isn't wrapped: headings of 170 and -170 degrees give 340, not -20.
    return (std::atan2(heading.z, heading.x) - std::atan2(direction.z, direction.x)) * RadiansToDegrees;
}

void SceneObject::handleTouchBegan(Vector2, int touchId, const Bounds&, const GameSettings&) { _TouchId = touchId; }

void SceneObject::handleTouchMoved(Vector2, int, const Bounds&, const Bounds&, const GameSettings&) {}

void SceneObject::handleTouchEnded(Vector2, int touchId) { ReleaseTouch(touchId); }

void SceneObject::handleTouchCancelled(Vector2, int touchId) { ReleaseTouch(touchId); }

void SceneObject::ReleaseTouch(int touchId) {
    // Another finger's end leaves the holder's touch alone.
    if (touchId == _TouchId) _TouchId = NoTouch;
}

bool SceneObject::IsTouchedAt(Vector2 touchPoint, const GameSettings& settings) const {
    // The setting stands for a squared distance here, which makes this reach much shorter than the simulation's.
    return SqrMagnitude(touchPoint - PlanePosition()) < settings.InteractTouchDistance;
}

bool SceneObject::doesLineSegmentIntersect(Vector2 start, Vector2 end, Vector2* point, Vector2* normal) const {
    float nearest = Region2D::MaxCrossingDistance;
    for (const Region2D* region : CollisionRegions) {
        Vector2 crossing, crossingNormal;
        if (!region || !region->doesLineSegmentIntersect(start, end, &crossing, &crossingNormal)) continue;
        // Of crossings at 7 and 3 units the one at 3 wins, and on a tie the earlier region keeps
        // its place. Without a crossing the outputs stay untouched.
        if (Distance(start, crossing) >= nearest) continue;
        nearest = Distance(start, crossing);
        if (point) *point = crossing;
        if (normal) *normal = crossingNormal;
    }
    return nearest < Region2D::MaxCrossingDistance;
}

bool SceneObject::DoesLineSegmentIntersect(Vector3 start, Vector3 end, Vector3* point, Vector3* normal) const {
    return Math3D::CrossOnPlane(point, normal, [&](Vector2* planePoint, Vector2* planeNormal) {
        // Height is dropped from both ends, so the test is made on the water's plane.
        return doesLineSegmentIntersect(ToXZ(start), ToXZ(end), planePoint, planeNormal);
    });
}

bool SceneObject::doesSpriteOverlapWith(const SceneObject* other) const {
    if (!other) return false;
    for (const Region2D* mine : CollisionRegions) {
        for (const Region2D* theirs : other->CollisionRegions) {
            if (mine && theirs && mine->doesRegionOverlapWith(*theirs)) return true;
        }
    }
    return false;
}

bool SceneObject::isPointInsideCollisionRegions(Vector2 point) const {
    return std::ranges::any_of(CollisionRegions,
                               [point](const Region2D* region) { return region && region->isPointInside(point); });
}
