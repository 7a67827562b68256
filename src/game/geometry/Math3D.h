#pragma once

#include "engine/math/Math.h"

/// Segments and triangles on the water's plane.
namespace Math3D {

/// The ends count, and parallel segments never cross. `normal` receives the second segment's unit normal on the side
/// from which the first arrives. The outputs are written only on a crossing.
bool doLineSegementsCross(Vector2 firstStart, Vector2 firstEnd, Vector2 secondStart, Vector2 secondEnd,
                          Vector2* point = nullptr, Vector2* normal = nullptr);
/// The same for points of the world, seen from above. The outputs have height 0.
bool DoLineSegementsCross(Vector3 firstStart, Vector3 firstEnd, Vector3 secondStart, Vector3 secondEnd,
                          Vector3* point = nullptr, Vector3* normal = nullptr);

/// The edges count as inside.
bool isPointInsideTriangle(Vector2 point, Vector2 a, Vector2 b, Vector2 c);

/// Runs a 2-D crossing test, `bool test(Vector2* point, Vector2* normal)`, on behalf of a caller who wants 3-D outputs.
bool CrossOnPlane(Vector3* point, Vector3* normal, const auto& test) {
    Vector2 planePoint, planeNormal;
    if (!test(point ? &planePoint : nullptr, normal ? &planeNormal : nullptr)) return false;
    if (point) *point = {planePoint.x, 0, planePoint.y};
    if (normal) *normal = {planeNormal.x, 0, planeNormal.y};
    return true;
}

}  // namespace Math3D
