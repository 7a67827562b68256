#pragma once

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

/// Tells dates that are set from those that are not, and words the time that remains.
namespace Pelmor::Utilities::PelmorDateTimeHelper {

/// An early date: the start of 1969, in UTC.
DateTime PelmorMinDateTime();
/// Later than the start of 1970.
bool IsDateTimeValid(DateTime date);

/// "3 days left", "47h 5m", "1m 1s" or "59s".
std::string GetCountDownString(TimeSpan remaining, std::string_view dayStyle = " left");
std::string GetCustomizedCountDownString(TimeSpan remaining, std::string_view preText, std::string_view postText,
                                         std::string_view dayStyle = " left");

}  // namespace Pelmor::Utilities::PelmorDateTimeHelper
