/*
 * Renders the engine's frames without a display and reads them back as textures or PNG files.
 * SaveScreenshot calls TakeScreenshot, which calls Draw, so each picture is drawn anew. The window
 * serves only for its OpenGL context.
 */
#include "desktop/OffscreenDisplay.h"

#include <fstream>
#include <system_error>

#include "desktop/GlWindow.h"
#include "desktop/render/Renderer.h"
#include "engine/device/Device.h"
#include "engine/render/TextureCodec.h"

struct OffscreenDisplay::Graphics {
    explicit Graphics(Typeface& typeface) : Drawing(typeface) {}

    // The order of these members matters: the window brings the context that the others need, and
    // is destroyed after them.
    GlWindow Window{GlWindow::Place::Offscreen};
    Renderer Drawing;
    std::optional<Gl::Target> Picture;
};

OffscreenDisplay::OffscreenDisplay(Typeface& typeface) : _Graphics(std::make_unique<Graphics>(typeface)) {}

OffscreenDisplay::~OffscreenDisplay() = default;

int OffscreenDisplay::Draw() {
    std::optional<Gl::Target>& picture = _Graphics->Picture;
    const PixelSize size(Device::Current().Screen.Size());
    if (!picture || picture->Size() != size) picture.emplace(size).AddColor(Gl::Unit::Unread);
    const int drawCalls = _Graphics->Drawing.Draw(*picture);
    glFinish();
    return drawCalls;
}

Texture OffscreenDisplay::TakeScreenshot() {
    Draw();
    const std::vector<uint8_t> pixels = _Graphics->Picture->ReadPixels();
    Texture screenshot(_Graphics->Picture->Size().x, _Graphics->Picture->Size().y);
    const ptrdiff_t rowSize = ptrdiff_t{screenshot.Width} * Texture::BytesPerPixel;
    for (int row = 0; row < screenshot.Height; ++row) {
        // OpenGL reads the bottom row first, so row 0 here takes the last rowSize bytes, and row 1
        // those before them.
        std::copy_n(pixels.end() - (row + 1) * rowSize, rowSize, screenshot.Pixels.begin() + row * rowSize);
    }
    return screenshot;
}

void OffscreenDisplay::SaveScreenshot(const std::string& file) {
    const std::string png = TextureCodec::EncodePng(TakeScreenshot());
    std::ofstream stream(file, std::ios::binary);
    stream << png;
    // Closing flushes what is still buffered, so a write that fails only then is caught by the
    // test below.
    stream.close();
    if (!stream) throw std::system_error(errno, std::generic_category(), "cannot write " + file);
}
