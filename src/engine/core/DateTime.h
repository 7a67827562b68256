#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "engine/core/TimeSpan.h"

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

/// A calendar date and time of day in the years 1 to 9999, counted in ticks from 0001-01-01 00:00:00.
/// Its kind says which clock it was read from; comparisons and differences ignore the kind.
/// Whatever would give a date outside those years throws std::out_of_range.
class DateTime {
public:
    /// The least date.
    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    /// 1970-01-01 00:00:00 UTC.
    static DateTime UnixEpoch();
    /// The device's clock.
    static DateTime Now();
    static DateTime UtcNow();
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return _Ticks; }
    constexpr DateTimeKind Kind() const { return _Kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;  ///< From 1.
    int DayOfWeek() const;  ///< Sunday is 0.
    TimeSpan TimeOfDay() const { return TimeSpan(_Ticks % TimeSpan::TicksPerDay); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }

    /// Through the device's time zone; an unspecified date counts as being of the other kind.
    /// The least and the greatest date stand for "no date", and keep their ticks.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    /// The ticks in the low 62 bits and the kind in the top two. A local date travels as its UTC ticks.
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t binary);

    /// As "2024-03-09 17:05:00".
    std::string ToString() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(_Ticks - other._Ticks); }
    constexpr bool operator==(const DateTime& other) const { return _Ticks == other._Ticks; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return _Ticks <=> other._Ticks; }

private:
    std::int64_t _Ticks = 0;
    DateTimeKind _Kind = DateTimeKind::Unspecified;
};
