#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Texture.h"

/// From the picture's top left.
inline Color PixelAt(const Texture& picture, Vector2 point) {
    const size_t index = static_cast<size_t>(point.y) * picture.Width + static_cast<size_t>(point.x);
    const uint8_t* const pixel = &picture.Pixels.at(index * Texture::BytesPerPixel);
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

/// The largest difference in red, green or blue.
inline float Difference(Color a, Color b) {
    return std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)});
}
