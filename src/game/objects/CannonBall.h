#pragma once

#include "game/objects/SceneObject.h"

/// A shot that flies straight until it meets a pirate or leaves the harbour, and explodes there.
class CannonBall : public SceneObject {
public:
    static constexpr int PlainExplosion = 0;
    static constexpr int SinkingExplosion = 1;

    void Spawn(Vector3 location, Vector3 direction, float speed);
    void Reset() override;
    void Simulate(float deltaTime, const Bounds& worldBounds) override;

    void Explode(int explosionType);
    bool IsExploding() const { return _IsExploding; }
    int ExplosionType() const { return _ExplosionType; }

    void Fields(auto& field) {
        SceneObject::Fields(field);
        field("_Ball", _Ball);
        field("_ExplosionFX", _ExplosionFX);
    }

private:
    void OnCreate() override { SetExploding(false); }

    void SetExploding(bool exploding);

    Ref<GameObject> _Ball;         ///< Shown in flight.
    Ref<GameObject> _ExplosionFX;  ///< Shown after it.
    bool _IsExploding = false;
    int _ExplosionType = PlainExplosion;
    float _TimeSinceExplosion = 0;
};
