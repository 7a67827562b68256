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

    /// On a pirate.
    void Explode(int explosionType);
    bool IsExploding() const { return _IsExploding; }
    int ExplosionType() const { return _ExplosionType; }

    void Fields(auto& field) {
        SceneObject::Fields(field);
        field("_Ball", _Ball);
        field("_ExplosionFX", _ExplosionFX);
        field("_SinkingFX", _SinkingFX);
        field("_SplashFX", _SplashFX);
    }

private:
    void OnCreate() override { SetExploding(false); }

    /// Shows the ball in flight, or else the one effect given.
    void SetExploding(bool exploding, GameObject* effect = nullptr);

    Ref<GameObject> _Ball;         ///< Shown in flight.
    Ref<GameObject> _ExplosionFX;  ///< Shown after a hit.
    Ref<GameObject> _SinkingFX;    ///< After the hit that sinks a pirate.
    Ref<GameObject> _SplashFX;     ///< After a miss.
    bool _IsExploding = false;
    int _ExplosionType = PlainExplosion;
    float _TimeSinceExplosion = 0;
};
