#include "engine/core/DateTime.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/device/Device.h"

namespace chrono = std::chrono;

namespace {

using TickDuration = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;

constexpr int LastYear = 9999;
constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;

constexpr std::int64_t TicksAtStartOf(chrono::sys_days day) { return (day - FirstDay).count() * TimeSpan::TicksPerDay; }

constexpr std::int64_t EpochTicks = TicksAtStartOf(chrono::sys_days());
constexpr std::int64_t MaxTicks = TicksAtStartOf(chrono::year(LastYear + 1) / 1 / 1) - 1;
constexpr int KindShift = 62;

void RequireRange(std::int64_t value, std::int64_t least, std::int64_t most) {
    if (value < least || value > most) throw std::out_of_range("There is no such date");
}

chrono::sys_days DayOf(std::int64_t ticks) { return FirstDay + chrono::days(ticks / TimeSpan::TicksPerDay); }

chrono::year_month_day CalendarDateOf(std::int64_t ticks) { return DayOf(ticks); }

std::int64_t UtcOffsetAt(std::int64_t utcTicks) {
    const WallClock::TimePoint moment(chrono::floor<chrono::microseconds>(TickDuration(utcTicks - EpochTicks)));
    return TickDuration(Device::Current().Clock.UtcOffsetAt(moment)).count();
}

DateTime Shifted(std::int64_t ticks, std::int64_t offset, DateTimeKind kind) {
    if (ticks == 0 || ticks == MaxTicks) return DateTime(ticks, kind);
    return DateTime(std::clamp<std::int64_t>(ticks + offset, 0, MaxTicks), kind);
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _Ticks(ticks), _Kind(kind) {
    RequireRange(ticks, 0, MaxTicks);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : _Kind(kind) {
    RequireRange(day, 1, DaysInMonth(year, month));
    RequireRange(hour, 0, 23);
    RequireRange(minute, 0, 59);
    RequireRange(second, 0, 59);
    _Ticks = TicksAtStartOf(chrono::year(year) / month / day) + TimeSpan(0, hour, minute, second).Ticks();
}

DateTime DateTime::MaxValue() { return DateTime(MaxTicks); }

DateTime DateTime::UnixEpoch() { return DateTime(EpochTicks, DateTimeKind::Utc); }

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::UtcNow() {
    return UnixEpoch() + TimeSpan(TickDuration(Device::Current().Clock.UtcNow().time_since_epoch()).count());
}

int DateTime::DaysInMonth(int year, int month) {
    RequireRange(year, 1, LastYear);
    RequireRange(month, 1, 12);
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const { return static_cast<int>(CalendarDateOf(_Ticks).year()); }

int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDateOf(_Ticks).month())); }

int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDateOf(_Ticks).day())); }

int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

int DateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday(DayOf(_Ticks)).c_encoding()); }

DateTime DateTime::ToUniversalTime() const {
    if (_Kind == DateTimeKind::Utc) return *this;
    // The offset belongs to the moment that is being looked for, so a first guess at that moment picks it.
    const std::int64_t guess = _Ticks - UtcOffsetAt(_Ticks);
    return Shifted(_Ticks, -UtcOffsetAt(guess), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_Kind == DateTimeKind::Local) return *this;
    return Shifted(_Ticks, UtcOffsetAt(_Ticks), DateTimeKind::Local);
}

std::int64_t DateTime::ToBinary() const {
    const std::int64_t ticks = _Kind == DateTimeKind::Local ? ToUniversalTime()._Ticks : _Ticks;
    return ticks | static_cast<std::int64_t>(_Kind) << KindShift;
}

DateTime DateTime::FromBinary(std::int64_t binary) {
    const std::int64_t ticks = binary & ((std::int64_t{1} << KindShift) - 1);
    const bool isLocal = binary < 0;
    if (isLocal) return DateTime(ticks, DateTimeKind::Utc).ToLocalTime();
    return DateTime(ticks, static_cast<DateTimeKind>(binary >> KindShift));
}

std::string DateTime::ToString() const {
    const TimeSpan time = TimeOfDay();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), time.Hours(), time.Minutes(),
                       time.Seconds());
}

DateTime DateTime::operator+(TimeSpan span) const {
    RequireRange(span.Ticks(), -_Ticks, MaxTicks - _Ticks);
    return DateTime(_Ticks + span.Ticks(), _Kind);
}
