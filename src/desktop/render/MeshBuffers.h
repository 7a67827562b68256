#pragma once

#include "desktop/render/Gl.h"
#include "engine/math/Shapes.h"

class Mesh;

/// A mesh in the graphics processor's memory.
struct MeshBuffers {
    explicit MeshBuffers(const Mesh& mesh);

    Gl::VertexArray Array;
    Gl::Buffer Vertices, Indices;
    size_t IndexCount = 0;
    Bounds Box;
};
