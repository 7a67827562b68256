#pragma once

#include <memory>
#include <string>

class Typeface;

/// Draws the running engine's current frame with the real renderer and no display. Starting OpenGL takes a moment and
/// some memory, so make one at the first screenshot and keep it.
class OffscreenDisplay {
public:
    /// Throws when there is no OpenGL ES 3.0.
    explicit OffscreenDisplay(Typeface& typeface);
    ~OffscreenDisplay();

    /// A PNG file of the size of the device's screen. Throws when it cannot be written.
    void SaveScreenshot(const std::string& file);
};
