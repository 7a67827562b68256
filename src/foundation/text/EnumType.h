#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/EnumNames.h"

/// The value's name, or its number when it has none.
template <NamedEnum Enum>
std::string NameOrNumberOf(Enum value) {
    const std::string_view name = NameOf(value);
    return name.empty() ? std::to_string(static_cast<std::int64_t>(value)) : std::string(name);
}

/// An enumeration that is only known at run time. There is one for each, so they are compared by address.
struct EnumType {
    std::string (*NameOfValue)(std::int64_t value);
    std::optional<std::int64_t> (*ValueOfName)(std::string_view name);
};

template <NamedEnum Enum>
inline constexpr EnumType EnumTypeOf{
    [](std::int64_t value) { return NameOrNumberOf(static_cast<Enum>(value)); },
    [](std::string_view name) -> std::optional<std::int64_t> {
        if (const std::optional<Enum> value = EnumFromName<Enum>(name)) return static_cast<std::int64_t>(*value);
        return std::nullopt;
    },
};

/// A value of such an enumeration.
struct EnumValue {
    const EnumType* Type = nullptr;
    std::int64_t Value = 0;

    bool operator==(const EnumValue&) const = default;
};
