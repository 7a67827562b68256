#pragma once

#include <array>
#include <optional>
#include <string_view>

/// Gives an enumeration's values their names. It stands after the enumeration, or after the class that holds it, in
/// the same namespace:
///
///     ENUM_NAMES(Tide, Ebb, Flood)
#define ENUM_NAMES(Enum, ...)                                                        \
    [[maybe_unused]] constexpr auto EnumNames(Enum) {                                \
        using enum Enum;                                                             \
        constexpr auto names = PairWithNames(std::array{__VA_ARGS__}, #__VA_ARGS__); \
        return names;                                                                \
    }

template <class Enum>
struct EnumName {
    Enum Value;
    std::string_view Name;
};

/// `names` holds one name for each value, with commas between them.
template <class Enum, size_t Count>
constexpr std::array<EnumName<Enum>, Count> PairWithNames(const std::array<Enum, Count>& values,
                                                          std::string_view names) {
    std::array<EnumName<Enum>, Count> entries{};
    for (size_t i = 0; i < Count; ++i) {
        names.remove_prefix(names.find_first_not_of(", "));
        entries[i] = {values[i], names.substr(0, names.find_first_of(", "))};
        names.remove_prefix(entries[i].Name.size());
    }
    return entries;
}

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
