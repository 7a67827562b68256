#pragma once

#include "engine/core/EnumNames.h"

enum class FontWeight { Regular, Medium, Bold };
ENUM_NAMES(FontWeight, Regular, Medium, Bold)

/// The measures of the one type family, as fractions of the font size.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    /// How far the pen moves over the character, kerning against the one before it (0 for none) aside.
    virtual float Advance(char32_t character, FontWeight weight) = 0;
    virtual float Kerning(char32_t previous, char32_t character, FontWeight weight) = 0;
    /// From the top of a line to its baseline.
    virtual float Ascent() = 0;
    virtual float LineHeight() = 0;
};
