/*
 * Tests segments and triangles by comparing signed areas, which takes neither angles nor slopes.
 * The 3-D form drops the heights, runs the 2-D test and lifts its results back onto the plane. A
 * zero area, from parallel, zero-length or collapsed input, is turned away before it would become
 * a divisor.
 */
#include "game/geometry/Math3D.h"

#include "foundation/helpers/PlaneExtensions.h"

using Vector3Extension::ToXZ;

namespace {

float PerpDot(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
bool IsFraction(float value) { return value >= 0 && value <= 1; }

}  // namespace

namespace Math3D {

bool doLineSegementsCross(Vector2 firstStart, Vector2 firstEnd, Vector2 secondStart, Vector2 secondEnd, Vector2* point,
                          Vector2* normal) {
    const Vector2 first = firstEnd - firstStart;
    const Vector2 second = secondEnd - secondStart;
    const float denominator = PerpDot(second, first);
    if (denominator == 0) return false;

    const Vector2 between = secondStart - firstStart;
    // Each is a fraction of its segment: (0, 0) to (4, 0) against (2, -1) to (2, 3) has
    // denominator -16, which gives 0.5 and 0.25 and a crossing at (2, 0).
    const float alongFirst = PerpDot(second, between) / denominator;
    const float alongSecond = PerpDot(first, between) / denominator;
    if (!IsFraction(alongFirst) || !IsFraction(alongSecond)) return false;

    if (point) *point = firstStart + first * alongFirst;
    if (normal) {
        // Taken from the second segment alone, so that it is sound however short or slanting the first is.
        const Vector2 right = Normalized(Vector2(second.y, -second.x));
        *normal = denominator > 0 ? right : -right;
    }
    return true;
}

bool DoLineSegementsCross(Vector3 firstStart, Vector3 firstEnd, Vector3 secondStart, Vector3 secondEnd, Vector3* point,
                          Vector3* normal) {
    return CrossOnPlane(point, normal, [&](Vector2* planePoint, Vector2* planeNormal) {
        return doLineSegementsCross(ToXZ(firstStart), ToXZ(firstEnd), ToXZ(secondStart), ToXZ(secondEnd), planePoint,
                                    planeNormal);
    });
}

bool isPointInsideTriangle(Vector2 point, Vector2 a, Vector2 b, Vector2 c) {
    const float denominator = PerpDot(b - a, c - a);
    if (denominator == 0) return false;
    const float s = PerpDot(point - a, b - a) / denominator;
    const float t = PerpDot(point - a, c - a) / denominator;
    // Here t is the weight of b and s is minus the weight of c, so the sign tests hold for either
    // winding.
    return s <= 0 && t >= 0 && t - s <= 1;
}

}  // namespace Math3D
