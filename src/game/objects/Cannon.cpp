/*
 * Aims a cannon at a finger. Touch handlers and the StartAim, Aim and Fire calls both record the
 * target through AimAt, and Simulate turns the gun and redraws the line from it while _IsAiming
 * holds. Releasing keeps the target, so AimLocation can still be read after Fire.
 */
#include "game/objects/Cannon.h"

#include "engine/core/Console.h"

void Cannon::Reset() {
    CancelAim();
    _LastTouchPoint = {};
    SceneObject::Reset();
}

void Cannon::Simulate(float, const Bounds&) {
    if (!_IsAiming) return;
    const Vector3 toTarget = _LastTouchPoint - Position();
    // Updated here alone, so AimDirection is as old as the last simulated step.
    _AimDirection = Normalized(toTarget);
    // Taking x before z measures the angle from the z axis: a target straight along z gives 0
    // degrees, one along x gives 90.
    Object().SetRotation(AngleAxis(std::atan2(toTarget.x, toTarget.z) * RadiansToDegrees, Axis::Up));
    DrawAimLine();
    Console::Info("SIM AIM");
}

void Cannon::StartAim(int touchId, Vector3 touch, Color color, float lineWidth) {
    _IsAiming = true;
    _TouchId = touchId;
    AimAt(touch.x, touch.z);
    if (_AimRenderer) {
        _AimRenderer->StartColor = _AimRenderer->EndColor = color;
        _AimRenderer->Width = lineWidth;
        _AimRenderer->SetEnabled(true);
    }
    DrawAimLine();
    Console::Info("START AIM");
}

void Cannon::Aim(Vector3 touch) {
    if (!_IsAiming) return;
    AimAt(touch.x, touch.z);
    Console::Info("AIM");
}

void Cannon::Fire(Vector3 touch) {
    // Records the final touch before aiming ends.
    AimAt(touch.x, touch.z);
    CancelAim();
}

void Cannon::CancelAim() {
    _TouchId = NoTouch;
    _IsAiming = false;
    HideAimLine();
}

void Cannon::DrawAimLine() {
    if (_AimRenderer) _AimRenderer->Positions = {{Position().x, AimHeight, Position().z}, _LastTouchPoint};
}

void Cannon::HideAimLine() {
    if (!_AimRenderer) return;
    _AimRenderer->SetEnabled(false);
    _AimRenderer->Positions.clear();
}

void Cannon::handleTouchBegan(Vector2 touchPoint, int touchId, const Bounds&, const GameSettings& settings) {
    if (!IsTouchedAt(touchPoint, settings)) return;
    _IsAiming = true;
    _TouchId = touchId;
    AimAt(touchPoint.x, touchPoint.y);
}

void Cannon::handleTouchMoved(Vector2 touchPoint, int, const Bounds&, const Bounds&, const GameSettings&) {
    if (_IsAiming) AimAt(touchPoint.x, touchPoint.y);
}

void Cannon::handleTouchEnded(Vector2 touchPoint, int touchId) {
    // The exchange makes a repeated end of touch leave the target alone.
    if (std::exchange(_IsAiming, false)) AimAt(touchPoint.x, touchPoint.y);
    SceneObject::handleTouchEnded(touchPoint, touchId);
}
