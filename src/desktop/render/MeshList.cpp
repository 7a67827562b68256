/*
 * Gathers mesh instances, sorts equal ones next to each other and draws each run with one
 * instanced call. The order is Clear, Add for each renderer, Finish, and then Draw or DrawWith.
 * Instances are uploaded in sorted order, so an item's place in _Items is also its record in the
 * buffer, and nothing may be added between Finish and drawing. Items point to their meshes and
 * surface programs, which must last until then.
 */
#include "desktop/render/MeshList.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include "desktop/render/MeshBuffers.h"
#include "desktop/render/SurfaceProgram.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace {

/// Any order will do that brings equal lists together.
int Compare(std::span<const Color> a, std::span<const Color> b) {
    // Both lists must have the same length, which callers see to by comparing the surface or its
    // program first.
    return a.empty() ? 0 : std::memcmp(a.data(), b.data(), a.size_bytes());
}

}  // namespace

MeshList::Instance::Instance(const MeshRenderer& renderer)
    : Placement(glm::transpose(renderer.Object().LocalToWorld())),
      Tint(renderer.Surface.GetColor(Material::MainColor)),
      Lit(renderer.Surface.Lit ? 1 : 0) {
    if (!renderer.Surface.Transparent) Tint.A = 1;
}

void MeshList::Clear() {
    _Items.clear();
    _Colors.clear();
}

void MeshList::Add(const MeshRenderer& renderer, const MeshBuffers& mesh, const SurfaceProgram& surface, float level) {
    // Keeps the index of its first colour and not a pointer, since _Colors may move as it grows.
    _Items.push_back({level, &mesh, &surface, _Colors.size(), _Items.size(), Instance(renderer)});
    for (const auto& uniform : surface.Colors()) _Colors.push_back(renderer.Surface.GetColor(uniform.Name));
}

void MeshList::Finish() {
    if (_Items.empty()) return;
    std::sort(_Items.begin(), _Items.end(), [this](const Item& a, const Item& b) { return IsDrawnBefore(a, b); });
    _Instances.clear();
    for (const Item& item : _Items) _Instances.push_back(item.Data);
    Gl::Upload(GL_ARRAY_BUFFER, _InstanceBuffer, _Instances, GL_STREAM_DRAW);
}

void MeshList::DrawBatches(const auto& prepare) const {
    static_assert(sizeof(Instance) == (4 + 4 + 4 + 4 + 1) * sizeof(float));
    // For items A, A, B, the first call draws two instances from record 0 and the second draws one
    // from record 2.
    for (size_t first = 0, end = 0; first < _Items.size(); first = end) {
        const Item& item = _Items[first];
        while (end < _Items.size() && ShareACall(item, _Items[end])) ++end;
        prepare(item);
        glBindVertexArray(item.Mesh->Array);
        glBindBuffer(GL_ARRAY_BUFFER, _InstanceBuffer);
        // OpenGL ES 3.0 takes no first instance in a draw call, so the attributes are moved
        // instead: record 2 starts at byte 136.
        Gl::SetLayout(4, {4, 4, 4, 4, 1}, first, 1);
        Gl::DrawIndexedTriangles(item.Mesh->IndexCount, end - first);
    }
}

void MeshList::Draw() const {
    DrawBatches([this](const Item& item) {
        glUseProgram(item.Surface->Program());
        const Color* color = ColorsOf(item).data();
        for (const auto& uniform : item.Surface->Colors()) glUniform4fv(uniform.Location, 1, &(color++)->R);
    });
}

void MeshList::DrawWith(const Gl::Program& program) const {
    glUseProgram(program);
    DrawBatches([](const Item&) {});
}

std::span<const Color> MeshList::ColorsOf(const Item& item) const {
    return std::span(_Colors).subspan(item.FirstColor, item.Surface->Colors().size());
}

bool MeshList::IsDrawnBefore(const Item& a, const Item& b) const {
    // By OpenGL's names and not by addresses, so that one scene always gives one picture.
    const auto key = [](const Item& item) {
        return std::tuple<float, GLuint, GLuint>(item.Level, item.Surface->Program(), item.Mesh->Array);
    };
    if (key(a) != key(b)) return key(a) < key(b);
    const int byColors = Compare(ColorsOf(a), ColorsOf(b));
    // The order of adding settles ties, as std::sort does not keep it.
    return byColors != 0 ? byColors < 0 : a.Order < b.Order;
}

bool MeshList::ShareACall(const Item& a, const Item& b) const {
    // Levels need not match, since the instances of one call are drawn in their sorted order.
    return a.Mesh == b.Mesh && a.Surface == b.Surface && Compare(ColorsOf(a), ColorsOf(b)) == 0;
}
