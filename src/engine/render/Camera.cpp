/*
 * Converts between the world, the viewport and the screen for an orthographic view, with HalfSize
 * as the common scale that keeps rays, screen points and the projection in agreement.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/device/Device.h"
#include "engine/scene/GameObject.h"

Camera* Camera::Main() { return Active().empty() ? nullptr : Active().front(); }

Ray Camera::ViewportPointToRay(Vector2 point) const {
    // Maps 0 to 1 onto -1 to 1: (0.5, 0.5) lands on the view's axis, (1, 1) on its top right
    // corner.
    const Vector3 onNearPlane{(point * 2.0f - 1.0f) * HalfSize(), NearPlane};
    return {Object().Position() + Object().Rotation() * onNearPlane, Object().Forward()};
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    return ViewportPointToRay(point / Device::Current().Screen.Size());
}

Vector2 Camera::WorldToScreenPoint(Vector3 point) const {
    // The conjugate undoes a unit rotation. Depth is dropped, as it doesn't shift a point in an
    // orthographic view.
    const Vector2 inView = glm::conjugate(Object().Rotation()) * (point - Object().Position());
    return (inView / HalfSize() + 1.0f) * 0.5f * Device::Current().Screen.Size();
}

Vector2 Camera::HalfSize() const {
    const Vector2 screen = Device::Current().Screen.Size();
    return {HalfHeight * screen.x / screen.y, HalfHeight};
}

glm::mat4 Camera::ViewProjection() const {
    const Vector2 half = HalfSize();
    // Points are moved first, then rotated.
    const glm::mat4 view = glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NearPlane, FarPlane) * view;
}
