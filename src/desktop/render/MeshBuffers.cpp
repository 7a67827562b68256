/*
 * Uploads a mesh's vertices and its checked indices, and records their layout in the vertex array,
 * so that binding Array is enough to draw from them.
 */
#include "desktop/render/MeshBuffers.h"

#include "engine/render/Mesh.h"

namespace {

/// The mesh's sound triangles, each running clockwise when seen from the side of its normals.
std::vector<uint32_t> ClockwiseIndices(const Mesh& mesh) {
    std::vector<uint32_t> indices;
    for (size_t i = 0; i + 3 <= mesh.Indices.size(); i += 3) {
        uint32_t a = mesh.Indices[i], b = mesh.Indices[i + 1], c = mesh.Indices[i + 2];
        if (std::max({a, b, c}) >= mesh.Vertices.size()) continue;
        const Vertex& first = mesh.Vertices[a];
        const Vector3 facing =
            Cross(mesh.Vertices[b].Position - first.Position, mesh.Vertices[c].Position - first.Position);
        // The first corner's normal decides: with edges along x and y the cross product points
        // along +z, and a normal along -z swaps the last two corners.
        if (Dot(facing, first.Normal) < 0) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }
    return indices;
}

}  // namespace

MeshBuffers::MeshBuffers(const Mesh& mesh) : Box(mesh.LocalBounds()) {
    static_assert(sizeof(Vertex) == (3 + 3 + 4 + 2) * sizeof(float));
    // Must come before the uploads, because the vertex array records the element buffer that is
    // bound while it is.
    glBindVertexArray(Array);
    Gl::Upload(GL_ARRAY_BUFFER, Vertices, mesh.Vertices, GL_STATIC_DRAW);
    Gl::SetLayout(0, {3, 3, 4, 2});

    const std::vector<uint32_t> indices = ClockwiseIndices(mesh);
    Gl::Upload(GL_ELEMENT_ARRAY_BUFFER, Indices, indices, GL_STATIC_DRAW);
    IndexCount = indices.size();
}
