#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/JSONText.h"
#include "foundation/json/JSONValue.h"

namespace Pelmor::Utilities {

/// A record that converts to and from a JSON object.
class IParsableJSONListElement {
public:
    virtual ~IParsableJSONListElement() = default;

    /// True on success.
    virtual bool FromDict(const JSONObject& dict) = 0;
    virtual std::optional<JSONObject> ToDict() const = 0;
};

template <class Record>
concept JSONRecord = std::derived_from<Record, IParsableJSONListElement> && std::default_initializable<Record>;

/// A new record filled from the object, whatever FromDict answers.
template <JSONRecord Record>
Record RecordFromDict(const JSONObject& dict) {
    Record record;
    record.FromDict(dict);
    return record;
}

/// The record's object, or null when it has none.
JSONValue RecordToValue(const IParsableJSONListElement& record);

/// The counted form of a list is {"Count": 2, "Entry0": ..., "Entry1": ...}.
JSONObject ToCountedForm(const JSONList& entries);
/// None for a count of -1 and when an entry is no object; throws JSONError for a lower count or a missing entry.
std::optional<JSONList> FromCountedForm(const JSONObject& dict);

inline namespace IParsableJSONListElementMethods {

/// Empty when the record has no object.
std::string ToJSONString(const IParsableJSONListElement& element);
/// False for text that is empty or reads as null; throws JSONError as dictionaryFromJson does otherwise.
bool FromJSONString(IParsableJSONListElement& element, std::string_view json);

template <JSONRecord Record>
JSONObject ListToDict(const std::vector<Record>& list) {
    JSONList entries;
    for (const Record& record : list) entries.push_back(RecordToValue(record));
    return ToCountedForm(entries);
}

template <JSONRecord Record>
std::optional<std::vector<Record>> ListFromDict(const JSONObject& dict) {
    const std::optional<JSONList> entries = FromCountedForm(dict);
    if (!entries) return std::nullopt;
    std::vector<Record> list;
    for (const JSONValue& entry : *entries) list.push_back(RecordFromDict<Record>(*entry.As<JSONObject>()));
    return list;
}

template <JSONRecord Record>
std::string ListToJSONString(const std::vector<Record>& list) {
    return toJson(ListToDict(list));
}

template <JSONRecord Record>
std::optional<std::vector<Record>> ListFromJSONString(std::string_view json) {
    const std::optional<JSONObject> dict = dictionaryFromJson(json);
    return dict ? ListFromDict<Record>(*dict) : std::nullopt;
}

}  // namespace IParsableJSONListElementMethods
}  // namespace Pelmor::Utilities
