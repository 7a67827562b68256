#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include <fmt/core.h>

#include "engine/math/Math.h"
#include "foundation/text/EnumType.h"

// Format texts with numbered placeholders: "{0}", "{1,-8}" (aligned in 8 places), "{2:F2}" (with a number format: D, F,
// N, X, or a picture such as "#000" or "0.0#"). "{{" and "}}" stand for braces.

/// Numbers stay numbers until their placeholder is known.
using FormatArgument = std::variant<std::string, std::int64_t, std::uint64_t, float, double>;
using FormatArguments = std::span<const FormatArgument>;

/// Booleans read "True" and "False", enumerations by name where they have names, other things by their ToString().
template <class Value>
FormatArgument MakeFormatArgument(const Value& value) {
    if constexpr (std::is_same_v<Value, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<Value, char>) {
        return std::string(1, value);
    } else if constexpr (NamedEnum<Value>) {
        return NameOrNumberOf(value);
    } else if constexpr (std::is_floating_point_v<Value>) {
        return value;
    } else if constexpr (std::is_unsigned_v<Value>) {
        return static_cast<std::uint64_t>(value);
    } else if constexpr (std::is_integral_v<Value> || std::is_enum_v<Value>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_convertible_v<Value, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (requires { value.ToString(); }) {
        return std::string(value.ToString());
    } else if constexpr (std::is_same_v<Value, Vector2> || std::is_same_v<Value, Vector3>) {
        return ToString(value);
    } else if constexpr (requires { value.has_value(); }) {
        return value.has_value() ? MakeFormatArgument(*value) : FormatArgument();
    } else {
        return fmt::format("{}", value);
    }
}

template <class... Values>
std::array<FormatArgument, sizeof...(Values)> MakeFormatArguments(const Values&... values) {
    return {MakeFormatArgument(values)...};
}

/// The format as it stands when there are no arguments, or when it does not fit them.
std::string FillInFormat(std::string_view format, FormatArguments arguments);

std::string CompositeFormat(std::string_view format, const auto&... arguments) {
    return FillInFormat(format, MakeFormatArguments(arguments...));
}
