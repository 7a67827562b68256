/*
 * Supplies a date that stands for "not set", tests for it, and words a remaining time in its
 * largest units. PelmorMinDateTime lies a year before the epoch, so IsDateTimeValid refuses it, as
 * it does the epoch itself.
 */
#include "foundation/dates/PelmorDateTimeHelper.h"

#include "foundation/text/CompositeFormat.h"

namespace Pelmor::Utilities::PelmorDateTimeHelper {

DateTime PelmorMinDateTime() { return DateTime(1969, 1, 1, 0, 0, 0, DateTimeKind::Utc); }

bool IsDateTimeValid(DateTime date) { return date > DateTime::UnixEpoch(); }

std::string GetCountDownString(TimeSpan remaining, std::string_view dayStyle) {
    if (remaining.Days() >= 2) return CompositeFormat("{0:0} days{1}", remaining.Days(), dayStyle);
    // Below two days, days are counted as hours: 1 day, 23 hours and 5 minutes gives "47h 5m".
    const int hours = remaining.Days() * 24 + remaining.Hours();
    if (hours >= 1) return CompositeFormat("{0:0}h {1:0}m", hours, remaining.Minutes());
    if (remaining.Minutes() >= 1) return CompositeFormat("{0:0}m {1:0}s", remaining.Minutes(), remaining.Seconds());
    return CompositeFormat("{0:0}s", remaining.Seconds());
}

std::string GetCustomizedCountDownString(TimeSpan remaining, std::string_view preText, std::string_view postText,
                                         std::string_view dayStyle) {
    return CompositeFormat("{0}{1}{2}", preText, GetCountDownString(remaining, dayStyle), postText);
}

}  // namespace Pelmor::Utilities::PelmorDateTimeHelper
