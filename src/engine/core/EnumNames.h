#pragma once

#include <array>
#include <optional>
#include <string_view>

/// An enumeration gets names for its values from a function beside it (a friend, when it is nested in a class):
///
///     constexpr auto EnumNames(Tide) {
///         return std::to_array<EnumName<Tide>>({{Tide::Ebb, "Ebb"}, {Tide::Flood, "Flood"}});
///     }
template <class Enum>
struct EnumName {
    Enum Value;
    std::string_view Name;
};

template <class Enum>
concept NamedEnum = requires(Enum value) {
    EnumNames(value);
};

/// Empty for a value without a name.
template <NamedEnum Enum>
constexpr std::string_view NameOf(Enum value) {
    for (const auto& entry : EnumNames(value)) {
        if (entry.Value == value) return entry.Name;
    }
    return {};
}

template <NamedEnum Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
    for (const auto& entry : EnumNames(Enum{})) {
        if (entry.Name == name) return entry.Value;
    }
    return std::nullopt;
}
