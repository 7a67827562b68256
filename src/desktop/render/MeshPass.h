#pragma once

#include <optional>
#include <vector>

#include "desktop/ResourceCache.h"
#include "desktop/render/Backdrop.h"
#include "desktop/render/MeshBuffers.h"
#include "desktop/render/MeshList.h"
#include "desktop/render/ShadowMap.h"
#include "desktop/render/SurfaceProgram.h"
#include "desktop/render/View.h"

/// Draws the active mesh renderers and their shadows. What is static is drawn only when it or the view has changed:
/// its shadows into a map of their own and its picture into a backdrop, except where a shader may be animating it.
class MeshPass {
public:
    /// Takes in this frame's meshes and brings the shadows and the backdrop up to date, with `scene` as scratch space.
    void Prepare(const View& view, const Gl::Target& scene);

    void DrawOpaque() const;
    void DrawTransparent() const { _Transparent.Draw(); }

private:
    /// All that the kept pictures depend on, of one static renderer.
    struct StaticState {
        bool operator==(const StaticState&) const = default;

        Asset<Mesh> Model;
        MeshList::Instance Look;
        bool HasShader;
        bool CastsShadows;
    };

    struct Shadows {
        explicit Shadows(PixelSize size);

        Gl::Program Program = SurfaceProgram::ForShadows();
        ShadowMap Static, Moving;
    };

    void Refit(const View& view);
    void Collect();
    void Add(const MeshRenderer& renderer);
    void RedrawStatic(const Gl::Target& scene);
    void DrawForBackdrop(const Gl::Target& scene) const;

    View _View;
    ResourceCache<MeshBuffers> _Meshes;
    ResourceCache<SurfaceProgram> _Surfaces;
    std::optional<SurfaceProgram> _PlainSurface;
    std::optional<Shadows> _Shadows;
    std::optional<Backdrop> _Backdrop;

    std::vector<StaticState> _Static, _KeptStatic;
    MeshList _Kept;      ///< Static and without a shader: the backdrop's.
    MeshList _Animated;  ///< Static, with a shader.
    MeshList _Moving, _Transparent;
    MeshList _StaticCasters, _MovingCasters;
};
