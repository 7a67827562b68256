#pragma once

#include <compare>
#include <cstdint>

/// A length of time, counted in ticks of 100 nanoseconds. It may be negative.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _Ticks(ticks) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : _Ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

    /// These round to the microsecond, and throw std::out_of_range for what no two dates are apart.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);

    constexpr std::int64_t Ticks() const { return _Ticks; }

    /// The whole days, then the hours within the day, and so on.
    constexpr int Days() const { return static_cast<int>(_Ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_Ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_Ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_Ticks / TicksPerSecond % 60); }

    constexpr double TotalSeconds() const { return In(TicksPerSecond); }
    constexpr double TotalMilliseconds() const { return In(TicksPerMillisecond); }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_Ticks + other._Ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_Ticks - other._Ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-_Ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    // In two steps, because a double cannot hold the ticks of more than 28 years exactly.
    constexpr double In(std::int64_t unit) const {
        const std::int64_t whole = _Ticks / unit;
        return static_cast<double>(whole) + static_cast<double>(_Ticks % unit) / static_cast<double>(unit);
    }

    std::int64_t _Ticks = 0;
};
