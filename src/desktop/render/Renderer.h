#pragma once

#include <optional>

#include "desktop/render/CanvasPass.h"
#include "desktop/render/LinePass.h"
#include "desktop/render/MeshPass.h"
#include "desktop/render/ParticlePass.h"
#include "engine/render/Texture.h"

/// Draws the running engine's frame with OpenGL ES 3.0 into a picture of its own. The world is multisampled and goes in
/// this order: opaque meshes, flat particles, transparent meshes, lines, the other particles. The user interface is
/// drawn over it. It needs a current context for as long as it lives.
class Renderer {
public:
    explicit Renderer(Typeface& typeface);

    /// The picture shows the device's screen at any size. Returns the number of draw calls.
    int Draw(PixelSize size);

    /// Copies the picture to the middle of the window, with black around it.
    void Present(PixelSize windowSize) const;
    Texture ReadPicture() const;

private:
    void Resize(PixelSize size);
    void DrawWorld(const Camera& camera);

    std::optional<Gl::Target> _Scene, _Picture;
    ViewUniforms _Uniforms;
    MeshPass _Meshes;
    ParticlePass _Particles;
    LinePass _Lines;
    CanvasPass _Canvases;
};
