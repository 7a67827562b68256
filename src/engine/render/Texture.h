#pragma once

#include <cstdint>
#include <vector>

#include "engine/resources/Resource.h"

enum class TextureFormat { RGB24, RGBA32 };

/// A picture as pixels.
class Texture : public Resource {
public:
    static constexpr int BytesPerPixel = 4;

    Texture() = default;
    Texture(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool hasMipMaps = false)
        : Width(width),
          Height(height),
          Pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * BytesPerPixel),
          Format(format),
          HasMipMaps(hasMipMaps) {}

    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;  ///< Red, green, blue and straight alpha, row by row from the top.

    /// How the graphics processor is to hold it.
    TextureFormat Format = TextureFormat::RGBA32;
    bool HasMipMaps = false;
    bool IsReadable = true;  ///< Otherwise the pixels are the renderer's, which may let go of them.
};
