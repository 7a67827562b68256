#pragma once

/// Marks a tuning field for the developer menu.
struct DevMenu {};

/// Marks a number, with the range that its slider covers.
template <class Number>
struct DevMenuRange : DevMenu {
    constexpr DevMenuRange(Number min, Number max) : Min(min), Max(max) {}

    Number Min, Max;
};

using DevMenuFloat = DevMenuRange<float>;
using DevMenuInt = DevMenuRange<int>;
