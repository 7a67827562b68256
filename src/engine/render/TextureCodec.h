#pragma once

#include <string>
#include <string_view>

#include "engine/render/Texture.h"

/// Between a texture's pixels and the bytes of picture files.
namespace TextureCodec {

/// A picture that claims a longer side is refused before anything is allocated for it.
inline constexpr int MaxSide = 8192;

/// Gives the texture the size and pixels of a PNG or JPEG picture. False, with nothing changed, for any other bytes.
bool Decode(std::string_view bytes, Texture& texture);

/// Throws std::runtime_error for a texture that is empty, or whose pixels do not match its size.
std::string EncodePng(const Texture& texture);

}  // namespace TextureCodec
