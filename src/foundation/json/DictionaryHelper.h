#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/JSONTools.h"

/// How records read and write their fields in a JSON object. The same rules hold throughout:
/// - A missing key gives the caller's default, or false with the destination untouched.
/// - A value of the wrong kind gives that kind's zero (or an empty list or map), never the caller's default.
/// - `success` tells whether the key was there, not whether its value was of the right kind.
/// - A scalar add leaves out a value that equals its default, and never overwrites. The adds of lists and maps throw
///   JSONError when the key is taken.
/// Dates are in DictionaryHelper_Dates.h; vectors and colours in DictionaryHelper_Math.h.
namespace Pelmor::Utilities::DictionaryHelper {

using JSONTools::StringList;

inline constexpr int DefaultInt = 0;
inline constexpr float DefaultFloat = 0.0f;
inline constexpr double DefaultDouble = 0.0;

std::string ReadString(const JSONObject& dict, std::string_view key, std::string_view defaultValue = "",
                       bool* success = nullptr);
/// Answers whether the key was there.
bool ReadString(const JSONObject& dict, std::string_view key, std::string* value, std::string_view defaultValue = "");
/// For the callers to whom a value that is not text (none) is something else than empty text.
std::optional<std::string> ReadOptionalString(const JSONObject& dict, std::string_view key,
                                              std::optional<std::string> defaultValue = std::nullopt);
bool ReadBool(const JSONObject& dict, std::string_view key, bool defaultValue = false, bool* success = nullptr);
int ReadInt(const JSONObject& dict, std::string_view key, int defaultValue = DefaultInt, bool* success = nullptr);
std::uint32_t ReadUInt(const JSONObject& dict, std::string_view key, std::uint32_t defaultValue = 0,
                       bool* success = nullptr);
std::int64_t ReadInt64(const JSONObject& dict, std::string_view key, std::int64_t defaultValue = 0,
                       bool* success = nullptr);
std::uint64_t ReadUInt64(const JSONObject& dict, std::string_view key, std::uint64_t defaultValue = 0);
double ReadDouble(const JSONObject& dict, std::string_view key, double defaultValue = DefaultDouble,
                  bool* success = nullptr);
float ReadFloat(const JSONObject& dict, std::string_view key, float defaultValue = DefaultFloat,
                bool* success = nullptr);

/// An unknown name gives none or the default. They throw JSONError for a value that is not text.
std::optional<EnumValue> ReadGenericEnum(const EnumType& type, const JSONObject& dict, std::string_view key,
                                         bool* success = nullptr);

template <NamedEnum Enum>
Enum ReadEnum(const JSONObject& dict, std::string_view key, Enum defaultValue = {}) {
    const JSONValue* value = dict.Find(key);
    return value ? JSONTools::ReadEnum(*value, defaultValue) : defaultValue;
}

template <class Value>
void AddScalar(JSONObject& dict, std::string_view key, Value value, Value defaultValue, bool addIfDefault) {
    if (addIfDefault || value != defaultValue) dict.TryAdd(key, value);
}

void AddString(JSONObject& dict, std::string_view key, std::string_view value, std::string_view defaultValue = "",
               bool addIfDefault = false);
void AddBool(JSONObject& dict, std::string_view key, bool value, bool defaultValue = false, bool addIfDefault = false);
void AddInt(JSONObject& dict, std::string_view key, int value, int defaultValue = DefaultInt,
            bool addIfDefault = false);
void AddInt64(JSONObject& dict, std::string_view key, std::int64_t value, std::int64_t defaultValue = 0,
              bool addIfDefault = false);
void AddUInt(JSONObject& dict, std::string_view key, std::uint32_t value, std::uint32_t defaultValue = 0,
             bool addIfDefault = false);
void AddULong(JSONObject& dict, std::string_view key, std::uint64_t value, std::uint64_t defaultValue = 0,
              bool addIfDefault = false);
void AddFloat(JSONObject& dict, std::string_view key, float value, float defaultValue = DefaultFloat,
              bool addIfDefault = false);
void AddDouble(JSONObject& dict, std::string_view key, double value, double defaultValue = DefaultDouble,
               bool addIfDefault = false);
/// Adds nothing unless the value is one of an enumeration.
void AddGenericEnum(JSONObject& dict, std::string_view key, const JSONValue& value);

template <NamedEnum Enum>
void AddEnum(JSONObject& dict, std::string_view key, Enum value, Enum defaultValue = {}, bool addIfDefault = false) {
    AddScalar(dict, key, value, defaultValue, addIfDefault);
}

/// These replace the destination. The list or object that the first two find lives as long as it stays in `dict`.
bool ReadJSONList(const JSONObject& dict, std::string_view key, const JSONList*& value);
bool ReadDictionary(const JSONObject& dict, std::string_view key, const JSONObject*& value);
bool ReadStringList(const JSONObject& dict, std::string_view key, StringList& value);
bool ReadStringListList(const JSONObject& dict, std::string_view key, std::vector<StringList>& value);
bool ReadDictionaryStringString(const JSONObject& dict, std::string_view key, StringMap& value);
bool ReadDictionaryIntString(const JSONObject& dict, std::string_view key, OrderedMap<int, std::string>& value);
bool ReadDictionaryIntInt(const JSONObject& dict, std::string_view key, OrderedMap<int, int>& value);
bool ReadDictionaryStringStringList(const JSONObject& dict, std::string_view key,
                                    OrderedMap<std::string, StringList>& value);

/// These append to the destination, and throw JSONError when the value is no list.
bool ReadIntList(const JSONObject& dict, std::string_view key, std::vector<int>& value);
bool ReadBoolList(const JSONObject& dict, std::string_view key, std::vector<bool>& value);

/// These leave out what is empty.
void AddIntList(JSONObject& dict, std::string_view key, const std::vector<int>& list);
void AddStringList(JSONObject& dict, std::string_view key, const StringList& list, bool addIfDefault = false);
void AddDictionary(JSONObject& dict, std::string_view key, const JSONObject& value);
void AddDictionaryStringString(JSONObject& dict, std::string_view key, const StringMap& map);
void AddDictionaryIntString(JSONObject& dict, std::string_view key, const OrderedMap<int, std::string>& map);
void AddDictionaryStringStringList(JSONObject& dict, std::string_view key, const std::vector<StringMap>& maps);

/// Leaves out a record whose object is empty. It overwrites a key that is taken, with an error line.
void AddObject(std::string_view key, const IParsableJSONListElement& record, JSONObject& dict);
/// What the record's FromDict answers; false when there is no object under the key.
bool ReadObject(const JSONObject& dict, std::string_view key, IParsableJSONListElement& record);

namespace Detail {
void ReportExistingKey(std::string_view key);
void ReportDuplicateKey(std::string_view key);
void ReportUnknownEnumKey(std::string_view key);
/// None, with two error lines, when the value does not convert.
std::optional<JSONValue> ConvertOrReport(std::string_view key, const JSONValue& value, JSONValue::Kind kind);
}  // namespace Detail

template <JSONRecord Record>
void AddCustomList(std::string_view key, const std::vector<Record>& list, JSONObject& dict) {
    if (!list.empty()) dict.Add(key, JSONTools::ToDictListToObjectList(list));
}

/// Appends. False also when the value is no list.
template <JSONRecord Record>
bool ReadCustomList(const JSONObject& dict, std::string_view key, std::vector<Record>& list) {
    return JSONTools::ObjectListToFromDictList(JSONTools::ReadJSONList(dict, key), list);
}

template <JSONRecord Record>
bool ReadCustomListList(const JSONObject& dict, std::string_view key, std::vector<std::vector<Record>>& lists) {
    const JSONValue* value = dict.Find(key);
    if (!value) return false;
    for (const JSONValue& element : JSONTools::RequireList(*value)) {
        JSONTools::ObjectListToFromDictList(element.As<JSONList>(), lists.emplace_back());
    }
    return true;
}

/// For any map from text to record.
void AddStringKeyDictionary(std::string_view key, const auto& records, JSONObject& dict) {
    JSONObject object;
    for (const auto& [name, record] : records) {
        if (!object.TryAdd(name, RecordToValue(record))) Detail::ReportDuplicateKey(name);
    }
    dict.Add(key, std::move(object));
}

template <class Map>
bool ReadStringKeyDictionary(const JSONObject& dict, std::string_view key, Map& records) {
    const JSONValue* value = dict.Find(key);
    if (!value) return false;
    for (const auto& [name, entry] : JSONTools::RequireObject(*value)) {
        const JSONObject* object = entry.template As<JSONObject>();
        if (!object) continue;
        if (records.contains(name)) Detail::ReportExistingKey(name);
        records[name] = RecordFromDict<typename Map::mapped_type>(*object);
    }
    return true;
}

/// For any map from an enumeration to lists of integers.
bool AddEnumKeyIntListDictionary(std::string_view key, const auto& lists, JSONObject& dict) {
    JSONObject object;
    for (const auto& [value, list] : lists) AddIntList(object, NameOrNumberOf(value), list);
    dict.Add(key, std::move(object));
    return true;
}

/// False only when a key names no value of the enumeration, which ends the read.
template <class Map>
bool ReadEnumKeyIntListDictionary(const JSONObject& dict, std::string_view key, Map& lists) {
    const JSONObject* object = JSONTools::ReadDictionary(dict, key);
    if (!object) return true;
    for (const auto& [name, list] : *object) {
        const auto value = EnumFromName<typename Map::key_type>(name);
        if (!value) {
            Detail::ReportUnknownEnumKey(name);
            return false;
        }
        if (lists.contains(*value)) Detail::ReportExistingKey(name);
        lists[*value] = JSONTools::ReadIntList(list).value_or(std::vector<int>());
    }
    return true;
}

/// Unlike the reads above it converts: a number to another kind of number, text to a number, and so on.
template <class Value>
Value TryGetKeyValueOrDefault(const JSONObject& dict, std::string_view key, Value defaultValue = {}) {
    const JSONValue* value = dict.Find(key);
    if (!value) return defaultValue;
    if (value->IsNull()) return {};
    const std::optional<JSONValue> converted = Detail::ConvertOrReport(key, *value, JSONValue(Value()).GetKind());
    return converted ? *converted->As<Value>() : defaultValue;
}

/// Values of different kinds are compared by conversion; nested lists and objects are equal only when they are shared.
bool DictionaryEquals(const JSONObject* a, const JSONObject* b);

}  // namespace Pelmor::Utilities::DictionaryHelper
