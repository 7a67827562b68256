#include "engine/math/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace {

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"aqua", "#00FFFF"},    {"black", "#000000"},  {"blue", "#0000FF"},   {"brown", "#A52A2A"}, {"cyan", "#00FFFF"},
    {"fuchsia", "#FF00FF"}, {"gray", "#808080"},   {"green", "#008000"},  {"grey", "#808080"},  {"lime", "#00FF00"},
    {"magenta", "#FF00FF"}, {"maroon", "#800000"}, {"navy", "#000080"},   {"olive", "#808000"}, {"orange", "#FFA500"},
    {"purple", "#800080"},  {"red", "#FF0000"},    {"silver", "#C0C0C0"}, {"teal", "#008080"},  {"white", "#FFFFFF"},
    {"yellow", "#FFFF00"}};

std::optional<Color> FromHexDigits(std::string_view digits) {
    const size_t width = digits.size() <= 4 ? 1 : 2;
    if (digits.size() != 3 * width && digits.size() != 4 * width) return std::nullopt;
    uint8_t bytes[] = {0, 0, 0, 255};
    for (size_t i = 0; i * width < digits.size(); ++i) {
        const char* first = digits.data() + i * width;
        if (std::from_chars(first, first + width, bytes[i], 16).ptr != first + width) return std::nullopt;
        if (width == 1) bytes[i] *= 17;
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

long ToByte(float component) { return std::lround(std::clamp(component, 0.0f, 1.0f) * 255); }

}  // namespace

std::optional<Color> Color::FromHtml(std::string_view text) {
    if (text.starts_with('#')) return FromHexDigits(text.substr(1));
    const auto sameLetter = [](char given, char lower) { return given == lower || given == lower - 'a' + 'A'; };
    for (const auto& [name, html] : NamedColors) {
        if (std::equal(text.begin(), text.end(), name.begin(), name.end(), sameLetter)) return FromHtml(html);
    }
    return std::nullopt;
}

Color Color::FromHsv(Hsv hsv) {
    const auto channel = [&](float offset) {
        const float sector = std::fmod(offset + (hsv.H - std::floor(hsv.H)) * 6, 6.0f);
        return hsv.V * (1 - hsv.S * std::clamp(std::min(sector, 4 - sector), 0.0f, 1.0f));
    };
    return {channel(5), channel(3), channel(1)};
}

std::string Color::ToHtml() const {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", ToByte(R), ToByte(G), ToByte(B), ToByte(A));
}

Hsv Color::ToHsv() const {
    const float max = std::max({R, G, B});
    const float chroma = max - std::min({R, G, B});
    if (chroma <= 0 || max <= 0) return {0, 0, max};
    const float sector = max == R ? (G - B) / chroma : max == G ? 2 + (B - R) / chroma : 4 + (R - G) / chroma;
    return {(sector < 0 ? sector + 6 : sector) / 6, chroma / max, max};
}
