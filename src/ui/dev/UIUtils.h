#pragma once

#include <string>
#include <string_view>

/// Amounts, times and percentages as a display shows them.
namespace UIUtils {

inline constexpr int SecondsInMinute = 60;
inline constexpr int MinutesInHour = 60;
inline constexpr int HoursInDay = 24;
inline constexpr int SecondsInHour = SecondsInMinute * MinutesInHour;
inline constexpr int SecondsInDay = SecondsInHour * HoursInDay;
inline constexpr float SecToMin = 1.0f / SecondsInMinute;
inline constexpr float SecToHours = 1.0f / SecondsInHour;
inline constexpr float SecToDays = 1.0f / SecondsInDay;

namespace Defaults {
inline constexpr std::string_view UnknownText = "????";
inline constexpr std::string_view AmountFormat = "x{0}{1}";
inline constexpr std::string_view Additional = "+";
inline constexpr int MaxDisplayAmount = 999;
inline constexpr std::string_view InvalidText = "INVALID";
inline constexpr std::string_view InvalidNumber3Digit = "888";
}  // namespace Defaults

/// "999", or "999+" above the maximum.
std::string FormatValueCapped(int amount, int max = Defaults::MaxDisplayAmount);
/// "x999", or "x999+".
std::string FormatAmountCapped(int amount, int max = Defaults::MaxDisplayAmount);
/// "3/5", or "999+/5".
std::string FormatAmountWithRequrement(int amount, int required, int max = Defaults::MaxDisplayAmount);
/// "2:05"
std::string FormatSeconds(double seconds);
/// "01:23:59:59"
std::string FormatSecondsToDays(double seconds);
/// "50" for a half; the fraction is clamped to 0..max.
std::string FormatPercent(float fraction, float max = 1);
std::string FormatCoins(int coins);
std::string FormatLevel(int level);

}  // namespace UIUtils
