#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/resources/Resource.h"

namespace UI {

/// A picture for the user interface: an .svg or .png file, which the renderer decodes at the size that it needs.
class Sprite : public Resource {
public:
    /// Throws when the bytes are no picture with a width and a height.
    explicit Sprite(std::string bytes);

    std::string Bytes;
    bool IsSvg = false;
    Vector2 Size;  ///< Its own, in canvas units.
};

/// Sprites by name: an .atlas.json file, an object of name to resource path.
class SpriteAtlas : public Resource {
public:
    /// None for an unknown name.
    Asset<Sprite> GetSprite(std::string_view name) const;

    std::map<std::string, Asset<Sprite>, std::less<>> Sprites;
};

}  // namespace UI
