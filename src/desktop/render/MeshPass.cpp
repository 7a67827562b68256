/*
 * Once a frame Prepare sorts the active renderers into lists and compares the static ones with
 * those the kept pictures were made from. Only a difference, or a new view, redraws the static
 * shadow map and the backdrop, while the shadows of moving things are drawn every time. The other
 * drawing methods use these lists and the backdrop, so Prepare has to come first.
 */
#include "desktop/render/MeshPass.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace {

/// Meshes within this much of one height count as level with each other, and can share a draw call.
constexpr float LevelThickness = 0.25f;

/// As fine as the screen, up to the size that every OpenGL ES 3.0 device takes.
PixelSize ShadowMapSize(PixelSize screen) { return glm::min(screen, 2048); }

}  // namespace

MeshPass::Shadows::Shadows(PixelSize size)
    : Static(Gl::Unit::StaticShadows, size), Moving(Gl::Unit::MovingShadows, size) {}

void MeshPass::Prepare(const View& view, const Gl::Target& layer) {
    const bool hasViewChanged = view != _View;
    if (hasViewChanged) Refit(view, layer.Size());
    Collect();

    // The comparison goes element by element in the order of collection, so a static renderer that
    // appears, leaves, moves or changes its tint sets off a redraw.
    if (hasViewChanged || _Static != _KeptStatic) RedrawStatic(layer);
    // Comes after RedrawStatic, which darkens and then clears this same map for its own ends.
    if (_Shadows) _Shadows->Moving.Draw(_MovingCasters, _Shadows->Program);
}

void MeshPass::BeginLayer(const Gl::Target& layer) const {
    // With the static depths back in place, moving meshes are hidden behind static ones that the
    // layer itself doesn't show.
    _Backdrop->RestoreDepths(layer);
    layer.Clear(GL_COLOR_BUFFER_BIT);
}

void MeshPass::DrawMoving() const {
    const Gl::Enabled culling(GL_CULL_FACE);
    _Moving.Draw();
}

void MeshPass::DrawStatic() {
    {
        // The block ends culling before the backdrop is drawn.
        const Gl::Enabled culling(GL_CULL_FACE);
        _Animated.Draw();
    }
    for (const Rect& area : _MovingShadowAreas) _Backdrop->ExpectShadow(area);
    _Backdrop->Draw();
}

void MeshPass::Refit(const View& view, PixelSize layerSize) {
    const bool isResized = view.Size != _View.Size;
    // Shadow lookups are compiled into the programs, so switching shadows on or off discards them
    // all. _PlainSurface is empty only before the first view.
    const bool needsPrograms = !_PlainSurface || view.HasShadows != _View.HasShadows;
    if (isResized) _Backdrop.emplace(view.Size, layerSize, _LayerCopy);
    if (needsPrograms) {
        _Surfaces.Clear();
        _PlainSurface.emplace(view.HasShadows);
    }
    if (needsPrograms || isResized) {
        _Shadows.reset();
        if (view.HasShadows) _Shadows.emplace(ShadowMapSize(view.Size));
    }
    _View = view;
}

void MeshPass::Collect() {
    _Meshes.Sweep();
    _Surfaces.Sweep();
    _Static.clear();
    _MovingShadowAreas.clear();
    const auto lists = {&_Kept, &_Animated, &_Moving, &_Transparent, &_StaticCasters, &_MovingCasters};
    for (MeshList* list : lists) list->Clear();
    for (const MeshRenderer* renderer : MeshRenderer::Active()) {
        if (renderer->Model && IsFinite(renderer->Object().Position())) Add(*renderer);
    }
    for (MeshList* list : lists) list->Finish();
}

void MeshPass::Add(const MeshRenderer& renderer) {
    const Shader* const shader = renderer.Surface.SurfaceShader.get();
    const MeshBuffers& mesh = _Meshes.Get(*renderer.Model);
    const SurfaceProgram& surface = shader ? _Surfaces.Get(*shader, _View.HasShadows) : *_PlainSurface;
    const bool isStatic = renderer.Static && !renderer.Surface.Transparent;
    // Rounded to steps of 0.25: heights 0.25 and 0.3 both give level 1, and 0.4 gives level 2.
    const float level = std::round(renderer.Object().Position().y / LevelThickness);

    if (renderer.Surface.Transparent) {
        _Transparent.Add(renderer, mesh, surface, level);
    } else if (isStatic) {
        (shader ? _Animated : _Kept).Add(renderer, mesh, surface, level);
        _Static.push_back({renderer.Model, MeshList::Instance(renderer), shader != nullptr, renderer.CastShadows});
    } else {
        // Moving meshes need no level, as the layer's depth test sorts them out.
        _Moving.Add(renderer, mesh, surface);
    }
    // Casters are drawn with the shadow program in place of their own, so all are entered with the
    // plain surface and different shaders don't keep them apart.
    if (!_Shadows || !renderer.CastShadows) return;
    (isStatic ? _StaticCasters : _MovingCasters).Add(renderer, mesh, *_PlainSurface);
    if (!isStatic) _MovingShadowAreas.push_back(_View.ShadowOnScreen(mesh.Box, renderer.Object().LocalToWorld()));
}

void MeshPass::RedrawStatic(const Gl::Target& layer) {
    _KeptStatic = _Static;
    if (_Shadows) {
        _Shadows->Static.Draw(_StaticCasters, _Shadows->Program);
        // Shadows are the lower of the two maps' answers, so a dark moving map puts everything in
        // shade for the first picture. Clearing it leaves the static shadows alone for the second.
        _Shadows->Moving.Darken();
        DrawForBackdrop(layer);
        _Backdrop->KeepShaded();
        _Shadows->Moving.Clear();
    }
    DrawForBackdrop(layer);
    _Backdrop->KeepSunny(layer);
}

void MeshPass::DrawForBackdrop(const Gl::Target& layer) const {
    // Waiting here keeps a software renderer from holding the triangles of several passes in memory at once.
    glFinish();
    layer.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const Gl::Enabled culling(GL_CULL_FACE);
    // The animated surfaces leave holes, through which they will show.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Goes before the kept meshes, so that these depths reject whatever lies behind and the
    // cleared colour stays there.
    _Animated.DrawWith(_PlainSurface->Program());
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    _Kept.Draw();
}
