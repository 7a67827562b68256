#pragma once

#include <string_view>

/// Where the library's small services report bad data.
inline constexpr std::string_view UtilitiesLogChannel = "Utilities";
