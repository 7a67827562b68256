#pragma once

#include <limits>
#include <optional>

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

struct RaycastHit {
    Vector3 Point;
    float Distance = 0;
};

/// A box in its object's space that rays can be cast against.
class BoxCollider : public Component {
public:
    /// The smallest axis-aligned box of the world that holds it.
    Bounds WorldBounds() const;
    /// None for a ray that misses or starts inside.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity()) const;

    void Fields(auto& field) {
        field("Center", Center);
        field("Size", Size);
    }

    Vector3 Center;
    Vector3 Size{1};
};
