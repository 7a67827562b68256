#pragma once

#include <string_view>

#include "engine/math/Math.h"

namespace PelmorStringHelper {

/// From "1,2,3". Anything but three numbers gives the zero vector and an assertion.
Vector3 StringToVector3(std::string_view text);
/// Counts UTF-16 code units.
int NumberOfCharInString(std::string_view text, char16_t character);
/// "st", "nd", "rd" or "th".
std::string_view GetOrdinalSuffix(int value);

}  // namespace PelmorStringHelper
