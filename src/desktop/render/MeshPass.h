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
    /// Takes the layer's picture by drawing the quads, which copy it whole and must outlive the pass.
    explicit MeshPass(const ScreenQuads& layerCopy) : _LayerCopy(layerCopy) {}

    /// Takes in this frame's meshes and brings the shadows and the backdrop up to date, with the layer as scratch
    /// space.
    void Prepare(const View& view, const Gl::Target& layer);

    /// Empties the layer of all but the static meshes' depths.
    void BeginLayer(const Gl::Target& layer) const;
    void DrawMoving() const;
    void DrawTransparent() const { _Transparent.Draw(); }
    /// Onto the screen, where there are no depths: surfaces with a shader lowest first, then the backdrop.
    void DrawStatic();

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

    void Refit(const View& view, PixelSize layerSize);
    void Collect();
    void Add(const MeshRenderer& renderer);
    void RedrawStatic(const Gl::Target& layer);
    void DrawForBackdrop(const Gl::Target& layer) const;

    const ScreenQuads& _LayerCopy;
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
    std::vector<Rect> _MovingShadowAreas;
};
