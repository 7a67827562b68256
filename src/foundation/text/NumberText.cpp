#include "foundation/text/NumberText.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace {

std::string FloatToText(std::floating_point auto value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    std::string text = fmt::format("{}", value);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

}  // namespace

std::string_view TrimNumberText(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    text = text.substr(0, text.find_last_not_of(Blanks) + 1);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

std::string NumberToText(float value) { return FloatToText(value); }

std::string NumberToText(double value) { return FloatToText(value); }
