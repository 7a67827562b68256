/*
 * Turns fractional milliseconds or seconds into ticks by handling whole units and the fraction
 * apart, so that the whole part converts exactly.
 */
#include "engine/core/TimeSpan.h"

#include <cmath>
#include <stdexcept>

namespace {

constexpr double LongestSpanInTicks = 10'000 * 366.0 * TimeSpan::TicksPerDay;
constexpr std::int64_t TicksPerMicrosecond = 10;

TimeSpan FromUnits(double count, std::int64_t ticksPerUnit) {
    // Written so that NaN, which fails every ordered comparison, throws as well.
    const bool fits = std::abs(count) * static_cast<double>(ticksPerUnit) <= LongestSpanInTicks;
    if (!fits) throw std::out_of_range("The time span is too long");
    const double whole = std::trunc(count);
    const std::int64_t microsecondsPerUnit = ticksPerUnit / TicksPerMicrosecond;
    // For 1.5 seconds, 1 whole unit gives 10,000,000 ticks and 500,000 microseconds give 5,000,000
    // more.
    const auto microseconds = std::llround((count - whole) * static_cast<double>(microsecondsPerUnit));
    return TimeSpan(static_cast<std::int64_t>(whole) * ticksPerUnit + microseconds * TicksPerMicrosecond);
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, TicksPerMillisecond); }

TimeSpan TimeSpan::FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }
