#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

/// The sprite's pixels, about `width` across; a PNG is never enlarged. Throws when the picture is faulty.
Texture RasterizeSprite(const UI::Sprite& sprite, int width);
