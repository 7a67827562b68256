#pragma once

#include <array>
#include <memory>

#include "engine/device/FontMetrics.h"
#include "engine/math/Math.h"
#include "engine/render/Texture.h"

/// The game's type family, Quicksand, through SDL2_ttf, with DejaVu Sans for the characters that Quicksand lacks
/// (Greek, Cyrillic, signs such as ✓). It needs no display.
class Typeface : public FontMetrics {
public:
    struct Glyph {
        Texture Picture;  ///< White, with a clear border; empty for a character without ink.
        Vector2 Offset;   ///< From the pen to the picture's bottom left corner.
    };

    /// Throws when the font files are not installed.
    Typeface();
    ~Typeface() override;

    float Advance(char32_t character, FontWeight weight) override;
    float Kerning(char32_t previous, char32_t character, FontWeight weight) override;
    float Ascent() override;
    float LineHeight() override;

    /// `size` is the font size in pixels.
    Glyph Rasterize(char32_t character, FontWeight weight, int size);

private:
    struct Face;

    Face& FaceOf(FontWeight weight) const { return *_Faces[static_cast<size_t>(weight)]; }

    std::array<std::unique_ptr<Face>, 3> _Faces;
};
