#pragma once

#include <type_traits>

/// An enumeration becomes a set of bits through a function beside it (a friend, when it is nested in a class):
///
///     constexpr bool IsFlagSet(Lights) { return true; }
template <class Enum>
concept FlagSet = requires(Enum flags) {
    IsFlagSet(flags);
};

template <FlagSet Enum>
constexpr Enum operator|(Enum a, Enum b) {
    using Bits = std::underlying_type_t<Enum>;
    return static_cast<Enum>(static_cast<Bits>(a) | static_cast<Bits>(b));
}

/// Whether every one of the flags is set, so true for none at all.
template <FlagSet Enum>
constexpr bool HasFlags(Enum set, Enum flags) {
    return (set | flags) == set;
}

template <FlagSet Enum>
constexpr void SetFlags(Enum& set, Enum flags, bool on = true) {
    using Bits = std::underlying_type_t<Enum>;
    set = on ? set | flags : static_cast<Enum>(static_cast<Bits>(set) & ~static_cast<Bits>(flags));
}
