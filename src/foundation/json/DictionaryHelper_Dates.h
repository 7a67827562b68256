#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "foundation/json/DictionaryHelper.h"

// Dates in JSON are seconds since the start of 1970. With `isLocal` it is the wall-clock reading that is stored, and it
// comes back as written; without, the moment is stored in UTC and comes back as a local date.
// The form with a kind is the text "seconds,letter": U for a UTC date, L for a local one, X for an unspecified one.
// The adds throw JSONError when the key is taken, the reads when a number is malformed or beyond the calendar.
namespace Pelmor::Utilities::DictionaryHelper {

using DateTimeToSecondsSinceEpochFunction = double (*)(DateTime);

inline DateTime EpochDateTime() { return DateTime::UnixEpoch(); }

double DateTimeToSecondsSinceEpoch(DateTime date);
/// The wall-clock reading, counted as if it were UTC.
double DateTimeToSecondsSinceEpochLocal(DateTime date);
double DateTimeToMillisecondsSinceEpoch(DateTime date);
DateTime SecondsSinceEpochToDateTime(double seconds);
DateTime SecondsSinceEpochToDateTimeLocal(double seconds);
DateTime MillisecondsSinceEpochToDateTimeUtc(std::int64_t milliseconds);
DateTime MillisecondsSinceEpochToDateTimeLocal(std::int64_t milliseconds);

bool AddDateTime(std::string_view key, DateTime date, JSONObject& dict, bool isLocal = false);
bool ReadDateTime(const JSONObject& dict, std::string_view key, DateTime& value, bool isLocal = false);

/// An unspecified kind stands for the date's own.
bool AddDateTimeWithKind(std::string_view key, DateTime date, JSONObject& dict,
                         DateTimeKind kind = DateTimeKind::Unspecified);
bool ReadDateTimeWithKind(const JSONObject& dict, std::string_view key, DateTime& value);

/// From a text that holds the date's binary form in decimal.
bool ReadDateTimeBinary(const JSONObject& dict, std::string_view key, DateTime& value);

void WriteDateTimeList(std::string_view key, const std::vector<DateTime>& list, JSONObject& dict, bool isLocal = false);
/// Appends. A null element repeats the one before it.
bool ReadDateTimeList(const JSONObject& dict, std::string_view key, std::vector<DateTime>& list, bool isLocal = false);

void WriteDateTimeWithKindList(std::string_view key, const std::vector<DateTime>& list, JSONObject& dict,
                               DateTimeKind kind = DateTimeKind::Unspecified);
/// Appends, skipping the texts that are not of the form.
bool ReadDateTimeWithKindList(const JSONObject& dict, std::string_view key, std::vector<DateTime>& list);

}  // namespace Pelmor::Utilities::DictionaryHelper
