#include "game/objects/CannonBall.h"

#include "game/geometry/MathXZ.h"

void CannonBall::Spawn(Vector3 location, Vector3 direction, float speed) {
    SetMaxVelocityTotal(speed);
    Velocity = direction * speed;
    IsVisible = true;
    SetPosition(location);
    Object().SetActive(true);
}

void CannonBall::Reset() {
    SetExploding(false);
    _ExplosionType = PlainExplosion;
    SceneObject::Reset();
}

void CannonBall::Simulate(float deltaTime, const Bounds& worldBounds) {
    constexpr float explosionTime = 0.9f;
    if (_IsExploding) {
        _TimeSinceExplosion += deltaTime;
        if (_TimeSinceExplosion >= explosionTime) IsVisible = false;
        return;
    }
    SetPosition(Position() + Velocity * deltaTime);
    if (!MathXZ::Contains(worldBounds, Position())) Explode(PlainExplosion);
}

void CannonBall::Explode(int explosionType) {
    _ExplosionType = explosionType;
    SetExploding(true);
}

void CannonBall::SetExploding(bool exploding) {
    _IsExploding = exploding;
    _TimeSinceExplosion = 0;
    if (_Ball) _Ball->SetActive(!exploding);
    if (_ExplosionFX) _ExplosionFX->SetActive(exploding);
}
