#include "ui/dev/UIUtils.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/math/Math.h"

namespace UIUtils {
namespace {

/// Times are whole numbers in double precision, so that none is too long to show. Without a sign for -0.
std::string WholeNumber(double whole) { return fmt::format("{:.0f}", whole + 0.0); }

/// At least two digits, with the sign before them: "-05".
std::string TwoDigits(double whole) { return fmt::format("{}{:02.0f}", whole < 0 ? "-" : "", std::abs(whole)); }

/// The whole seconds of a time, and none for a time that is no number or endless, which has no digits to show.
double WholeSeconds(double seconds) { return std::isfinite(seconds) ? std::trunc(seconds) : 0; }

}  // namespace

std::string FormatValueCapped(int amount, int max) {
    return amount <= max ? std::to_string(amount) : fmt::format("{}{}", max, Defaults::Additional);
}

std::string FormatAmountCapped(int amount, int max) { return "x" + FormatValueCapped(amount, max); }

std::string FormatAmountWithRequrement(int amount, int required, int max) {
    return fmt::format("{}/{}", FormatValueCapped(amount, max), required);
}

std::string FormatSeconds(double seconds) {
    const double whole = WholeSeconds(seconds);
    return fmt::format("{}:{}", WholeNumber(std::trunc(whole / SecondsInMinute)),
                       TwoDigits(std::fmod(whole, SecondsInMinute)));
}

// In whole seconds rather than through the single-precision factors: SecToDays is a shade too small, and would make
// 24 hours of exactly one day.
std::string FormatSecondsToDays(double seconds) {
    const double whole = WholeSeconds(seconds);
    return fmt::format("{}:{}:{}:{}", TwoDigits(std::trunc(whole / SecondsInDay)),
                       TwoDigits(std::trunc(std::fmod(whole, SecondsInDay) / SecondsInHour)),
                       TwoDigits(std::trunc(std::fmod(whole, SecondsInHour) / SecondsInMinute)),
                       TwoDigits(std::fmod(whole, SecondsInMinute)));
}

std::string FormatPercent(float fraction, float max) {
    return std::to_string(TruncateToInt(std::round(std::max(0.0f, std::min(fraction, max)) * 100)));
}

std::string FormatCoins(int coins) { return std::to_string(coins); }

std::string FormatLevel(int level) { return std::to_string(level); }

}  // namespace UIUtils
