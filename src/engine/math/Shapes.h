#pragma once

#include <optional>
#include <string>

#include "engine/math/Math.h"

struct Ray {
    Vector3 Origin;
    Vector3 Direction = Axis::Forward;

    Vector3 PointAt(float distance) const { return Origin + Direction * distance; }
};

std::string ToString(const Ray& ray);

/// An axis-aligned box.
struct Bounds {
    Vector3 Center;
    Vector3 Extents;  ///< Half the size.

    static Bounds FromSize(Vector3 center, Vector3 size) { return {center, size * 0.5f}; }
    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vector3 Min() const { return Center - Extents; }
    Vector3 Max() const { return Center + Extents; }
    Vector3 Size() const { return Extents * 2.0f; }

    /// The faces count as inside.
    bool Contains(Vector3 point) const {
        const Vector3 min = Min(), max = Max();
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
               point.z <= max.z;
    }
    Vector3 ClosestPoint(Vector3 point) const;
    void Encapsulate(Vector3 point);
    /// Where the ray enters the box, in lengths of its direction; none when it misses or starts inside.
    std::optional<float> Intersect(const Ray& ray) const;
};

/// An axis-aligned rectangle. On the screen and on a canvas, Y runs upwards from the bottom left corner.
struct Rect {
    Vector2 Position;  ///< The corner with the least coordinates.
    Vector2 Size;

    static Rect FromMinMax(Vector2 min, Vector2 max) { return {min, max - min}; }

    Vector2 Min() const { return Position; }
    Vector2 Max() const { return Position + Size; }
    Vector2 Center() const { return Position + Size * 0.5f; }
    bool IsEmpty() const { return Size.x <= 0 || Size.y <= 0; }

    /// The lower edges count as inside and the upper ones don't.
    bool Contains(Vector2 point) const {
        return point.x >= Position.x && point.y >= Position.y && point.x < Max().x && point.y < Max().y;
    }
    Rect Intersection(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};
