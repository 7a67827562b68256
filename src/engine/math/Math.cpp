#include "engine/math/Math.h"

#include <fmt/core.h>
#include <glm/gtc/quaternion.hpp>

namespace {

float WrapDegrees(float radians) {
    const float degrees = radians * RadiansToDegrees;
    // A hair below zero is rounding, not nearly a full turn.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3() ? Quaternion() : glm::angleAxis(degrees * DegreesToRadians, unit);
}

Quaternion FromEulerAngles(Vector3 degrees) {
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vector3 ToEulerAngles(Quaternion rotation) {
    const Vector3 right = rotation * Axis::Right, up = rotation * Axis::Up, forward = rotation * Axis::Forward;
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = WrapDegrees(std::atan2(-forward.y, level));
    if (level < 1e-4f) return {pitch, WrapDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)), WrapDegrees(std::atan2(right.y, up.y))};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    const Vector3 side = Cross(Normalized(up), z);
    if (Magnitude(side) < 1e-4f) return FromToRotation(Axis::Forward, z);
    const Vector3 x = Normalized(side);
    return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = Normalized(from), b = Normalized(to);
    const Vector3 axis = Cross(a, b);
    const float sine = Magnitude(axis), cosine = Dot(a, b);
    if (sine > 1e-6f) return glm::angleAxis(std::atan2(sine, cosine), axis / sine);
    if (cosine >= 0) return {};
    const Vector3 other = std::abs(a.y) < 0.99f ? Axis::Up : Axis::Right;
    return AngleAxis(180, other - a * Dot(a, other));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

std::string ToString(Vector2 v) { return fmt::format("({:.1f}, {:.1f})", v.x, v.y); }

std::string ToString(Vector3 v) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z); }
