/*
 * Computes a box's bounds in the world and casts rays against it from its object's position,
 * rotation and scale.
 */
#include "engine/scene/BoxCollider.h"

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>

#include "engine/scene/GameObject.h"

Bounds BoxCollider::WorldBounds() const {
    const GameObject& object = Object();
    const Vector3 half = Size * object.Scale() * 0.5f;
    // Sums the reach of the three half edges along each world axis. A cube of size 2 turned by 45
    // degrees about its up axis reaches about 0.71 + 0.71 = 1.41 sideways.
    return {object.TransformPoint(Center),
            glm::abs(object.Right() * half.x) + glm::abs(object.Up() * half.y) + glm::abs(object.Forward() * half.z)};
}

std::optional<RaycastHit> BoxCollider::Raycast(const Ray& ray, float maxDistance) const {
    const GameObject& object = Object();
    const Ray unit{ray.Origin, Normalized(ray.Direction)};
    // The conjugate undoes a unit rotation. Scale is left to the box's size, so distances along
    // the ray stay in world units.
    const Quaternion toBox = glm::conjugate(object.Rotation());
    const Ray inBox{toBox * (unit.Origin - object.TransformPoint(Center)), toBox * unit.Direction};
    const std::optional<float> distance = Bounds::FromSize({}, Size * object.Scale()).Intersect(inBox);
    if (!distance || *distance > maxDistance) return std::nullopt;
    return RaycastHit{unit.PointAt(*distance), *distance};
}
