#include "desktop/render/Renderer.h"

#include "engine/device/Device.h"
#include "engine/render/Camera.h"

namespace {

constexpr int Samples = 4;

}  // namespace

Renderer::Renderer(Typeface& typeface) : _Canvases(typeface) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glFrontFace(GL_CW);
    glDisable(GL_DITHER);
}

int Renderer::Draw(PixelSize size) {
    if (!_Picture || _Picture->Size() != size) Resize(size);
    if (const Camera* camera = Camera::Main()) {
        DrawWorld(*camera);
        _Scene->CopyTo(*_Picture);
        _Picture->Bind();
    } else {
        _Picture->Clear(Color::Black());
    }
    _Canvases.Draw(size);
    return Gl::TakeDrawCallCount();
}

void Renderer::Present(PixelSize windowSize) const {
    if (windowSize != _Picture->Size()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    _Picture->CopyToWindow((windowSize - _Picture->Size()) / 2);
}

Texture Renderer::ReadPicture() const {
    const std::vector<uint8_t> pixels = _Picture->ReadPixels();
    Texture picture(_Picture->Size().x, _Picture->Size().y);
    const ptrdiff_t rowSize = ptrdiff_t{picture.Width} * Texture::BytesPerPixel;
    for (int row = 0; row < picture.Height; ++row) {
        std::copy_n(pixels.end() - (row + 1) * rowSize, rowSize, picture.Pixels.begin() + row * rowSize);
    }
    return picture;
}

void Renderer::Resize(PixelSize size) {
    _Scene.emplace(size);
    _Scene->AddColor(Samples);
    _Scene->AddDepthStencil(Samples);
    _Picture.emplace(size);
    _Picture->AddColor();
}

void Renderer::DrawWorld(const Camera& camera) {
    const View view(camera, _Scene->Size(), Device::Current().Screen.Shadows != ShadowQuality::Disabled);
    _Uniforms.Set(view);
    const Gl::Enabled depthTest(GL_DEPTH_TEST);
    _Meshes.Prepare(view, *_Scene);

    _Scene->Clear({camera.Background.R, camera.Background.G, camera.Background.B, 1});
    _Meshes.DrawOpaque();

    const Gl::Enabled blending(GL_BLEND);
    glDepthMask(GL_FALSE);
    _Particles.DrawFlat();
    _Meshes.DrawTransparent();
    _Lines.Draw(view);
    _Particles.DrawFacing(view);
    glDepthMask(GL_TRUE);
}
