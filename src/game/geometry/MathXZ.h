#pragma once

#include <algorithm>

#include "engine/math/Shapes.h"

/// Boxes seen from above: heights are ignored, and the border counts as inside. A 2-D point (x, y) stands for the
/// world's (x, z).
namespace MathXZ {

inline bool Contains(Vector3 max, Vector3 min, Vector2 point) {
    return point.x >= min.x && point.x <= max.x && point.y >= min.z && point.y <= max.z;
}

inline bool Contains(Vector3 max, Vector3 min, Vector3 point) { return Contains(max, min, Vector2(point.x, point.z)); }

/// The box is grown by `margin` on every side first; a negative one shrinks it.
template <int N>
bool Contains(const Bounds& bounds, Vector<N> point, float margin = 0) {
    return Contains(bounds.Max() + margin, bounds.Min() - margin, point);
}

/// Keeps the point's height.
inline Vector3 Clamp(const Bounds& bounds, Vector3 point) {
    const Vector3 min = bounds.Min(), max = bounds.Max();
    return {std::min(std::max(point.x, min.x), max.x), point.y, std::min(std::max(point.z, min.z), max.z)};
}

}  // namespace MathXZ
