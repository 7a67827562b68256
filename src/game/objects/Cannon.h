#pragma once

#include "engine/render/LineRenderer.h"
#include "game/objects/SceneObject.h"

/// A gun on the shore. While a finger aims it, it turns its object's forward axis to that finger; the simulation fires
/// the ball.
class Cannon : public SceneObject {
public:
    static constexpr float AimHeight = 2;

    void Reset() override;
    void Simulate(float deltaTime, const Bounds& worldBounds) override;

    void StartAim(int touchId, Vector3 touch, Color color, float lineWidth);
    void Aim(Vector3 touch);
    void Fire(Vector3 touch);
    /// Lets go of the finger without a shot.
    void CancelAim();

    bool IsAiming() const { return _IsAiming; }
    Vector3 AimLocation() const { return _LastTouchPoint; }
    Vector3 AimDirection() const { return _AimDirection; }

    void handleTouchBegan(Vector2 touchPoint, int touchId, const Bounds& worldBounds,
                          const GameSettings& settings) override;
    void handleTouchMoved(Vector2 touchPoint, int touchId, const Bounds& worldBounds, const Bounds& touchEdgeBounds,
                          const GameSettings& settings) override;
    void handleTouchEnded(Vector2 touchPoint, int touchId) override;
    void handleTouchCancelled(Vector2 touchPoint, int touchId) override { handleTouchEnded(touchPoint, touchId); }

    void Fields(auto& field) {
        SceneObject::Fields(field);
        field("_AimRenderer", _AimRenderer);
    }

private:
    void OnCreate() override { HideAimLine(); }

    void AimAt(float x, float z) { _LastTouchPoint = {x, AimHeight, z}; }
    void DrawAimLine();
    void HideAimLine();

    Ref<LineRenderer> _AimRenderer;  ///< It is the component that is switched on and off, not its object.
    bool _IsAiming = false;
    Vector3 _LastTouchPoint;
    Vector3 _AimDirection;
};
