/*
 * Builds the layer first, because preparing the meshes uses it as scratch space and updates the
 * backdrop that DrawStatic then puts on the target. Without a camera only the canvases are drawn,
 * over black.
 */
#include "desktop/render/Renderer.h"

#include "engine/device/Device.h"
#include "engine/render/Camera.h"

namespace {

/// A screen that needs more has pixels too small to show jagged edges.
constexpr int MaxLayerSide = 4096;

}  // namespace

Renderer::Renderer(Typeface& typeface) : _Meshes(_LayerOnScreen), _Canvases(typeface) {
    _LayerOnScreen.Add({{0, 0}, {1, 1}});
    // Expects colours already multiplied by their alpha, as the surface and particle shaders give
    // them.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glFrontFace(GL_CW);
    glDisable(GL_DITHER);
}

int Renderer::Draw(const Gl::Target& target) {
    if (const Camera* camera = Camera::Main()) {
        DrawLayer({*camera, target.Size(), Device::Current().Screen.Shadows != ShadowQuality::Disabled});
        target.Clear(GL_COLOR_BUFFER_BIT, {camera->Background.R, camera->Background.G, camera->Background.B, 1});
        _Meshes.DrawStatic();
        _LayerOnScreen.Draw();
    } else {
        target.Clear(GL_COLOR_BUFFER_BIT, Color::Black());
    }
    _Canvases.Draw(target.Size());
    return Gl::TakeDrawCallCount();
}

void Renderer::DrawLayer(const View& view) {
    // Each side is limited by itself: a screen of 2560 x 1440 gets a layer of 4096 x 2880, which
    // is stretched back to shape when copied.
    const PixelSize size = glm::min(view.Size * 2, MaxLayerSide);
    if (!_Layer || _Layer->Size() != size) {
        _Layer.emplace(size);
        _Layer->AddColor(Gl::Unit::Layer, GL_LINEAR);
        _Layer->AddDepth(Gl::Unit::Unread);
    }
    // Must precede Prepare, whose shadow maps and backdrop are drawn with these uniforms.
    _Uniforms.Set(view);
    const Gl::Enabled depthTest(GL_DEPTH_TEST);
    _Meshes.Prepare(view, *_Layer);
    _Meshes.BeginLayer(*_Layer);
    _Lines.Draw(view);
    _Meshes.DrawMoving();

    const Gl::Enabled blending(GL_BLEND);
    glDepthMask(GL_FALSE);
    _Particles.DrawFlat();
    _Meshes.DrawTransparent();
    _Particles.DrawFacing(view);
    // The mask also governs clearing, so left off it would keep the next frame's depths from being
    // cleared.
    glDepthMask(GL_TRUE);
}
