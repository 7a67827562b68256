#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/IParsableJSONListElement.h"
#include "foundation/json/JSONValue.h"

/// Reads of single JSON values that look at the kind first. A value of the wrong kind gives the default, zero or none.
namespace Pelmor::Utilities::JSONTools {

using StringList = std::vector<std::string>;

bool ReadBool(const JSONValue& value, bool defaultValue = false);
std::optional<std::string> ReadString(const JSONValue& value, std::optional<std::string> defaultValue = std::nullopt);
/// The integer reads take no floats, and keep the low bits of what is too large.
int ReadInt(const JSONValue& value);
std::int64_t ReadInt64(const JSONValue& value);
std::uint32_t ReadUInt(const JSONValue& value);
std::uint64_t ReadUInt64(const JSONValue& value);
double ReadDouble(const JSONValue& value);
float ReadFloat(const JSONValue& value);
/// From a vector, a list of three numbers, or a text such as "(1, 2, 3)".
Vector3 ReadVector3(const JSONValue& value);

/// None for text that names no value. Throws JSONError for what is neither text nor a value of the enumeration.
std::optional<EnumValue> ReadGenericEnum(const EnumType& type, const JSONValue& value);

template <NamedEnum Enum>
Enum ReadEnum(const JSONValue& value, Enum defaultValue = {}) {
    const std::optional<EnumValue> found = ReadGenericEnum(EnumTypeOf<Enum>, value);
    return found ? static_cast<Enum>(found->Value) : defaultValue;
}

std::optional<std::vector<float>> ReadFloatList(const JSONValue& value);
std::optional<std::vector<int>> ReadIntList(const JSONValue& value);
/// The elements' text forms. Throws JSONError for a null element.
std::optional<StringList> ReadStringList(const JSONValue& value);
/// Only the elements that are lists; what is not text in them reads as empty.
std::optional<std::vector<StringList>> ReadStringListList(const JSONValue& value);

/// These point into the base object.
const JSONList* ReadJSONList(const JSONObject& base, std::string_view key);
const JSONObject* ReadDictionary(const JSONObject& base, std::string_view key);

/// The nested object as a typed map. They throw JSONError for a key or a value that does not convert.
std::optional<StringMap> ReadDictionaryStringString(const JSONObject& base, std::string_view key);
std::optional<OrderedMap<std::string, StringList>> ReadDictionaryStringStringList(const JSONObject& base,
                                                                                  std::string_view key);
std::optional<OrderedMap<int, int>> ReadDictionaryIntInt(const JSONObject& base, std::string_view key);
std::optional<OrderedMap<int, std::string>> ReadDictionaryIntString(const JSONObject& base, std::string_view key);
/// Compact JSON text; empty for no map.
std::string WriteDictionaryIntInt(const std::optional<OrderedMap<int, int>>& dictionary);

/// For where nothing else will do: they throw JSONError for a value of another kind.
const JSONList& RequireList(const JSONValue& value);
const JSONObject& RequireObject(const JSONValue& value);

template <JSONRecord Record>
JSONList ToDictListToObjectList(const std::vector<Record>& records) {
    JSONList list;
    for (const Record& record : records) list.push_back(RecordToValue(record));
    return list;
}

/// Appends a record for each element that is an object. False when there is no list.
template <JSONRecord Record>
bool ObjectListToFromDictList(const JSONList* list, std::vector<Record>& records) {
    if (!list) return false;
    for (const JSONValue& element : *list) {
        if (const auto* dict = element.As<JSONObject>()) records.push_back(RecordFromDict<Record>(*dict));
    }
    return true;
}

}  // namespace Pelmor::Utilities::JSONTools
