#pragma once

#include "engine/math/Math.h"
#include "engine/math/Shapes.h"

// Points and boxes on the ground plane, where the 2-D point (x, y) stands for the world's (x, any height, y).

namespace Vector2Extension {

inline float DistSq(Vector2 a, Vector2 b) { return SqrMagnitude(a - b); }
inline Vector3 FromXZ(Vector2 point, float y = 0) { return {point.x, y, point.y}; }

/// The edges are outside.
inline bool InsideMinMax(Vector2 point, float xMin, float yMin, float xMax, float yMax) {
    return xMin < point.x && point.x < xMax && yMin < point.y && point.y < yMax;
}

/// Both test the upper bounds only.
inline bool Inside(Vector2 point, float xSize, float ySize) { return point.x < xSize && point.y < ySize; }
inline bool Inside(Vector2 point, float xCenter, float yCenter, float xSize, float ySize) {
    return Inside(point - Vector2(xCenter, yCenter) + Vector2(xSize, ySize) * 0.5f, xSize, ySize);
}

}  // namespace Vector2Extension

namespace Vector3Extension {

inline Vector2 ToXZ(Vector3 point) { return {point.x, point.z}; }
inline float DistSq(Vector3 a, Vector3 b) { return SqrMagnitude(a - b); }
inline float Dist(Vector3 a, Vector3 b) { return Distance(a, b); }
inline float DistSqXZ(Vector3 a, Vector3 b) { return SqrMagnitude(ToXZ(a - b)); }
inline float DistXZ(Vector3 a, Vector3 b) { return Magnitude(ToXZ(a - b)); }

}  // namespace Vector3Extension

namespace RectExtension {

inline Bounds ToBoundsXZ(const Rect& rect, float centerY, float height) {
    return Bounds::FromSize(Vector2Extension::FromXZ(rect.Center(), centerY),
                            Vector2Extension::FromXZ(rect.Size, height));
}

}  // namespace RectExtension

namespace BoundsExtension {

inline Vector2 SizeXZ(const Bounds& bounds) { return Vector3Extension::ToXZ(bounds.Size()); }
inline Rect ToRectXZ(const Bounds& bounds) { return {Vector3Extension::ToXZ(bounds.Min()), SizeXZ(bounds)}; }
/// The squared length of the diagonal, in spite of its name.
inline float SqrAreaXZ(const Bounds& bounds) { return SqrMagnitude(SizeXZ(bounds)); }

}  // namespace BoundsExtension
