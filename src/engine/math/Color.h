#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Hue, saturation and value, each from 0 to 1.
struct Hsv {
    float H = 0, S = 0, V = 0;
};

/// A colour as the screen shows it, each component from 0 to 1, with straight alpha.
struct Color {
    float R = 0, G = 0, B = 0, A = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    /// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a common colour name such as "red".
    static std::optional<Color> FromHtml(std::string_view text);
    static Color FromHsv(Hsv hsv);

    /// "#RRGGBBAA"
    std::string ToHtml() const;
    Hsv ToHsv() const;

    bool operator==(const Color&) const = default;
    Color operator+(Color other) const { return {R + other.R, G + other.G, B + other.B, A + other.A}; }
    Color operator-(Color other) const { return {R - other.R, G - other.G, B - other.B, A - other.A}; }
    Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
};
