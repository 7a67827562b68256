#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"

class Typeface;

/// Draws the running engine's current frame with the real renderer and no display. Starting OpenGL takes a moment and
/// some memory, so make one at the first screenshot and keep it.
class OffscreenDisplay {
public:
    /// Throws when there is no OpenGL ES 3.0.
    explicit OffscreenDisplay(Typeface& typeface);
    ~OffscreenDisplay();

    /// Draws the frame at the size of the device's screen, waits until it is done, and tells how many draw calls it
    /// took.
    int Draw();
    Texture TakeScreenshot();
    /// As a PNG file. Throws when it cannot be written.
    void SaveScreenshot(const std::string& file);

private:
    struct Graphics;

    std::unique_ptr<Graphics> _Graphics;
};
