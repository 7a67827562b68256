#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// The world is left-handed: X is right, Y is up and Z is forward, and a positive turn about Y takes Z to X. Angles are
// in degrees. Vectors start as zero and rotations as none; their == is exact.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;

constexpr float DegreesToRadians = std::numbers::pi_v<float> / 180;
constexpr float RadiansToDegrees = 180 / std::numbers::pi_v<float>;

namespace Axis {
constexpr Vector3 Right{1, 0, 0};
constexpr Vector3 Up{0, 1, 0};
constexpr Vector3 Forward{0, 0, 1};
}  // namespace Axis

template <int N>
using Vector = glm::vec<N, float>;

template <int N>
float Dot(Vector<N> a, Vector<N> b) {
    return glm::dot(a, b);
}

template <int N>
float SqrMagnitude(Vector<N> v) {
    return glm::dot(v, v);
}

template <int N>
float Magnitude(Vector<N> v) {
    return std::sqrt(SqrMagnitude(v));
}

template <int N>
float Distance(Vector<N> a, Vector<N> b) {
    return Magnitude(a - b);
}

/// The zero vector for a length of 1e-5 or less.
template <int N>
Vector<N> Normalized(Vector<N> v) {
    const float length = Magnitude(v);
    return length > 1e-5f ? v / length : Vector<N>(0);
}

/// The game's vector equality: the difference has a squared length below 1e-10.
template <int N>
bool ApproximatelyEqual(Vector<N> a, Vector<N> b) {
    return SqrMagnitude(a - b) < 1e-10f;
}

template <int N>
bool IsFinite(Vector<N> v) {
    for (int i = 0; i < N; ++i) {
        if (!std::isfinite(v[i])) return false;
    }
    return true;
}

/// The unsigned angle, 0 to 180; 0 when either vector is next to nothing.
template <int N>
float Angle(Vector<N> a, Vector<N> b) {
    const float lengths = std::sqrt(SqrMagnitude(a) * SqrMagnitude(b));
    return lengths < 1e-15f ? 0 : std::acos(std::clamp(Dot(a, b) / lengths, -1.0f, 1.0f)) * RadiansToDegrees;
}

inline Vector3 Cross(Vector3 a, Vector3 b) { return glm::cross(a, b); }
inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Drops the fraction. What doesn't fit gives the nearest that does, and what is no number gives 0.
inline int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

/// `t` is clamped to 0..1.
template <class T>
T Lerp(T from, T to, float t) {
    return from + (to - from) * Clamp01(t);
}

Quaternion AngleAxis(float degrees, Vector3 axis);
/// Turns about Z, then about X, then about Y.
Quaternion FromEulerAngles(Vector3 degrees);
/// Each angle in 0..360.
Vector3 ToEulerAngles(Quaternion rotation);
/// Takes Z to `forward` and Y as near to `up` as can be. Looking straight down, Y goes to +Z.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::Up);
/// The shortest turn between two directions; about the up axis when they are opposite and level.
Quaternion FromToRotation(Vector3 from, Vector3 to);
/// `t` is clamped to 0..1.
Quaternion Slerp(Quaternion from, Quaternion to, float t);

/// "(1.0, 2.5)"
std::string ToString(Vector2 v);
std::string ToString(Vector3 v);
