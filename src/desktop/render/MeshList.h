#pragma once

#include <vector>

#include <glm/mat3x4.hpp>

#include "desktop/render/Gl.h"

class MeshRenderer;
class SurfaceProgram;
struct MeshBuffers;

/// The meshes of one pass. Those that share a mesh, a shader and its colours are drawn in one call.
class MeshList {
public:
    void Clear();
    /// Lower levels are drawn first.
    void Add(const MeshRenderer& renderer, const MeshBuffers& mesh, const SurfaceProgram& surface, float level = 0);
    /// Between adding and drawing.
    void Finish();

    void Draw() const;
    /// With this program in place of their own.
    void DrawWith(const Gl::Program& program) const;

    /// What the shaders are told of one mesh's use.
    struct Instance {
        explicit Instance(const MeshRenderer& renderer);
        bool operator==(const Instance&) const = default;

        glm::mat3x4 Placement;
        Color Tint;
        float Lit;
    };

private:
    struct Item {
        float Level;
        const MeshBuffers* Mesh;
        const SurfaceProgram* Surface;
        size_t FirstColor;
        size_t Order;
        Instance Data;
    };

    std::span<const Color> ColorsOf(const Item& item) const;
    bool IsDrawnBefore(const Item& a, const Item& b) const;
    bool ShareACall(const Item& a, const Item& b) const;
    /// `prepare` is given the first item of each call.
    void DrawBatches(const auto& prepare) const;

    std::vector<Item> _Items;
    std::vector<Color> _Colors;  ///< Each item's values for its shader's colours.
    std::vector<Instance> _Instances;
    Gl::Buffer _InstanceBuffer;
};
