#include "desktop/OffscreenDisplay.h"

#include <fstream>
#include <system_error>

#include "desktop/GlWindow.h"
#include "desktop/render/Renderer.h"
#include "engine/device/Device.h"
#include "engine/render/TextureCodec.h"

OffscreenDisplay::OffscreenDisplay(Typeface& typeface)
    : _Window(std::make_unique<GlWindow>(GlWindow::Place::Offscreen)),
      _Renderer(std::make_unique<Renderer>(typeface)) {}

OffscreenDisplay::~OffscreenDisplay() = default;

int OffscreenDisplay::Draw() {
    const int drawCalls = _Renderer->Draw(PixelSize(Device::Current().Screen.Size()));
    glFinish();
    return drawCalls;
}

Texture OffscreenDisplay::TakeScreenshot() {
    Draw();
    return _Renderer->ReadPicture();
}

void OffscreenDisplay::SaveScreenshot(const std::string& file) {
    const std::string png = TextureCodec::EncodePng(TakeScreenshot());
    std::ofstream stream(file, std::ios::binary);
    stream << png;
    stream.close();
    if (!stream) throw std::system_error(errno, std::generic_category(), "cannot write " + file);
}
