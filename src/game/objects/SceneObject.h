#pragma once

#include <vector>

#include "engine/math/Shapes.h"
#include "engine/scene/GameObject.h"
#include "game/geometry/Region2D.h"

struct GameSettings;

/// Base of everything on the harbour's water and shore. It faces along its right axis, and it never updates itself: the
/// simulation steps it and hands it its touches.
class SceneObject : public Component {
public:
    static constexpr int NoTouch = -1;

    /// Back to the state of a fresh object in its pool.
    virtual void Reset();
    virtual void Simulate(float deltaTime, const Bounds& worldBounds);

    virtual void handleTouchBegan(Vector2 touchPoint, int touchId, const Bounds& worldBounds,
                                  const GameSettings& settings);
    virtual void handleTouchMoved(Vector2 touchPoint, int touchId, const Bounds& worldBounds,
                                  const Bounds& touchEdgeBounds, const GameSettings& settings);
    virtual void handleTouchEnded(Vector2 touchPoint, int touchId);
    virtual void handleTouchCancelled(Vector2 touchPoint, int touchId);
    /// The touch that holds the object, or NoTouch.
    int TouchId() const { return _TouchId; }

    Vector3 Position() const { return Object().Position(); }
    void SetPosition(Vector3 position) { Object().SetPosition(position); }
    Vector2 PlanePosition() const { return {Position().x, Position().z}; }
    /// Its heading, which is its object's right axis.
    Vector3 Forward() const { return Object().Right(); }

    bool isMoving() const;
    /// Whether it lies more than `margin` outside the box, on a course that doesn't bring it nearer.
    bool IsStrayingFrom(const Bounds& bounds, float margin) const;
    /// An acceleration for the next step only.
    void SetForce(Vector3 force);

    /// A limit of 0 is none. Setting one switches LimitVelocity on.
    float MaxVelocityTotal() const { return _MaxVelocityMagnitudeTotal; }
    float MaxVelocityX() const { return _MaxVelocityMagnitude.x; }
    float MaxVelocityY() const { return _MaxVelocityMagnitude.y; }
    float MaxVelocityZ() const { return _MaxVelocityMagnitude.z; }
    void SetMaxVelocityTotal(float limit) { SetLimit(_MaxVelocityMagnitudeTotal, limit); }
    void SetMaxVelocityX(float limit) { SetLimit(_MaxVelocityMagnitude.x, limit); }
    void SetMaxVelocityY(float limit) { SetLimit(_MaxVelocityMagnitude.y, limit); }
    void SetMaxVelocityZ(float limit) { SetLimit(_MaxVelocityMagnitude.z, limit); }

    bool hasCollisionRegions() const { return !CollisionRegions.empty(); }
    /// The outputs describe the crossing nearest to `start`, over all regions.
    bool doesLineSegmentIntersect(Vector2 start, Vector2 end, Vector2* point = nullptr,
                                  Vector2* normal = nullptr) const;
    bool DoesLineSegmentIntersect(Vector3 start, Vector3 end, Vector3* point = nullptr,
                                  Vector3* normal = nullptr) const;
    /// Whether the two outlines cross.
    bool doesSpriteOverlapWith(const SceneObject* other) const;
    bool isPointInsideCollisionRegions(Vector2 point) const;

    void Fields(auto& field) { field("CollisionRegions", CollisionRegions); }

    bool IsVisible = true;  ///< An object that has finished clears it, and is despawned in the next step.
    Vector3 Velocity;
    Vector3 RotationAxis = Axis::Up;
    float AngularVelocity = 0;  ///< Degrees a second.
    bool LimitVelocity = false;
    std::vector<Ref<Region2D>> CollisionRegions;

protected:
    /// The present heading less that of `direction`, in degrees from -360 to 360: the turn that leads to it.
    float AngleTo(Vector3 direction) const;
    /// The reach of objects that take touches by themselves.
    bool IsTouchedAt(Vector2 touchPoint, const GameSettings& settings) const;

    int _TouchId = NoTouch;

private:
    void SetLimit(float& limit, float value);
    void ApplyVelocityLimits();
    void ReleaseTouch(int touchId);

    bool _HasForce = false;
    Vector3 _Force;
    float _MaxVelocityMagnitudeTotal = 0;
    Vector3 _MaxVelocityMagnitude;
    float _LastUpdateTime = 0;
};
