/*
 * Runs a whirlwind from spawn to disappearance. Spawn picks a course and a size of zero; Simulate
 * then ages it, spins it, moves it through Drift and lets Grow derive size and deadliness from its
 * age.
 */
#include "game/objects/Cyclone.h"

#include "foundation/helpers/RandomStream.h"
#include "game/geometry/MathXZ.h"

void Cyclone::OnCreate() {
    _ParticleSystem = Object().GetComponentInChildren<ParticleSystem>();
    // Falls back to its own object, so Spawn and Grow can use _Xform unchecked.
    _Xform = _ParticleSystem ? &_ParticleSystem->Object() : &Object();
}

void Cyclone::Spawn(Vector3 location, float speed, float rotationalSpeed, RandomStream& random) {
    constexpr float height = 0.3f;
    SetPosition({location.x, height, location.z});
    _IsDeadly = false;
    _TimeSinceSpawn = 0;
    IsVisible = true;
    _Xform->SetLocalScale({});

    // Both parts are at least 0.1, so the course starts towards positive x and z and never runs
    // along an axis.
    const float x = random.Range(0.1f, 1.0f);
    const float z = random.Range(0.1f, 1.0f);
    const Vector3 course = Normalized(Vector3(x, 0, z));
    Object().SetRotation(LookRotation(course));
    SetMaxVelocityTotal(speed);
    Velocity = course * speed;
    AngularVelocity = rotationalSpeed;
    Object().SetActive(true);
}

void Cyclone::Simulate(float deltaTime, const Bounds& worldBounds) {
    _TimeSinceSpawn += deltaTime;
    Object().Rotate(Axis::Up, AngularVelocity * deltaTime);
    Drift(deltaTime, worldBounds);
    Grow();
}

void Cyclone::Drift(float deltaTime, const Bounds& worldBounds) {
    const Vector3 position = Position() + Velocity * deltaTime;
    const Vector3 inside = MathXZ::Clamp(worldBounds, position);
    if (inside == position) return SetPosition(position);

    // Flips each axis that was clamped: (3, 0, 4) past an x edge becomes (-3, 0, 4). The cyclone
    // keeps its place for this step.
    const Vector3 mirror(inside.x == position.x ? 1 : -1, 0, inside.z == position.z ? 1 : -1);
    Velocity = Normalized(Velocity * mirror) * MaxVelocityTotal();
}

void Cyclone::Grow() {
    const bool isGrowing = _TimeSinceSpawn < _TimeToMaxSize;
    _IsDeadly = !isGrowing && _TimeSinceSpawn < _Lifepsan;
    if (_IsDeadly) return;

    const float fraction =
        isGrowing ? _TimeSinceSpawn / _TimeToMaxSize : 1 - (_TimeSinceSpawn - _Lifepsan) / _ShinkTime;
    const float size = _MaxSize * fraction;
    IsVisible = isGrowing || size > 0;
    _Xform->SetLocalScale(Vector3(IsVisible ? size : 0));
}
