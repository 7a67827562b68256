#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

// Numbers to and from text, alike under every system locale.

/// The text without the blanks around it and without a leading plus sign.
std::string_view TrimNumberText(std::string_view text);

/// A decimal number with an optional sign and blanks around it; none for anything else, or when it does not fit.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = TrimNumberText(text);
    const char* const end = text.data() + text.size();
    Number value{};
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    // The words "inf" and "nan" are no decimal numbers.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

/// The shortest text that reads back to the same value, as "5", "0.1" or "1E+20".
std::string NumberToText(float value);
std::string NumberToText(double value);
