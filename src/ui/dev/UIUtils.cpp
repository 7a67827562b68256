#include "ui/dev/UIUtils.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/math/Math.h"

namespace UIUtils {

std::string FormatValueCapped(int amount, int max) {
    return amount <= max ? std::to_string(amount) : fmt::format("{}{}", max, Defaults::Additional);
}

std::string FormatAmountCapped(int amount, int max) { return "x" + FormatValueCapped(amount, max); }

std::string FormatAmountWithRequrement(int amount, int required, int max) {
    return fmt::format("{}/{}", FormatValueCapped(amount, max), required);
}

std::string FormatSeconds(double seconds) {
    const int whole = TruncateToInt(seconds);
    return fmt::format("{}:{:02}", whole / SecondsInMinute, whole % SecondsInMinute);
}

// In whole numbers: SecToDays is a shade too small, and would make 24 hours of exactly one day.
std::string FormatSecondsToDays(double seconds) {
    const int whole = TruncateToInt(seconds);
    return fmt::format("{:02}:{:02}:{:02}:{:02}", whole / SecondsInDay, whole / SecondsInHour % HoursInDay,
                       whole / SecondsInMinute % MinutesInHour, whole % SecondsInMinute);
}

std::string FormatPercent(float fraction, float max) {
    return std::to_string(TruncateToInt(std::round(std::max(0.0f, std::min(fraction, max)) * 100)));
}

std::string FormatCoins(int coins) { return std::to_string(coins); }

std::string FormatLevel(int level) { return std::to_string(level); }

}  // namespace UIUtils
