/*
 * Flies a ball in a straight line until Explode reports a hit or it leaves the bounds. Both
 * endings go through SetExploding, which swaps the ball for one effect and starts the clock that
 * later hides the object.
 */
#include "game/objects/CannonBall.h"

#include "game/geometry/MathXZ.h"

// The direction has to be a unit vector for the speed to hold. A ball that has exploded needs
// Reset first, as nothing here ends the explosion.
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
    if (MathXZ::Contains(worldBounds, Position())) return;
    // A miss falls into the sea, so that a blast always means a hit.
    _ExplosionType = PlainExplosion;
    SetExploding(true, _SplashFX.Get());
}

void CannonBall::Explode(int explosionType) {
    _ExplosionType = explosionType;
    // Falls back to the ordinary blast when no sinking effect is set.
    SetExploding(true, (explosionType == SinkingExplosion && _SinkingFX ? _SinkingFX : _ExplosionFX).Get());
}

void CannonBall::SetExploding(bool exploding, GameObject* effect) {
    _IsExploding = exploding;
    _TimeSinceExplosion = 0;
    if (_Ball) _Ball->SetActive(!exploding);
    for (GameObject* shown : {_ExplosionFX.Get(), _SinkingFX.Get(), _SplashFX.Get()}) {
        // With a null effect nothing matches, so all three are hidden.
        if (shown) shown->SetActive(shown == effect);
    }
}
