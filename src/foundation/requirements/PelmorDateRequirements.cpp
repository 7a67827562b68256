/*
 * Decides whether a moment lies in a configured window, and reads and writes that window. The type
 * picks which part of the dates is compared: the full moment, the time of day, the weekday, or the
 * place in the month or year. Once, daily and weekly windows share one bounds check that takes the
 * measure as a parameter. Monthly and yearly ones have their own functions, which rely on the
 * caller to see that both dates are set.
 */
#include "foundation/requirements/PelmorDateRequirements.h"

#include <algorithm>
#include <utility>

#include "foundation/dates/PelmorDateTimeHelper.h"
#include "foundation/json/DictionaryHelper_Dates.h"
#include "foundation/log/LogChannels.h"
#include "foundation/log/PelmorLog.h"

namespace Pelmor::Utilities {
namespace {

using namespace DictionaryHelper;
using PelmorDateTimeHelper::IsDateTimeValid;

constexpr std::string_view TypeKey = "T";
constexpr std::string_view LocalKey = "L";
constexpr std::string_view StartKey = "S";
constexpr std::string_view EndKey = "E";

/// A field that cannot be read keeps its default.
void ReadField(std::string_view key, const auto& read) {
    try {
        read();
    } catch (const JSONError& error) {
        PelmorLog::Error(UtilitiesLogChannel, "Date requirement '{0}' ignored: {1}", key, error.what());
    }
}

DateTime Moment(DateTime date) { return date; }

TimeSpan TimeOfDay(DateTime date) { return date.TimeOfDay(); }

// Drops the fraction of a second, so that a check at 17:00:00.4 still meets an end at 17:00:00.
TimeSpan WholeSecondsOfDay(DateTime date) {
    return date.TimeOfDay() - TimeSpan(date.Ticks() % TimeSpan::TicksPerSecond);
}

int DayOfWeek(DateTime date) { return date.DayOfWeek(); }

/// Unlike the day's number in its year, this is the same in leap years.
std::pair<int, int> MonthAndDay(DateTime date) { return {date.Month(), date.Day()}; }

/// Within one month the time of day counts on every day.
bool IsNoLaterInYear(DateTime first, DateTime second) {
    // Counted from 10 March 09:00, 12 March 08:00 fails on its time of day, while 1 April 08:00
    // passes on its month alone.
    if (first.Month() != second.Month()) return first.Month() < second.Month();
    return first.Day() <= second.Day() && WholeSecondsOfDay(first) <= WholeSecondsOfDay(second);
}

}  // namespace

bool PelmorDateRequirements::FromDict(const JSONObject& dict) {
    PelmorDateRequirements::Clear();
    // This comes before the dates, because reading them depends on it.
    AreDatesLocal = ReadBool(dict, LocalKey);
    ReadField(TypeKey, [&] { DateType = ReadEnum(dict, TypeKey, DateType); });
    ReadField(StartKey, [&] { ReadDateTime(dict, StartKey, StartDate, AreDatesLocal); });
    ReadField(EndKey, [&] { ReadDateTime(dict, EndKey, EndDate, AreDatesLocal); });
    return true;
}

std::optional<JSONObject> PelmorDateRequirements::ToDict() const {
    JSONObject dict{{std::string(TypeKey), DateType}, {std::string(LocalKey), AreDatesLocal}};
    AddDateTime(StartKey, StartDate, dict, AreDatesLocal);
    AddDateTime(EndKey, EndDate, dict, AreDatesLocal);
    return dict;
}

bool PelmorDateRequirements::IsDefault() const {
    return DateType == DateEventType::OneShot && !AreDatesLocal && StartDate == DateTime::MinValue() &&
           EndDate == DateTime::MinValue();
}

// Both ends are inclusive, and a date that is not set leaves its side open.
bool PelmorDateRequirements::IsWithinSetBounds(DateTime checkTime, auto measure) const {
    return (!IsDateTimeValid(StartDate) || measure(StartDate) <= measure(checkTime)) &&
           (!IsDateTimeValid(EndDate) || measure(checkTime) <= measure(EndDate));
}

bool PelmorDateRequirements::IsValid(DateTime checkTime) const {
    if (!IsDateTimeValid(checkTime)) return true;
    const bool areBothSet = IsDateTimeValid(StartDate) && IsDateTimeValid(EndDate);
    switch (DateType) {
        case DateEventType::OneShot: return IsWithinSetBounds(checkTime, Moment);
        case DateEventType::Daily: return IsWithinSetBounds(checkTime, TimeOfDay);
        case DateEventType::Weekly:
            // Day and time are tested apart: Monday 09:00 to Friday 17:00 means 09:00 to 17:00 on
            // each of those days, not one unbroken stretch.
            return IsWithinSetBounds(checkTime, DayOfWeek) && IsWithinSetBounds(checkTime, WholeSecondsOfDay);
        // Unless both dates are set, a monthly rule passes no set time, whereas a yearly one
        // passes them all.
        case DateEventType::Monthly: return areBothSet && IsWithinMonthlyWindow(checkTime);
        case DateEventType::Annually: return !areBothSet || IsWithinYearlyWindow(checkTime);
    }
    return true;
}

bool PelmorDateRequirements::IsWithinMonthlyWindow(DateTime checkTime) const {
    // A start on the 31st moves to the last day of a shorter month, such as 28 February 2023.
    const int firstDay = std::min(StartDate.Day(), DateTime::DaysInMonth(checkTime.Year(), checkTime.Month()));
    const TimeSpan elapsed =
        TimeSpan(checkTime.Day() - firstDay, 0, 0, 0) + WholeSecondsOfDay(checkTime) - WholeSecondsOfDay(StartDate);
    // The dates give the window's length, and the check's own month gives its start. For 5 January
    // 10:00 to 7 January 10:00, a check on 6 March 09:00 has 23 of 48 hours behind it and passes.
    return elapsed >= TimeSpan() && elapsed <= EndDate - StartDate;
}

bool PelmorDateRequirements::IsWithinYearlyWindow(DateTime checkTime) const {
    // Years count as a whole here; the place within the year is judged below.
    if (checkTime.Year() < StartDate.Year() || checkTime.Year() > EndDate.Year()) return false;
    if (MonthAndDay(StartDate) < MonthAndDay(EndDate)) {
        return IsNoLaterInYear(StartDate, checkTime) && IsNoLaterInYear(checkTime, EndDate);
    }

    // Reached when the start's month and day equal the end's or come after them.
    const auto placeInYear = [](DateTime date) { return std::pair(MonthAndDay(date), date.TimeOfDay()); };
    const bool hasStarted = placeInYear(StartDate) <= placeInYear(checkTime);
    const bool hasNotEnded = placeInYear(checkTime) <= placeInYear(EndDate);
    // A start later in its day than an end on the same date runs round the year to that end, as across the new year.
    const bool crossesNewYear = placeInYear(StartDate) > placeInYear(EndDate);
    // From 20 December to 5 January, 2 January passes because it has not ended, and 1 June fails
    // both tests. Without the crossing, both must hold.
    return crossesNewYear ? hasStarted || hasNotEnded : hasStarted && hasNotEnded;
}

}  // namespace Pelmor::Utilities
