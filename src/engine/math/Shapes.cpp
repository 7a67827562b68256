#include "engine/math/Shapes.h"

#include <limits>

#include <glm/common.hpp>

std::string ToString(const Ray& ray) { return "Origin: " + ToString(ray.Origin) + ", Dir: " + ToString(ray.Direction); }

Vector3 Bounds::ClosestPoint(Vector3 point) const { return glm::clamp(point, Min(), Max()); }

void Bounds::Encapsulate(Vector3 point) { *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point)); }

std::optional<float> Bounds::Intersect(const Ray& ray) const {
    float enter = -std::numeric_limits<float>::infinity(), leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float offset = Center[axis] - ray.Origin[axis], reach = std::abs(Extents[axis]);
        if (std::abs(ray.Direction[axis]) < 1e-12f) {
            if (std::abs(offset) > reach) return std::nullopt;
            continue;
        }
        const float a = (offset - reach) / ray.Direction[axis], b = (offset + reach) / ray.Direction[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    if (enter < 0 || enter > leave || !IsFinite(ray.PointAt(enter))) return std::nullopt;
    return enter;
}

Rect Rect::Intersection(const Rect& other) const {
    const Vector2 min = glm::max(Min(), other.Min());
    return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
}
