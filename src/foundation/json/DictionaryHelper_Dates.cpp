/*
 * Stores dates in JSON as seconds since 1970 or as "seconds,letter" texts, and reads them back.
 * Writing goes through ConversionToSeconds and reading through FromSeconds, so `isLocal` must be
 * the same on both sides for a date to come back as written; the form with a kind carries that
 * choice in its letter. ReadDateTimeBinary bypasses the seconds altogether.
 */
#include "foundation/json/DictionaryHelper_Dates.h"

#include <stdexcept>

#include "foundation/text/CompositeFormat.h"
#include "foundation/text/Split.h"

namespace Pelmor::Utilities::DictionaryHelper {
namespace {

DateTimeToSecondsSinceEpochFunction ConversionToSeconds(bool isWallClock) {
    return isWallClock ? DateTimeToSecondsSinceEpochLocal : DateTimeToSecondsSinceEpoch;
}

// The wall-clock case uses the function without Local in its name, since a stored reading must not
// be shifted again. In a zone two hours ahead of UTC, a local 15:00 on 1 January 1970 is stored as
// 54000 with the flag and 46800 without, and both read back as 15:00.
DateTime FromSeconds(double seconds, bool isWallClock) {
    try {
        return isWallClock ? SecondsSinceEpochToDateTime(seconds) : SecondsSinceEpochToDateTimeLocal(seconds);
    } catch (const std::out_of_range&) {
        throw JSONError(CompositeFormat("{0} seconds after 1970 is not a date", seconds));
    }
}

std::string ToTextWithKind(DateTime date, DateTimeKind kind) {
    const bool isUtc = kind == DateTimeKind::Utc;
    const char* const letter = isUtc ? "U" : kind == DateTimeKind::Local ? "L" : "X";
    return CompositeFormat("{0},{1}", ConversionToSeconds(isUtc)(date), letter);
}

// The number is converted before the letter is checked, so a malformed number throws even beside
// an unknown letter. X comes back as a local date, just like L.
std::optional<DateTime> FromTextWithKind(std::string_view secondsText, std::string_view letter) {
    const double seconds = JSONTools::ReadDouble(JSONValue(secondsText).ConvertedTo(JSONValue::Kind::Double));
    if (letter != "U" && letter != "L" && letter != "X") return std::nullopt;
    return FromSeconds(seconds, letter == "U");
}

}  // namespace

double DateTimeToSecondsSinceEpoch(DateTime date) { return DateTimeToSecondsSinceEpochLocal(date.ToUniversalTime()); }

double DateTimeToSecondsSinceEpochLocal(DateTime date) { return (date - EpochDateTime()).TotalSeconds(); }

double DateTimeToMillisecondsSinceEpoch(DateTime date) {
    return (date.ToUniversalTime() - EpochDateTime()).TotalMilliseconds();
}

DateTime SecondsSinceEpochToDateTime(double seconds) { return EpochDateTime().AddSeconds(seconds); }

DateTime SecondsSinceEpochToDateTimeLocal(double seconds) { return SecondsSinceEpochToDateTime(seconds).ToLocalTime(); }

DateTime MillisecondsSinceEpochToDateTimeUtc(std::int64_t milliseconds) {
    return EpochDateTime().AddMilliseconds(static_cast<double>(milliseconds));
}

DateTime MillisecondsSinceEpochToDateTimeLocal(std::int64_t milliseconds) {
    return MillisecondsSinceEpochToDateTimeUtc(milliseconds).ToLocalTime();
}

bool AddDateTime(std::string_view key, DateTime date, JSONObject& dict, bool isLocal) {
    dict.Add(key, ConversionToSeconds(isLocal)(date));
    return true;
}

// A value of the wrong kind reads as 0 seconds, the start of 1970, and still answers true.
bool ReadDateTime(const JSONObject& dict, std::string_view key, DateTime& value, bool isLocal) {
    if (!dict.contains(key)) return false;
    value = FromSeconds(ReadDouble(dict, key), isLocal);
    return true;
}

bool AddDateTimeWithKind(std::string_view key, DateTime date, JSONObject& dict, DateTimeKind kind) {
    dict.Add(key, ToTextWithKind(date, kind == DateTimeKind::Unspecified ? date.Kind() : kind));
    return true;
}

bool ReadDateTimeWithKind(const JSONObject& dict, std::string_view key, DateTime& value) {
    const std::string text = ReadString(dict, key);
    const std::vector<std::string_view> pieces = Split(text, ",");
    if (pieces.size() != 2) return false;
    if (pieces[1].empty()) throw JSONError(CompositeFormat("The date '{0}' lacks the letter of its kind", text));
    // Only the first character counts, so "0,Local" is taken as L; ReadDateTimeWithKindList
    // compares the whole piece and skips such a text.
    const std::optional<DateTime> date = FromTextWithKind(pieces[0], pieces[1].substr(0, 1));
    if (date) value = *date;
    return date.has_value();
}

bool ReadDateTimeBinary(const JSONObject& dict, std::string_view key, DateTime& value) {
    if (!dict.contains(key)) return false;
    // A value that is not text is read as binary 0 rather than refused.
    const JSONValue text = ReadOptionalString(dict, key).value_or("0");
    try {
        value = DateTime::FromBinary(JSONTools::ReadInt64(text.ConvertedTo(JSONValue::Kind::Int64)));
    } catch (const std::out_of_range&) {
        throw JSONError(CompositeFormat("{0} is not the binary form of a date", text));
    }
    return true;
}

void WriteDateTimeList(std::string_view key, const std::vector<DateTime>& list, JSONObject& dict, bool isLocal) {
    JSONList seconds;
    for (const DateTime date : list) seconds.push_back(ConversionToSeconds(isLocal)(date));
    dict.Add(key, std::move(seconds));
}

bool ReadDateTimeList(const JSONObject& dict, std::string_view key, std::vector<DateTime>& list, bool isLocal) {
    const JSONValue* value = dict.Find(key);
    if (!value) return false;
    // Declared outside the loop so that a null finds the previous number: 10, null, 20 gives 10,
    // 10, 20, and a leading null gives 0.
    double seconds = 0;
    for (const JSONValue& element : JSONTools::RequireList(*value)) {
        if (!element.IsNull()) seconds = JSONTools::ReadDouble(element);
        list.push_back(FromSeconds(seconds, isLocal));
    }
    return true;
}

void WriteDateTimeWithKindList(std::string_view key, const std::vector<DateTime>& list, JSONObject& dict,
                               DateTimeKind kind) {
    StringList texts;
    // There is no fallback to the date's own kind as in AddDateTimeWithKind, so the default kind
    // writes X.
    for (const DateTime date : list) texts.push_back(ToTextWithKind(date, kind));
    // An empty list adds no key, unlike in WriteDateTimeList, and reading it back then answers
    // false.
    AddStringList(dict, key, texts);
}

bool ReadDateTimeWithKindList(const JSONObject& dict, std::string_view key, std::vector<DateTime>& list) {
    StringList texts;
    // ReadStringList answers true with an empty list for a value that is no list; the first test
    // turns that case into false.
    if (!JSONTools::ReadJSONList(dict, key) || !ReadStringList(dict, key, texts)) return false;
    for (const std::string& text : texts) {
        const std::vector<std::string_view> pieces = Split(text, ",");
        if (pieces.size() != 2) continue;
        if (const std::optional<DateTime> date = FromTextWithKind(pieces[0], pieces[1])) list.push_back(*date);
    }
    return true;
}

}  // namespace Pelmor::Utilities::DictionaryHelper
