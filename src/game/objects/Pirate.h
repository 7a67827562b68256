#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/RunLocal.h"
#include "engine/render/Animation.h"
#include "game/objects/SceneObject.h"

/// A pirate ship: it chases loaded boats, holds one of them to plunder it, and sinks at the second cannonball. An
/// Animation among its children has the clips "Ship_Pirate_sinking_01_anim" and "Ship_Pirate_reset_01".
class Pirate : public SceneObject {
public:
    static constexpr float TurningAngleThreshold = 50;

    static inline RunLocal<Asset<AudioClip>> FinalHitSFX, AttackSFX, HitSFX, SinkSFX;

    void Initialize(float speed, float turningSpeed, float warningRadius);
    void Spawn(Vector3 location, Vector3 velocity);
    void Reset() override;
    void ResetWithoutAnim();
    void Simulate(float deltaTime, const Bounds& worldBounds) override;

    float Length() const { return _Length; }
    float CenterOffset() const { return _OffsetFromCenter; }
    bool IsSpawning() const { return _IsSpawning; }
    void SetIsSpawning(bool spawning) { _IsSpawning = spawning; }
    bool IsPivotOutsideScreen() const { return _IsPivotOutsideScreen; }

    /// With `onlyTurn` it stands still for as long as it turns.
    void TurnTo(Vector3 direction, bool onlyTurn = false);
    /// One step of the turn; answers the time that is left for moving.
    float HandleTurn(float timeAllowed);
    bool IsTurning() const { return _IsTurning; }
    float TurningSpeed() const { return _TurningSpeed; }

    bool IsAttacking() const { return _IsAttacking; }
    void SetIsAttacking(bool attacking);
    /// A pirate attacks only once.
    bool IsAttackDone() const { return _IsAttackDone; }
    void SetIsAttackDone(bool done) { _IsAttackDone = done; }
    void SetAttackLocation(Vector3 /*location*/, Vector3 /*xAxis*/, Vector3 /*yAxis*/, Vector3 /*zAxis*/) {}

    void HandleHit();
    void StartSinking();
    bool IsSinking() const { return _IsSinking; }
    bool IsSinkingDone() const { return _IsSinkingDone; }

    float WarningRadius() const { return _WarningRadius; }
    bool IsWarning() const { return _IsWarning; }
    void SetIsWarning(bool warning);

    void Fields(auto& field) {
        SceneObject::Fields(field);
        field("Renderer", Renderer);
        field("_Length", _Length);
    }

    Ref<MeshRenderer> Renderer;  ///< The hull.

private:
    void OnCreate() override;

    void RepeatAttackSound(float deltaTime);
    void Sink(float deltaTime);
    void Sail(float deltaTime, const Bounds& worldBounds);

    float _Length = 0;
    float _OffsetFromCenter = 0;
    Ref<Animation> _Animation;

    bool _IsSpawning = true;
    float _TimeSinceSpawn = 0;
    bool _IsPivotOutsideScreen = true;

    float _TurningSpeed = 120;  ///< Degrees a second.
    bool _IsTurning = false;
    bool _IsOnlyTurning = true;
    Vector3 _TurnOrientation;

    bool _IsAttacking = false;
    bool _IsAttackDone = false;
    float _TimeSinceLastAttackSound = 0;

    int _HitCount = 0;
    bool _IsSinking = false;
    bool _IsSinkingDone = false;
    float _TimeSinceSinkingStart = 0;

    float _WarningRadius = 16.9f;
    bool _IsWarning = false;
    float _TimeSinceLastWarning = 0;
};
