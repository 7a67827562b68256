/*
 * Builds triangle meshes from OBJ text. FromObj lets the library parse it, then AddTriangle takes
 * the corners three at a time and ReadCorner gathers each one's values from the library's separate
 * lists. Those lookups go through Entry, which throws on an index outside its list.
 */
#include "engine/render/Mesh.h"

#include <span>
#include <stdexcept>

#include <tiny_obj_loader.h>

namespace {

/// The `index`th group of `width` numbers.
const float* Entry(const std::vector<float>& numbers, int index, size_t width) {
    // The division counts whole groups: 7 numbers of width 3 hold 2, so index 2 is refused.
    if (index < 0 || static_cast<size_t>(index) >= numbers.size() / width) {
        throw std::runtime_error("a face names a vertex that the model doesn't have");
    }
    return &numbers[index * width];
}

Vector3 VectorAt(const std::vector<float>& numbers, int index) {
    const float* entry = Entry(numbers, index, 3);
    return {entry[0], entry[1], entry[2]};
}

Vertex ReadCorner(const tinyobj::attrib_t& lists, tinyobj::index_t corner, Vector3 faceNormal) {
    const Vector3 color = VectorAt(lists.colors, corner.vertex_index);
    Vertex vertex{VectorAt(lists.vertices, corner.vertex_index), faceNormal, {color.x, color.y, color.z}, {}};
    // A negative index means that the corner names no normal, so that of the face stays.
    if (corner.normal_index >= 0) vertex.Normal = Normalized(VectorAt(lists.normals, corner.normal_index));
    if (corner.texcoord_index >= 0) {
        const float* uv = Entry(lists.texcoords, corner.texcoord_index, 2);
        vertex.Uv = {uv[0], uv[1]};
    }
    return vertex;
}

void AddTriangle(Mesh& mesh, const tinyobj::attrib_t& lists, std::span<const tinyobj::index_t> corners) {
    const auto position = [&](size_t corner) { return VectorAt(lists.vertices, corners[corner].vertex_index); };
    // Corners at (0, 0, 0), (0, 1, 0) and (1, 0, 0) give (0, 0, -1).
    const Vector3 normal = Normalized(Cross(position(1) - position(0), position(2) - position(0)));
    for (const tinyobj::index_t corner : corners) {
        // Taken before the vertex is added, so it is that vertex's index. Corners are not shared
        // between triangles, which lets each flat face have its own normal.
        mesh.Indices.push_back(static_cast<uint32_t>(mesh.Vertices.size()));
        mesh.Vertices.push_back(ReadCorner(lists, corner, normal));
    }
}

}  // namespace

Mesh Mesh::FromObj(const std::string& text) {
    tinyobj::ObjReader reader;
    if (!reader.ParseFromString(text, ""))
        throw std::runtime_error(reader.Error().substr(0, reader.Error().find('\n')));
    Mesh mesh;
    for (const tinyobj::shape_t& shape : reader.GetShapes()) {
        const std::span corners = shape.mesh.indices;
        for (size_t i = 0; i + 3 <= corners.size(); i += 3)
            AddTriangle(mesh, reader.GetAttrib(), corners.subspan(i, 3));
    }
    if (mesh.Indices.empty()) throw std::runtime_error("the model has no faces");
    return mesh;
}

Bounds Mesh::LocalBounds() const {
    // Starts at a vertex, as starting at the origin would stretch the bounds to include it.
    Bounds bounds{Vertices.empty() ? Vector3() : Vertices.front().Position, {}};
    for (const Vertex& vertex : Vertices) bounds.Encapsulate(vertex.Position);
    return bounds;
}
