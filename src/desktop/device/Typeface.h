#pragma once

#include <array>
#include <memory>

#include "engine/device/FontMetrics.h"

/// The game's type family, Quicksand, through SDL2_ttf. It needs no display.
class Typeface : public FontMetrics {
public:
    /// Throws when the font files are not installed.
    Typeface();
    ~Typeface() override;

    float Advance(char32_t character, FontWeight weight) override;
    float Kerning(char32_t previous, char32_t character, FontWeight weight) override;
    float Ascent() override;
    float LineHeight() override;

private:
    struct Face;

    std::array<std::unique_ptr<Face>, 3> _Faces;
};
