#include "desktop/render/MeshPass.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace {

/// Transparent meshes within this much of one height count as level with each other, and can share a draw call.
constexpr float LayerThickness = 0.25f;

/// A little finer than the screen, up to the size that every OpenGL ES 3.0 device takes.
PixelSize ShadowMapSize(PixelSize screen) { return glm::min(screen * 3 / 2, 2048); }

}  // namespace

MeshPass::Shadows::Shadows(PixelSize size)
    : Static(Gl::Unit::StaticShadows, size), Moving(Gl::Unit::MovingShadows, size) {}

void MeshPass::Prepare(const View& view, const Gl::Target& scene) {
    const bool hasViewChanged = view != _View;
    if (hasViewChanged) Refit(view);
    Collect();

    const Gl::Enabled culling(GL_CULL_FACE);
    if (hasViewChanged || _Static != _KeptStatic) RedrawStatic(scene);
    if (_Shadows) _Shadows->Moving.Draw(_MovingCasters, _Shadows->Program);
}

void MeshPass::DrawOpaque() const {
    {
        const Gl::Enabled culling(GL_CULL_FACE);
        _Animated.Draw();
    }
    _Backdrop->Draw();
    const Gl::Enabled culling(GL_CULL_FACE);
    _Moving.Draw();
}

void MeshPass::Refit(const View& view) {
    const bool needsPrograms = !_PlainSurface || view.HasShadows != _View.HasShadows;
    if (needsPrograms) {
        _Surfaces.Clear();
        _PlainSurface.emplace(view.HasShadows);
    }
    if (needsPrograms || view.Size != _View.Size) {
        _Shadows.reset();
        if (view.HasShadows) _Shadows.emplace(ShadowMapSize(view.Size));
        _Backdrop.emplace(view.Size, view.HasShadows);
    }
    _View = view;
}

void MeshPass::Collect() {
    _Meshes.Sweep();
    _Surfaces.Sweep();
    _Static.clear();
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

    if (renderer.Surface.Transparent) {
        _Transparent.Add(renderer, mesh, surface, std::round(renderer.Object().Position().y / LayerThickness));
    } else if (isStatic) {
        (shader ? _Animated : _Kept).Add(renderer, mesh, surface);
        _Static.push_back({renderer.Model, MeshList::Instance(renderer), shader != nullptr, renderer.CastShadows});
    } else {
        _Moving.Add(renderer, mesh, surface);
    }
    if (_Shadows && renderer.CastShadows) {
        (isStatic ? _StaticCasters : _MovingCasters).Add(renderer, mesh, *_PlainSurface);
    }
}

void MeshPass::RedrawStatic(const Gl::Target& scene) {
    _KeptStatic = _Static;
    if (_Shadows) {
        _Shadows->Static.Draw(_StaticCasters, _Shadows->Program);
        _Shadows->Moving.Darken();
        DrawForBackdrop(scene);
        _Backdrop->KeepShaded(scene);
        _Shadows->Moving.Clear();
    }
    DrawForBackdrop(scene);
    _Backdrop->KeepSunny(scene);
}

void MeshPass::DrawForBackdrop(const Gl::Target& scene) const {
    // Waiting here keeps a software renderer from holding the triangles of several passes in memory at once.
    glFinish();
    scene.Clear();
    // The animated surfaces leave holes, through which they will show.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    _Animated.DrawWith(_PlainSurface->Program());
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    _Kept.Draw();
}
