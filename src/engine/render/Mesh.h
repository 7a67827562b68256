#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/resources/Resource.h"

struct Vertex {
    Vector3 Position;
    Vector3 Normal = Axis::Up;
    Color Tint = Color::White();
    Vector2 Uv;
};

/// Triangles with coloured corners, seen from the side that their normals point to: an .obj file ("v x y z r g b"), or
/// built by code.
class Mesh : public Resource {
public:
    /// Faces without normals are flat, and face the side from which their corners run clockwise. Throws when the text
    /// is not a sound model.
    static Mesh FromObj(const std::string& text);

    Bounds LocalBounds() const;

    std::vector<Vertex> Vertices;
    std::vector<uint32_t> Indices;  ///< Three for each triangle.
};
