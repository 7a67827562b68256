#pragma once

#include "engine/render/ParticleSystem.h"
#include "game/objects/SceneObject.h"

class RandomStream;

/// A whirlwind that drifts about the harbour. It grows, spins boats off their routes for a while, and shrinks away.
/// What grows is the object of the particle system among its children, or its own when it has none.
class Cyclone : public SceneObject {
public:
    /// Its course is drawn from `random`.
    void Spawn(Vector3 location, float speed, float rotationalSpeed, RandomStream& random);
    void Simulate(float deltaTime, const Bounds& worldBounds) override;

    float Radius() const { return Object().LocalScale().x; }
    /// Full grown, and not yet shrinking.
    bool isDeadly() const { return _IsDeadly; }
    float WarningRadius() const { return _WarningRadius; }
    void SetWarningRadius(float radius) { _WarningRadius = radius; }

    void Fields(auto& field) {
        SceneObject::Fields(field);
        field("_MaxSize", _MaxSize);
        field("_TimeToMaxSize", _TimeToMaxSize);
        field("_ShinkTime", _ShinkTime);
        field("_Lifepsan", _Lifepsan);
    }

private:
    void OnCreate() override;

    void Drift(float deltaTime, const Bounds& worldBounds);
    void Grow();

    float _MaxSize = 2;
    float _TimeToMaxSize = 2;
    float _ShinkTime = 1;
    float _Lifepsan = 30;  ///< The age at which it starts to shrink.
    Ref<ParticleSystem> _ParticleSystem;
    bool _IsDeadly = false;
    float _WarningRadius = 100;
    float _TimeSinceSpawn = 0;
    Ref<GameObject> _Xform;
};
