#pragma once

#include <optional>

#include "desktop/render/CanvasPass.h"
#include "desktop/render/LinePass.h"
#include "desktop/render/MeshPass.h"
#include "desktop/render/ParticlePass.h"
#include "desktop/render/ScreenQuads.h"

/// Draws the running engine's frame with OpenGL ES 3.0. It needs a current context for as long as it lives.
///
/// Whatever moves is drawn into a layer twice as fine as the screen, which smooths its edges: lines, opaque meshes,
/// flat particles, transparent meshes, the other particles. The screen then gets the static meshes, that layer and the
/// user interface. On a software renderer this costs far less than multisampling, which every pixel of water would pay
/// for.
class Renderer {
public:
    explicit Renderer(Typeface& typeface);

    /// Stretches the device's screen over the target. Returns the number of draw calls.
    int Draw(const Gl::Target& target);

private:
    void DrawLayer(const View& view);

    ViewUniforms _Uniforms;
    std::optional<Gl::Target> _Layer;
    Gl::Program _LayerCopying = ScreenQuads::Copying(Gl::Unit::Layer);
    ScreenQuads _LayerOnScreen{_LayerCopying};
    MeshPass _Meshes;
    ParticlePass _Particles;
    LinePass _Lines;
    CanvasPass _Canvases;
};
