/*
 * Finds a picture's size in its raw bytes without decoding it. What doesn't start as a PNG is read
 * as SVG text. The helpers answer zero for a size that they can't find, and the constructor turns
 * that into an exception, so a constructed sprite starts with a finite, positive size.
 */
#include "engine/ui/Sprite.h"

#include <cctype>
#include <charconv>
#include <stdexcept>

namespace UI {
namespace {

/// The number that an attribute of the tag starts with; 0 when there is none.
float NumberAttribute(std::string_view tag, const std::string& name) {
    for (size_t at = tag.find(name + "="); at != std::string_view::npos; at = tag.find(name + "=", at + 1)) {
        const size_t valueAt = at + name.size() + 2;
        // The blank before the name keeps "stroke-width" from passing for "width". The tag starts
        // with "<svg", so a match has a character before it.
        if (!std::isspace(static_cast<unsigned char>(tag[at - 1])) || valueAt > tag.size()) continue;
        float value = 0;
        // Stops at the first character that isn't part of the number, so "120px" gives 120;
        // without a number the value stays 0.
        std::from_chars(tag.data() + valueAt, tag.data() + tag.size(), value);
        return value;
    }
    return 0;
}

Vector2 SvgSize(std::string_view text) {
    const size_t start = text.find("<svg");
    if (start == std::string_view::npos) return {};
    const std::string_view tag = text.substr(start, text.find('>', start) - start);
    return {NumberAttribute(tag, "width"), NumberAttribute(tag, "height")};
}

Vector2 PngSize(std::string_view bytes) {
    constexpr size_t WidthAt = 16, HeightAt = 20;
    if (bytes.size() < HeightAt + 4) return {};
    const auto bigEndian = [&](size_t at) {
        uint32_t value = 0;
        // Most significant byte first: 00 00 01 2C is 300. The cast keeps bytes from 80 up from
        // being sign-extended over the others.
        for (const char byte : bytes.substr(at, 4)) value = value << 8 | static_cast<uint8_t>(byte);
        return value;
    };
    return {bigEndian(WidthAt), bigEndian(HeightAt)};
}

}  // namespace

// The members are declared in this order, and each initializer reads those before it.
Sprite::Sprite(std::string bytes)
    : Bytes(std::move(bytes)), IsSvg(!Bytes.starts_with("\x89PNG")), Size(IsSvg ? SvgSize(Bytes) : PngSize(Bytes)) {
    if (!IsFinite(Size) || Size.x <= 0 || Size.y <= 0) {
        throw std::runtime_error("not an SVG or PNG picture with a width and a height");
    }
}

Asset<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    const auto found = Sprites.find(name);
    return found == Sprites.end() ? nullptr : found->second;
}

}  // namespace UI
